#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator.h"

namespace halvex {

/// A limb, and what it reaches for.
struct LimbGoal {
    Limb limb = Limb::RightHand;
    Ref<SceneObject> target;
};

/// For an `OnInverseKinematics` pass: each limb of `goals` that has a target is drawn to its world pose by `weight`.
/// A limb without one keeps the weights that it had, or drops them to 0 when `releaseUntargeted`.
void ReachForGoals(Animator& animator, std::span<const LimbGoal> goals, float weight, bool releaseUntargeted);

/// Draws limbs of the animator on its object towards targets, by as much as its weight.
class Rig : public Component {
public:
    using Constraint = LimbGoal;

    float weight = 0;                     ///< From 0, the animation alone, to 1, on the targets.
    std::vector<Constraint> constraints;  ///< One without a target leaves its limb to the animation.

private:
    void OnCreate() override { animator = GetComponent<Animator>(); }
    void OnInverseKinematics() override;

    Ref<Animator> animator;
};

}  // namespace halvex
