/*
 * Opens the screens one after another in the real game and checks that each named control can be
 * reached, is large enough and has nothing over it, in three window shapes. A table gives the
 * script that leads to each screen and the controls expected there. The last test follows the
 * digit keys, which mean different things with the phone up and with it put away.
 */
#include <algorithm>

#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace halvex {
namespace {

/// Ads that fill, so that the banner and the MREC are up, but none that interrupts.
constexpr const char* kQuietAds = R"({"remote": {"values": {
    "RC_Inter_play_button": false, "RC_Inter_back_button": false, "RC_Rewarded_cheats_unlk_ad": false,
    "RC_inter_cht_cod_pnl_leave": false, "RC_mode_unlock": false}}})";

// The way there is a script played from the main menu, or from the city when inCity is set.
struct Screen {
    const char* name;
    bool inCity;
    const char* wayThere;
    std::vector<std::string> controls;
};

class Screens : public testing::TestWithParam<Screen> {};

// A failed ASSERT leaves only this function, so the caller goes on to the next control and one run
// reports all that are wrong.
void ExpectUsable(const std::string& name, const std::vector<Ref<Control>>& reachable) {
    SCOPED_TRACE(name);
    const auto found =
        std::ranges::find(reachable, name, [](const Ref<Control>& control) { return control->Object().name; });
    ASSERT_NE(found, reachable.end());
    const SceneObject& object = (*found)->Object();
    const Rect rect = Ui::RectOf(object);
    EXPECT_TRUE(Ui::Screen().Contains(rect.min) && Ui::Screen().Contains(rect.max));
    EXPECT_GE(std::min(rect.Size().x, rect.Size().y), 44);
    for (const Vec2 corner : {ui::kTopLeft, ui::kTopRight, ui::kBottomLeft, ui::kBottomRight}) {
        // The point lies a twentieth of the way in from the corner to the centre, 2.5 units in
        // from the side of a button 100 wide, so it is clear of the very edge.
        const Vec2 point = Lerp(rect.At(corner), rect.Centre(), 0.05f);
        // ControlAt is given the point as a share of the screen, hence the division by the
        // screen's size.
        EXPECT_EQ(Ui::ControlAt(point / Ui::Screen().Size()), *found) << "Something covers a corner.";
    }
}

TEST_P(Screens, KeepTheirControlsWholeAndUncoveredInEveryWindow) {
    TestGame test({.config = kQuietAds});
    test.Play("expect scene MainMenu\nwait 1");
    if (GetParam().inCity) test.Play("tap Play\nexpect scene GamePlay\nexpect ad show banner");
    test.Play(GetParam().wayThere);
    for (const Vec2 pixels : {Vec2(1280, 720), Vec2(2520, 1080), Vec2(640, 480)}) {
        // The window changes while the screen is open, so the layout has to adapt in place and is
        // not built afresh for each shape.
        Ui::Get().SetWindowSize(pixels);
        for (const std::string& name : GetParam().controls) ExpectUsable(name, Ui::ReachableControls());
    }
}

const Screen kScreens[] = {
    {"Menu", false, "", {"Play", "PlayZombie", "PlayStunt", "Settings", "Quit"}},
    {"Settings",
     false,
     "tap Settings\nexpect ad show mrec",
     {"Sound", "Music", "Retry", "PrivacyPolicy", "SettingsClose"}},
    {"Unlock", false, "tap PlayStunt", {"UnlockYes", "UnlockNo"}},
    {"OnFoot",
     true,
     "key 2\ngoto Car\nwait 0.5",
     {"Back", "Stick", "Fire", "Aim", "Jump", "Dash", "Enter", "Cheats", "Weapons"}},
    {"Wheel", true, "tap Weapons", {"Back", "Weapon0", "Weapon1", "Weapon2", "Weapon3", "Weapon4", "WeaponsClose"}},
    {"Phone", true, "tap Cheats", {"Back", "Digit0", "Digit1", "Call", "Reveal2", "PhoneLeave", "CheatsClose"}},
    {"Tank",
     true,
     "goto Tank\nwait 0.5\ntap Enter\nwait 3",
     {"Back", "Exit", "Stick", "Gas", "Brake", "Handbrake", "Fire", "TurretLeft", "TurretRight"}},
    {"Helicopter",
     true,
     "goto Helicopter\nwait 0.5\ntap Enter\nwait 4",
     {"Back", "Exit", "Stick", "Ascend", "Descend", "Fire"}},
    {"Dead", true, "tap Cheats\nhit Player 10000\nexpect ad show mrec", {"Back"}},
};

// The screen's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, Screens, testing::ValuesIn(kScreens), [](const auto& info) { return info.param.name; });

TEST(CheatScreen, DigitKeysDialInsteadOfChoosingWeaponsUntilItIsPutAway) {
    TestGame test({.config = kQuietAds});
    test.Play(R"(expect scene MainMenu
                 wait 1
                 tap Play
                 expect scene GamePlay
                 key P
                 key 2
                 key 3
                 print text Dialled
                 expect print text Dialled 23)");
    // The trace reaches back to the start of the game, so this also shows that neither digit chose
    // a weapon on the way.
    EXPECT_FALSE(test.trace.Saw("event *_Selected"));
    // With the phone put away, the same key 2 must choose a weapon again.
    test.Play("key Escape\nkey 2\nexpect event Hand_Gun_Selected\ntap Fire");
}

}  // namespace
}  // namespace halvex
