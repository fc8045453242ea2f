#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/combat/targeting.h"

namespace halvex {

/// A vehicle's gun or rocket pod. Its missiles leave along its object's forward axis and pass through `owner`.
class WeaponLauncher : public Component {
public:
    Template missile;  ///< Carries a `Projectile`.
    Template muzzleEffect;
    Ref<SceneObject> owner;   ///< The vehicle's top object.
    float reloadTime = 0.5f;  ///< Seconds from one shot to the next.
    TargetLayers layers;
    float dip = 0;           ///< Degrees below that axis at which it fires.
    float assistAngle = 0;   ///< Degrees by which it bends a shot towards one of the layers' figures.
    float barrelLength = 0;  ///< Metres behind its object.
    float recoil = 0;        ///< Newton seconds that a shot pushes the owner's body back by.

    /// Fires once, unless it is still reloading.
    void Shoot();

private:
    double readyTime = 0;
};

/// Fires several launchers in turn. It sits on the vehicle's top object.
class LauncherController : public Component {
public:
    std::vector<Ref<WeaponLauncher>> launchers;

    void LaunchWeapon();

private:
    std::size_t next = 0;
};

}  // namespace halvex
