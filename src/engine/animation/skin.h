#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace halvex {

/// Poses a mesh that was modelled on an animator's skeleton at rest.
class AnimatedSkin : public Component, public PoseProvider {
public:
    explicit AnimatedSkin(Animator& animator) : animator(animator) {}

    void WriteBonePoses(std::span<Pose> bones) override;

private:
    Ref<Animator> animator;
};

/// Poses the same mesh from the bodies of a rag doll.
class RagDollSkin : public Component, public PoseProvider {
public:
    struct Carrier {
        Ref<SceneObject> body;  ///< Unturned when the skeleton is at rest.
        Vec3 rest = kZero;      ///< Where it is then, in the mesh.
    };

    std::vector<Carrier> carriers;  ///< By bone; one body may carry several.

    void WriteBonePoses(std::span<Pose> bones) override;
};

}  // namespace halvex
