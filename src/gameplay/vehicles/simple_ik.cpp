#include "gameplay/vehicles/simple_ik.h"

#include "engine/animation/animator.h"

namespace halvex {

void SimpleIK::ActiveIK(const IKPoints& points) {
    IkPoints = points;
    ikActive = true;
}

void SimpleIK::OnCreate() {
    animator = GetComponent<Animator>();
}

void SimpleIK::OnInverseKinematics() {
    if (!animator) return;
    const std::pair<Limb, Ref<SceneObject>> goals[] = {{Limb::LeftHand, IkPoints.leftHand},
                                                       {Limb::RightHand, IkPoints.rightHand},
                                                       {Limb::RightFoot, IkPoints.rightFoot},
                                                       {Limb::LeftFoot, IkPoints.leftFoot}};
    const float weight = ikActive ? 1 : 0;
    for (const auto& [limb, point] : goals) {
        if (ikActive && !point) continue;
        animator->SetIKPositionWeight(limb, weight);
        animator->SetIKRotationWeight(limb, weight);
        if (!ikActive) continue;
        animator->SetIKPosition(limb, point->Position());
        animator->SetIKRotation(limb, point->Rotation());
    }
}

}  // namespace halvex
