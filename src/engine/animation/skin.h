#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace halvex {

/// Poses a mesh that was modelled on an animator's skeleton at rest.
class AnimatedSkin : public Component, public PoseProvider {
public:
    /// `scale` is the size of the mesh against that of the skeleton.
    AnimatedSkin(Animator& animator, float scale) : animator(animator), scale(scale) {}

    void WriteBonePoses(std::span<Pose> bones) override;

private:
    Ref<Animator> animator;
    float scale;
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
