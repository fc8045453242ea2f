#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace halvex {

/// Draws limbs of the animator on its object towards targets, by as much as its weight.
class Rig : public Component {
public:
    struct Constraint {
        Limb limb = Limb::RightHand;
        Ref<SceneObject> target;
    };

    float weight = 0;  ///< From 0, the animation alone, to 1, on the targets.
    std::vector<Constraint> constraints;

private:
    void OnCreate() override { animator = GetComponent<Animator>(); }
    void OnInverseKinematics() override;

    Ref<Animator> animator;
};

}  // namespace halvex
