/*
 * Sends off the projectile with its sound and flash, and notes when the next shot is due. `Shoot`
 * does not check that time itself; the caller asks `IsReady` first.
 */
#include "kits/character/shooter_weapon.h"

#include "engine/audio/audio_source.h"
#include "kits/launcher/projectile.h"

namespace halvex {
namespace {

constexpr float kFlashSeconds = 0.06f;

}  // namespace

void ShooterWeapon::Shoot(const Pose& from, SceneObject& shooter, Callback<> onFelt) {
    readyTime = Time::Now() + handling.interval;
    Projectile::Launch(projectile, from, shooter, std::move(onFelt));
    Audio::PlayAt(shotSound, from.position);
    if (muzzleFlash) {
        muzzleFlash->SetActive(true);
        // The end of an earlier flash, if still pending, would cut this one short.
        CancelCalls(&ShooterWeapon::EndFlash);
        CallLater(kFlashSeconds, &ShooterWeapon::EndFlash);
    }
    if (loadedRound) {
        loadedRound->SetActive(false);
        // Shows the round again just before the weapon is ready: after 0.85 seconds for an
        // interval of 1.
        CallLater(handling.interval * 0.85f, &ShooterWeapon::Reload);
    }
}

void ShooterWeapon::EndFlash() {
    muzzleFlash->SetActive(false);
}

void ShooterWeapon::Reload() {
    loadedRound->SetActive(true);
}

}  // namespace halvex
