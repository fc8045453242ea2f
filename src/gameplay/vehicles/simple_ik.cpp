#include "gameplay/vehicles/simple_ik.h"

#include "engine/animation/rig.h"

namespace halvex {

void SimpleIK::ActiveIK(const IKPoints& points) {
    IkPoints = points;
    ikActive = true;
}

void SimpleIK::OnCreate() {
    animator = GetComponent<Animator>();
}

// Seated, a limb without a point keeps whatever weights it had; on foot all four let go.
void SimpleIK::OnInverseKinematics() {
    if (!animator) return;
    const auto point = [this](const Ref<SceneObject>& grip) { return ikActive ? grip : Ref<SceneObject>(); };
    const LimbGoal goals[] = {{Limb::LeftHand, point(IkPoints.leftHand)},
                              {Limb::RightHand, point(IkPoints.rightHand)},
                              {Limb::RightFoot, point(IkPoints.rightFoot)},
                              {Limb::LeftFoot, point(IkPoints.leftFoot)}};
    ReachForGoals(*animator, goals, 1, !ikActive);
}

}  // namespace halvex
