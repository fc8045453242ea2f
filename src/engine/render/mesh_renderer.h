#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace halvex {

inline constexpr int kMaxBones = 24;

/// Poses a jointed mesh. It is asked only in frames in which the mesh is drawn.
class PoseProvider {
public:
    /// Sets, for each bone, the pose that takes that bone's vertices from where they were modelled to where they are
    /// now, in the space of the renderer's object. `bones` has `kMaxBones` entries, which come in unturned at zero.
    virtual void WriteBonePoses(std::span<Pose> bones) = 0;

protected:
    ~PoseProvider() = default;
};

/// Draws meshes at its object, and tells the object's components when it comes into and leaves the cameras' view.
class MeshRenderer : public Component {
public:
    struct Part {
        SharedMesh mesh;
        SharedMaterial material;  ///< Empty for the plain lit one.
    };

    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh, SharedMaterial material = {}) : parts{{mesh, material}} {}

    std::vector<Part> parts;
    SharedMesh farMesh;         ///< Drawn far away in place of all parts, with the first one's material.
    float farDistance = 30;     ///< Metres from the camera at which `farMesh` takes over.
    float drawDistance = 2000;  ///< Metres beyond which it is neither drawn nor visible.
    bool castsShadow = true;
    /// Scenery that never moves or changes while it is enabled. Its shadow is kept from frame to frame, and its
    /// visibility is told to nobody.
    bool isStatic = false;
    /// Solid boxes within static scenery, in world space and standing on the ground. What they hide is not drawn.
    std::vector<Bounds> occluders;
    Ref<PoseProvider> poseProvider;  ///< Makes the meshes jointed.
    /// In the object's space. Left empty, it is that of the parts; a jointed mesh sets one that holds all its poses.
    Bounds bounds;

    /// The material of a part, which others may share; one is made if it has none. Throws when there is no such part.
    Material& SharedMaterialAt(int index = 0);
    /// The same, but first copied if others share it.
    Material& MaterialAt(int index = 0);

    Bounds LocalBounds() const;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().WorldPose(), Object().Scale()); }

private:
    friend class Stage;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int slot = -1;         ///< In the stage's list of static or of moving renderers.
    int watchedSlot = -1;  ///< In its list of those whose visibility is told.
};

/// Adds a renderer to the object.
inline MeshRenderer& AddMesh(SceneObject& object, SharedMesh mesh, SharedMaterial material = {}) {
    return object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace halvex
