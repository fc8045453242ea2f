/*
 * Fires shots from a vehicle's launchers and takes them in turn. `Shoot` aims and launches from
 * the breech, but the effect and the recoil act at the muzzle.
 */
#include "kits/launcher/weapon_launcher.h"

#include "engine/physics/rigidbody.h"
#include "kits/launcher/pool.h"
#include "kits/launcher/projectile.h"

namespace halvex {

void WeaponLauncher::Shoot() {
    if (!Time::Reached(readyTime)) return;
    readyTime = Time::Now() + reloadTime;

    // The flight starts back inside the barrel, whose end may well be poking through a wall.
    const Pose muzzle = Object().WorldPose();
    const Vec3 breech = muzzle.position - Object().Forward() * barrelLength;
    const Sighting sighting{.view = {breech, muzzle.rotation * Euler(dip, 0, 0) * kForward},
                            .origin = breech,
                            .assistAngle = assistAngle,
                            .fromTheHip = false};
    Projectile::Launch(missile, {breech, LookRotation(ChooseAimPoint(sighting, layers, *owner) - breech)}, *owner);
    Spawn(muzzleEffect, muzzle);
    if (const auto body = owner->GetComponent<Rigidbody>()) {
        body->AddForceAtPosition(Object().Forward() * -recoil, muzzle.position, ForceMode::Impulse);
    }
}

void LauncherController::LaunchWeapon() {
    if (launchers.empty()) return;
    // With three launchers `next` runs 0, 1, 2 and then wraps from 3 to 0; it also stays in range
    // after the list shrinks. A launcher that is still reloading uses up its turn without a shot.
    next %= launchers.size();
    launchers[next++]->Shoot();
}

}  // namespace halvex
