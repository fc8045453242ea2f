#include "engine/animation/rig.h"

namespace halvex {

void Rig::OnInverseKinematics() {
    if (!animator) return;
    for (const auto& [limb, target] : constraints) {
        const float pull = target ? weight : 0;
        animator->SetIKPositionWeight(limb, pull);
        animator->SetIKRotationWeight(limb, pull);
        if (!target) continue;
        animator->SetIKPosition(limb, target->Position());
        animator->SetIKRotation(limb, target->Rotation());
    }
}

}  // namespace halvex
