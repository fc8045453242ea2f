/*
 * Writes, for each bone, the move that takes mesh vertices from rest to the present pose, either
 * from an animator or from the bodies of a rag doll.
 */
#include "engine/animation/skin.h"

namespace halvex {
namespace {

static_assert(kMaxSkeletonBones <= kMaxBones);

/// What takes the vertices round `rest` to `now`.
Pose Displacement(const Vec3& rest, const Pose& now) {
    return {now.position - now.rotation * rest, now.rotation};
}

}  // namespace

void AnimatedSkin::WriteBonePoses(std::span<Pose> bones) {
    if (!animator) return;
    const Skeleton& skeleton = animator->GetSkeleton();
    const SkeletonPose pose = animator->EvaluatePose();
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        bones[i] = Displacement(skeleton.bones[i].rest, pose[i]);
        // Only offsets depend on size; rotations hold at any scale.
        bones[i].position *= scale;
    }
}

void RagDollSkin::WriteBonePoses(std::span<Pose> bones) {
    const Quat untwist = Inverse(Object().Rotation());
    for (std::size_t i = 0; i < carriers.size(); ++i) {
        const auto& [body, rest] = carriers[i];
        // A carrier without a body leaves its bone's entry as it was.
        if (body) bones[i] = Displacement(rest, {Object().ToLocal(body->Position()), untwist * body->Rotation()});
    }
}

}  // namespace halvex
