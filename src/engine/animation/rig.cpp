/*
 * Passes the world poses of target objects to an animator as limb goals, with one weight for both
 * position and rotation.
 */
#include "engine/animation/rig.h"

namespace halvex {

void ReachForGoals(Animator& animator, std::span<const LimbGoal> goals, float weight, bool releaseUntargeted) {
    for (const auto& [limb, target] : goals) {
        if (!target && !releaseUntargeted) continue;
        // A released limb gets weight 0; its old goal pose stays, but no longer pulls.
        const float pull = target ? weight : 0;
        animator.SetIKPositionWeight(limb, pull);
        animator.SetIKRotationWeight(limb, pull);
        if (!target) continue;
        animator.SetIKPosition(limb, target->Position());
        animator.SetIKRotation(limb, target->Rotation());
    }
}

void Rig::OnInverseKinematics() {
    if (animator) ReachForGoals(*animator, constraints, weight, true);
}

}  // namespace halvex
