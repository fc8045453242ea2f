// The main menu as the player meets it, in the real game.
#include <map>

#include "ads/ads_manager.h"
#include "engine/host/device.h"
#include "engine/ui/ui.h"
#include "support/pixels.h"
#include "support/test_game.h"

namespace halvex {
namespace {

/// Where an object lies in a 16:9, a 21:9 and a small window.
std::vector<Rect> RectsInEachWindow(std::string_view name) {
    const Ref<SceneObject> object = Scenes::Find(name);
    EXPECT_TRUE(object) << name;
    std::vector<Rect> rects;
    for (const Vec2 pixels : {Vec2(1280, 720), Vec2(2560, 1080), Vec2(640, 360)}) {
        Ui::Get().SetWindowSize(pixels);
        rects.push_back(object ? Ui::RectOf(*object) : Rect());
    }
    Ui::Get().SetWindowSize({1280, 720});
    return rects;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(MenuScreen, QuitLiesAFingerAwayFromEveryCloseButtonAndUnderNoAdInEveryWindow) {
    TestGame test({.config = R"({"remote": {"values": {"RC_settings_mrec": true, "RC_mode_unlock": false}}})"});
    test.Play("expect scene MainMenu\nwait 1");
    const std::vector<Rect> quit = RectsInEachWindow("Quit");
    // What each thing that comes over the menu can be closed by, and the ads that lie over it.
    std::map<std::string, std::vector<Rect>> closers, ads;
    test.Play("tap Settings\nexpect ad show mrec");
    closers["SettingsClose"] = RectsInEachWindow("SettingsClose");
    ads["AdMrec"] = RectsInEachWindow("AdMrec");
    test.Play("tap SettingsClose\nexpect ad show interstitial Setting_Close");
    closers["AdClose"] = RectsInEachWindow("AdClose");
    test.Play("tap AdClose\ntap PlayZombie");
    closers["UnlockNo"] = RectsInEachWindow("UnlockNo");
    test.Play("tap UnlockNo");
    AdsManager::ShowBanner();
    test.Play("expect ad show banner");
    ads["AdBanner"] = RectsInEachWindow("AdBanner");
    Device::Get().overrides.online = false;
    test.Play("expect alert No Internet Connection");
    closers["AlertOk"] = RectsInEachWindow("AlertOk");

    constexpr float kFingerWidth = 40;  ///< Units between Quit and anything that closes.
    for (std::size_t window = 0; window < quit.size(); ++window) {
        SCOPED_TRACE(window);
        const Rect& own = quit[window];
        EXPECT_GE(std::min(own.Size().x, own.Size().y), 60) << "Quit is smaller than a fingertip.";
        const Rect reach{own.min - Vec2(kFingerWidth), own.max + Vec2(kFingerWidth)};
        for (const auto& [name, rects] : closers) EXPECT_FALSE(Overlap(reach, rects[window])) << name;
        for (const auto& [name, rects] : ads) EXPECT_FALSE(Overlap(own, rects[window])) << name;
    }
}

/// The part of the line across the middle of a settings row's switch that the frame shows green.
float GreenPartOfSwitch(TestGame& test, std::string_view row) {
    test.game.engine.Draw();
    const Ref<SceneObject> button = Scenes::Find("SettingsPanel/Card/" + std::string(row));
    const Rect rect = Ui::RectOf(*button->Find("Switch"));
    // In the test's window of 1280 by 720 pixels a unit is a pixel, and the frame's rows count from its foot.
    const int y = static_cast<int>(Ui::Screen().max.y - rect.Centre().y);
    int green = 0;
    int all = 0;
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x, ++all) {
        const Vec3 seen = PixelAt({x, y});
        if (seen.g > seen.r + 25 && seen.g > seen.b + 50) ++green;
    }
    return static_cast<float>(green) / static_cast<float>(all);
}

TEST(MenuScreen, ASettingsSwitchShowsGreenWhileItsSoundIsOn) {
    TestGame test({.preferences = R"({"Music": 0})"});
    test.Play("expect scene MainMenu\ntap Settings\nwait 1");
    EXPECT_GT(GreenPartOfSwitch(test, "Sound"), 0.3f);
    EXPECT_EQ(GreenPartOfSwitch(test, "Music"), 0);
    test.Play("tap Sound\ntap Music");
    EXPECT_EQ(GreenPartOfSwitch(test, "Sound"), 0);
    EXPECT_GT(GreenPartOfSwitch(test, "Music"), 0.3f);
}

}  // namespace
}  // namespace halvex
