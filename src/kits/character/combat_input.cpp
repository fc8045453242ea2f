/*
 * Each update asks for a shot or a blow while a fire control is down or a recent press is still
 * remembered. The weapon in the right hand decides which of the two it is, so the player uses the
 * same controls for both.
 */
#include "kits/character/combat_input.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "kits/character/character_controls.h"
#include "kits/character/melee_manager.h"
#include "kits/character/shooter_manager.h"

namespace halvex {
namespace {

constexpr std::array kFireKeys{Key::F, Key::Control, Key::MouseFire};

}  // namespace

void CombatInput::StartAiming() {
    GetComponent<ShooterManager>()->SetAiming(true);
}

void CombatInput::StopAiming() {
    GetComponent<ShooterManager>()->SetAiming(false);
}

void CombatInput::OnUpdate() {
    if (Input::WasButtonPressed(character_controls::kFire) || std::ranges::any_of(kFireKeys, Input::WasPressed)) {
        wantedUntil = Time::Now() + memory;
    }
    const bool held = Input::IsButtonHeld(character_controls::kFire) || std::ranges::any_of(kFireKeys, Input::IsHeld);
    if (!held && Time::Now() > wantedUntil) return;

    ShooterManager& shooter = *GetComponent<ShooterManager>();
    // Forgotten only once the shot or blow went off: with a memory of 0.25, a press at 10.0 that
    // is refused is tried again until 10.25.
    if (shooter.RightWeapon() ? shooter.Shoot() : GetComponent<MeleeManager>()->Attack()) wantedUntil = -1;
}

}  // namespace halvex
