/*
 * Turns a slot index into an equipped weapon and a power-up into a dash, with a rewarded ad where
 * either is not to be had. A choice runs through `SelectWeapon`, which checks the slot, to
 * `SelectWeaponFunction`, which sets the HUD and the hand; an ad's reward enters at the second.
 * Unlocks are stored and honoured in the simple game mode alone. A dash holds `playingDash` from
 * the press until `EndDash`, reached by time or by being disabled.
 */
#include "gameplay/weapons/weapon_selection.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/weapons/my_toggle.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/shooter_weapon.h"

namespace halvex {
namespace {

/// A weapon of the wheel. A free one has no placement and no stored flag.
struct WeaponSlot {
    std::string_view event;
    std::string_view placement;
    bool (*isUnlocked)() = nullptr;
    void (*setUnlocked)(bool) = nullptr;
};

constexpr std::array<WeaponSlot, 5> kSlots{{
    {"Punch_Selected"},
    {"Hand_Gun_Selected"},
    {"ak47_Selected", "Unlock_AK47", SaveData::IsAkUnlocked, SaveData::SetAkUnlocked},
    {"Sniper_Selected", "Unlock_Sniper", SaveData::IsSniperUnlocked, SaveData::SetSniperUnlocked},
    {"Rocket_luncher_Selected", "Unlock_Rocket", SaveData::IsRocketUnlocked, SaveData::SetRocketUnlocked},
}};
constexpr int kSlotCount = static_cast<int>(kSlots.size());
constexpr int kFists = 0;
// Seconds until the particles go and another dash may start.
constexpr float kDashSeconds = 1;

}  // namespace

void WeaponSelection::SelectWeapon(int index) {
    if (index < 0 || index >= kSlotCount) return;
    const WeaponSlot& slot = kSlots[index];
    if (slot.placement.empty()) {
        SelectWeaponFunction(index);
        AdsManager::SendAnalyticsEvents(slot.event);
        return;
    }

    AdsManager::SendAnalyticsEvents(slot.event);
    // `isUnlocked` is null for a free slot, which has returned above. A stored unlock counts in
    // simple mode only; in any other, each choice of such a weapon asks for an ad.
    if (slot.isUnlocked() && IsSimpleMode()) {
        SelectWeaponFunction(index);
        return;
    }
    const auto reward = [this, index] {
        // Stored before equipping, because that redraws the ad icons from this flag.
        if (IsSimpleMode()) kSlots[index].setUnlocked(true);
        SelectWeaponFunction(index);
    };
    AdsManager::ShowRewardedAd({this, reward}, slot.placement);
}

void WeaponSelection::SelectWeapon(ShooterWeapon& weapon) {
    weapon.Object().SetActive(true);
    weaponHandler->SetRightWeapon(nullptr);
    weaponHandler->SetRightWeapon(weapon.Object());
}

void WeaponSelection::SelectWeaponFunction(int index) {
    shootImage->sprite = index == kFists ? handSprite : fireSprite;
    UpdateADIcons();
    aimToggle->ToggleOff();
    aimToggle->Object().SetActive(index != kFists);
    circleMenu->SetActive(false);
    playerControl->SetActive(true);

    if (index == kFists) {
        weaponHandler->SetRightWeapon(nullptr);
        for (const auto& weapon : shooterWeapons) weapon->Object().SetActive(false);
        return;
    }
    for (int k = 1; k < std::ssize(shooterWeapons); ++k) {
        if (k == index) {
            SelectWeapon(*shooterWeapons[k]);
        } else {
            shooterWeapons[k]->Object().SetActive(false);
        }
    }
}

void WeaponSelection::UpdateADIcons() {
    const bool simple = IsSimpleMode();
    ak47ADIcon->SetActive(!simple || !SaveData::IsAkUnlocked());
    sinperADIcon->SetActive(!simple || !SaveData::IsSniperUnlocked());
    rocketADIcon->SetActive(!simple || !SaveData::IsRocketUnlocked());
}

void WeaponSelection::PlayDashAbility() {
    if (playingDash) return;
    if (SaveData::PowerUpCount() <= 0) {
        const auto refill = [this] {
            // The amount is a remote value, and may be any integer.
            const std::int64_t sum = std::int64_t{SaveData::PowerUpCount()} + AdsManager::RC_powerup_count;
            // With a count of -1 and an amount of INT_MIN the sum is one below the range of int,
            // so it is clamped before the cast. A total still at zero or less makes the next press
            // ask for an ad again.
            SaveData::SetPowerUpCount(static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
            gameController->UpdatePowerUpCount();
        };
        AdsManager::ShowRewardedAd({this, refill}, "PowerUp");
        return;
    }

    // Paid before the dash starts, so one that is cut short is not given back.
    SaveData::SetPowerUpCount(SaveData::PowerUpCount() - 1);
    gameController->UpdatePowerUpCount();
    playingDash = true;
    dashParticle->SetActive(true);
    dash = StartSequence(Dash());
}

void WeaponSelection::OnEnable() {
    // Needed before the icons, which read the game mode through it.
    gameController = GameController::Instance;
    UpdateADIcons();
}

void WeaponSelection::OnUpdate() {
    for (int index = 0; index < kSlotCount; ++index) {
        // Key 1 is slot 0, the fists, and key 5 is slot 4.
        if (Input::WasPressed(DigitKey(index + 1))) SelectWeapon(index);
    }
}

void WeaponSelection::OnDisable() {
    // Deactivation ends the sequence before its last step, as when the player dashes into a vehicle.
    if (playingDash) EndDash();
}

bool WeaponSelection::IsSimpleMode() const {
    return gameController->currentGameMode == GameMode::Simple;
}

Sequence WeaponSelection::Dash() {
    animator->SetTrigger("Dash");
    co_await Wait(kDashSeconds);
    EndDash();
}

void WeaponSelection::EndDash() {
    dash.Stop();
    // Both ends of a dash come here, and the flag must fall in each, or `PlayDashAbility` would go
    // on refusing.
    playingDash = false;
    if (dashParticle) dashParticle->SetActive(false);
}

}  // namespace halvex
