/*
 * Arms vehicles by putting a weapon launcher on each muzzle and setting its missile, flash, aim
 * assistance and timing. `AddLauncher` does what both vehicles share, and the references returned
 * let the caller adjust the result.
 */
#include "content/models/launchers.h"

#include "content/models/effects.h"
#include "content/models/projectiles.h"
#include "content/sounds/sounds.h"

namespace halvex {
namespace {

// The launcher sits on the muzzle, whose position and direction it takes for the shot, while
// `owner` names the vehicle that fires.
WeaponLauncher& AddLauncher(SceneObject& vehicle, SceneObject& muzzle) {
    auto& launcher = muzzle.AddComponent<WeaponLauncher>();
    launcher.owner = vehicle;
    launcher.layers = {layers::kShootable, {layers::kVehicle, layers::kEnemy, layers::kFightTrigger}};
    return launcher;
}

}  // namespace

WeaponLauncher& AddTankGun(SceneObject& tank, SceneObject& muzzle) {
    WeaponLauncher& gun = AddLauncher(tank, muzzle);
    gun.missile = TankShellTemplate();
    gun.muzzleEffect = effects::CannonBlast(sounds::kCannon, 5);
    gun.dip = 1.5f;
    gun.assistAngle = 7;
    gun.barrelLength = 2.5f;
    gun.reloadTime = 0.7f;
    gun.recoil = 2200;
    return gun;
}

LauncherController& AddRocketPods(SceneObject& helicopter, std::initializer_list<Ref<SceneObject>> muzzles) {
    auto& controller = helicopter.AddComponent<LauncherController>();
    // Each pod gets a launcher of its own, and the single controller on the helicopter gathers
    // them in the order of `muzzles`. An empty list leaves it with none.
    for (const auto& muzzle : muzzles) {
        WeaponLauncher& pod = AddLauncher(helicopter, *muzzle);
        pod.missile = HelicopterRocketTemplate();
        pod.muzzleEffect = effects::CannonBlast(sounds::kRocket, 2.5f);
        pod.assistAngle = 14;
        pod.reloadTime = 0.4f;
        controller.launchers.emplace_back(pod);
    }
    return controller;
}

}  // namespace halvex
