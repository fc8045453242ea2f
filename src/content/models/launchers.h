#pragma once

#include <initializer_list>

#include "kits/launcher/weapon_launcher.h"

namespace halvex {

/// Arms a tank: `muzzle` is at the barrel's end and points along it.
WeaponLauncher& AddTankGun(SceneObject& tank, SceneObject& muzzle);
/// Arms a helicopter: each muzzle is at the front of a rocket pod. The controller goes on `helicopter`.
LauncherController& AddRocketPods(SceneObject& helicopter, std::initializer_list<Ref<SceneObject>> muzzles);

}  // namespace halvex
