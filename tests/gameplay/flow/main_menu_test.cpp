/*
 * Taps through the main menu by script and checks the sound levels, the unlocking of modes, the
 * network alert, the privacy page and quitting. Stored preferences and remote values are handed to
 * TestGame before it starts, so the menu meets them as it opens. Later changes are made on
 * AdsManager or Device, and the game then runs on so that the menu can react.
 */
#include "ads/ads_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "gameplay/flow/save_data.h"
#include "support/test_game.h"

namespace halvex {
namespace {

TEST(MainMenu, AStoredMuteAppliesUnaskedAndEachToggleMovesItsOwnGroup) {
    TestGame test({.preferences = R"({"Music": 0})"});
    // Sound is x and Music is y, with 0 for on and -80 for muted. The stored mute thus reads as
    // (0, -80) before a tap.
    const auto levels = [] { return Vec2(AudioMixer::Get().GetFloat("Sound"), AudioMixer::Get().GetFloat("Music")); };
    test.Play("expect scene MainMenu\nwait 0.2");
    EXPECT_EQ(levels(), Vec2(0, -80));
    test.Play("tap Settings\ntap Sound");
    EXPECT_EQ(levels(), Vec2(-80, -80));
    test.Play("tap Sound\ntap Music");
    EXPECT_EQ(levels(), Vec2(0, 0));
}

TEST(MainMenu, TheUnlockDialogAsksOnceAndForTheModeChosenLast) {
    TestGame test({.config = R"({"remote": {"values": {"RC_mode_unlock": false}}})"});
    test.Play(R"(expect scene MainMenu
                 wait 2
                 tap PlayZombie
                 tap UnlockNo
                 tap PlayStunt
                 tap UnlockYes
                 wait 6
                 tap AdClose
                 expect scene GamePlay)");
    // The whole list is compared, so an event for the refused zombie mode or a second one for the
    // stunt mode would fail.
    EXPECT_EQ(test.trace.Matching("event Rewarded_ad_*"),
              std::vector<std::string>{"event Rewarded_ad_unlock_mega_ramp"});
    EXPECT_EQ(SaveData::currentGameMode, GameMode::Stunt);
}

TEST(MainMenu, AModeShowsItsAdBadgeWhileItIsLocked) {
    TestGame test({.config = R"({"remote": {"values": {"RC_mode_unlock": false}}})"});
    test.Play("expect scene MainMenu\nwait 0.5");
    // Gives null for a mode that has no badge, as is the case for Play, so test the result before
    // using it.
    const auto badge = [](const char* mode) { return Scenes::Find(mode)->Find("AdBadge"); };
    EXPECT_FALSE(badge("Play"));
    EXPECT_TRUE(badge("PlayZombie")->IsActive() && badge("PlayStunt")->IsActive());

    // The zombie flag opens one mode, and RC_mode_unlock then opens the other. A frame runs after
    // each change so that the badges can follow.
    AdsManager::isZombieModeUnlock = true;
    test.RunFrames(1);
    EXPECT_FALSE(badge("PlayZombie")->IsActive());
    EXPECT_TRUE(badge("PlayStunt")->IsActive());
    AdsManager::RC_mode_unlock = true;
    test.RunFrames(1);
    EXPECT_FALSE(badge("PlayStunt")->IsActive());
}

TEST(MainMenu, LosingTheNetworkBringsOneAlertUntilItIsBack) {
    TestGame test;
    const auto alerts = [&test] { return test.trace.Count("alert No Internet Connection"); };
    test.Play("expect scene MainMenu\ntap Settings\ntap Retry\ntap Retry");
    EXPECT_EQ(alerts(), 0);

    Device::Get().overrides.online = false;
    test.Run(1);
    EXPECT_EQ(alerts(), 1);
    // Closing the alert while still offline brings a second one. Below, the network is back before
    // the tap, so the count stays at 2 until a new loss makes it 3.
    test.Play("tap AlertOk\nwait 1");
    EXPECT_EQ(alerts(), 2);

    Device::Get().overrides.online = true;
    test.Play("tap AlertOk\nwait 1");
    EXPECT_EQ(alerts(), 2);
    Device::Get().overrides.online = false;
    test.Run(1);
    EXPECT_EQ(alerts(), 3);
}

TEST(MainMenu, OpensThePrivacyPageAndQuits) {
    TestGame test;
    std::string opened;
    // The address arrives as a view, so it is copied into a string that can still be read after
    // the call.
    Application::Get().urlRequested.Subscribe(&test, [&opened](std::string_view address) { opened = address; });
    test.Play("expect scene MainMenu\ntap Settings\ntap PrivacyPolicy\ntap SettingsClose");
    EXPECT_TRUE(Trace::Matches("*privacy*", opened)) << opened;
    test.Play("tap Quit");
    EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST(MainMenu, AnEmptyPrivacyAddressOpensNothing) {
    TestGame test({.config = R"({"ads": {"fill": false}, "privacyPolicy": ""})"});
    bool opened = false;
    Application::Get().urlRequested.Subscribe(&test, [&opened](std::string_view) { opened = true; });
    test.Play("expect scene MainMenu\ntap Settings\ntap PrivacyPolicy");
    EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace halvex
