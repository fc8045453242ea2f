#pragma once

#include "engine/scene/component.h"
#include "kits/combat/damage.h"

namespace halvex {

/// The health of a character. It sits on the object of the character's collider.
class HealthController : public Component, public IMortal {
public:
    float maxHealth = 100;
    float recoveryRate = 0;   ///< Points a second that come back once it has been left alone.
    float recoveryDelay = 6;  ///< Seconds from the last damage until they do.

    Event<const Damage&> onDamaged;  ///< Also for the damage that kills, ahead of `onDead`.
    Event<> onDead;                  ///< Once.

    float Health() const { return maxHealth - lost; }
    /// From 0 to 1.
    float Fraction() const { return Health() / maxHealth; }
    bool IsDead() const override { return lost >= maxHealth; }

    /// The dead take none.
    void TakeDamage(const Damage& damage);
    void Kill();

private:
    void OnUpdate() override;

    float lost = 0;
    double recoveryStart = 0;
};

}  // namespace halvex
