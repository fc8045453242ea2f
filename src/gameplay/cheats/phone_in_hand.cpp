#include "gameplay/cheats/phone_in_hand.h"

#include "gameplay/cheats/mobile_phone.h"
#include "gameplay/weapons/weapon_selection.h"

namespace halvex {

void PhoneInHand::OnEnable() {
    phone->ActiveGameObejct(phone->dailScreen);
    SetHandsFree(false);
}

// When the scene goes, the weapons may go first.
void PhoneInHand::OnDisable() {
    if (weapons && !weapons->Object().IsDoomed()) SetHandsFree(true);
}

void PhoneInHand::SetHandsFree(bool free) {
    weapons->SetEnabled(free);
    weapons->playerControl->SetActive(free);
}

}  // namespace halvex
