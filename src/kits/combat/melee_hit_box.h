#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// A fist or a foot: beside a trigger collider, on an object that is active only while the blow is dealt.
class MeleeHitBox : public Component {
public:
    int damagePercentage = 25;  ///< What one blow takes from a hundred points.

    /// Raised first on every entry, for the owner's own handling of the hit. An `IDamageable` on the entered collider's
    /// object then takes `damagePercentage`, whatever the owner made of it.
    Event<MeleeHitBox&, Collider&> onEntered;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace halvex
