#pragma once

#include "engine/scene/component.h"

namespace halvex {

class ShooterWeapon;

/// Holds, aims and fires a character's weapon.
class ShooterManager : public Component {
public:
    Event<> onHit;  ///< A shot struck something that felt it.

    /// Takes the `ShooterWeapon` on that object in the right hand; an empty object leaves the hand free.
    void SetRightWeapon(Ref<SceneObject> weaponObject);
    Ref<ShooterWeapon> RightWeapon() const { return weapon; }

    bool IsAiming() const { return aiming && weapon; }
    /// Aiming through a telescopic sight.
    bool IsScoped() const;

private:
    Ref<ShooterWeapon> weapon;
    bool aiming = false;
};

}  // namespace halvex
