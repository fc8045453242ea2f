/*
 * Plays weapon selection inside a running game and checks the weapon in hand, the saved unlock
 * flags and the HUD against each other. Input goes in as short scripts of keys, taps, waits and
 * expected events, while the checks read the WeaponSelection found in the loaded scene.
 * Preferences and config are handed to the test game before StartMode, so the selection starts
 * from a known set of unlocked weapons.
 */
#include "gameplay/weapons/weapon_selection.h"

#include <fmt/core.h>

#include "engine/host/preferences.h"
#include "engine/ui/image.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/weapons/my_toggle.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/shooter_weapon.h"
#include "support/test_game.h"

namespace halvex {
namespace {

/// The index of the weapon in hand, which must be the only one shown.
int Equipped(const WeaponSelection& selection) {
    int equipped = 0;
    for (int index = 0; index < std::ssize(selection.shooterWeapons); ++index) {
        const Ref<ShooterWeapon> weapon = selection.shooterWeapons[index];
        const bool held = selection.weaponHandler->RightWeapon() == weapon;
        EXPECT_EQ(weapon->Object().IsActive(), held) << index;
        if (held) equipped = index;
    }
    return equipped;
}

TEST(WeaponSelection, KeysEquipWhatIsUnlockedAndKeepTheHudInStep) {
    TestGame game({.preferences = R"({"IsSniperUnlocked": 1})"});
    game.StartMode();
    WeaponSelection& selection = *Scenes::FindFirst<WeaponSelection>();
    EXPECT_TRUE(selection.ak47ADIcon->IsActive() && selection.rocketADIcon->IsActive());
    EXPECT_FALSE(selection.sinperADIcon->IsActive());

    // Keys count from one and weapon indexes from zero, so key 4 must put index 3 in hand. The
    // preferences above have unlocked it, so no ad comes between.
    game.Play("key 4\nexpect event Sniper_Selected\ntap Aim");
    EXPECT_EQ(Equipped(selection), 3);
    EXPECT_TRUE(selection.weaponHandler->IsScoped());

    game.Play("key 2\nexpect event Hand_Gun_Selected");
    EXPECT_EQ(Equipped(selection), 1);
    // Changing the weapon has to end the aiming that the tap on Aim began.
    EXPECT_FALSE(selection.weaponHandler->IsAiming());
    EXPECT_EQ(selection.shootImage->sprite, selection.fireSprite);

    // Both numbers must be ignored: the check after the next script still finds index 1 in hand.
    for (const int nonsense : {-1, 5}) selection.SelectWeapon(nonsense);
    game.Play("key 5\nexpect event Rocket_luncher_Selected\nexpect alert Try Later\ntap AlertOk");
    EXPECT_EQ(Equipped(selection), 1) << "without an ad a locked weapon stays locked";
    EXPECT_FALSE(SaveData::IsRocketUnlocked());

    game.Play("key 1\nexpect event Punch_Selected");
    EXPECT_EQ(Equipped(selection), 0);
    EXPECT_FALSE(selection.aimToggle->Object().IsActive());
    EXPECT_EQ(selection.shootImage->sprite, selection.handSprite);
}

TEST(WeaponSelection, EachWatchedAdUnlocksItsOwnWeapon) {
    TestGame game({.config = R"({"remote": {"values": {"RC_Inter_play_button": false}}})"});
    game.StartMode();
    const struct {
        int index;
        const char* placement;
        const char* flag;
    } cases[] = {{4, "Unlock_Rocket", "IsRocketUnlocked"},
                 {3, "Unlock_Sniper", "IsSniperUnlocked"},
                 {2, "Unlock_AK47", "IsAkUnlocked"}};
    // The rocket's ad comes first and the later rounds still expect their own flags to be absent,
    // so an ad that unlocked a later row's weapon would be caught.
    for (const auto& each : cases) {
        EXPECT_FALSE(Preferences::HasKey(each.flag));
        game.Play(fmt::format("wait 3\nkey {}\nexpect ad show rewarded {}\nwait 6\ntap AdClose", each.index + 1,
                              each.placement));
        EXPECT_EQ(Preferences::GetInt(each.flag), 1) << each.flag;
        EXPECT_EQ(Equipped(*Scenes::FindFirst<WeaponSelection>()), each.index);
    }
}

TEST(WeaponSelection, ADashCutShortByDeactivationDoesNotBlockTheNext) {
    TestGame game;
    game.StartMode();
    WeaponSelection& selection = *Scenes::FindFirst<WeaponSelection>();
    selection.PlayDashAbility();
    game.Run(0.3f);
    selection.PlayDashAbility();
    EXPECT_EQ(SaveData::PowerUpCount(), 2);
    EXPECT_TRUE(selection.dashParticle->IsActive());

    // Hiding the character in mid-dash has to end the dash too. Were it still taken to be running,
    // the call after the return would not bring the count from 2 down to 1.
    GameController::Instance->DisableCharacterElements();
    EXPECT_FALSE(selection.dashParticle->IsActive());
    GameController::Instance->SwitchToCharacter();
    selection.PlayDashAbility();
    EXPECT_EQ(SaveData::PowerUpCount(), 1);
}

}  // namespace
}  // namespace halvex
