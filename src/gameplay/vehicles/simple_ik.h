#pragma once

#include "engine/scene/component.h"

namespace halvex {

class Animator;

/// A vehicle's grips and pedals. A missing point leaves that limb to the animation.
struct IKPoints {
    Ref<SceneObject> rightHand;
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightFoot;
    Ref<SceneObject> leftFoot;
};

/// Keeps the seated player's hands on the wheel and feet on the pedals. It sits beside the player's animator.
class SimpleIK : public Component {
public:
    IKPoints IkPoints;
    bool ikActive = false;

    void ActiveIK(const IKPoints& points);
    void DeActiveIK() { ikActive = false; }

private:
    void OnCreate() override;
    void OnInverseKinematics() override;

    Ref<Animator> animator;
};

}  // namespace halvex
