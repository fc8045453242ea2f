/*
 * Builds a panel of ad test buttons out of constant tables. A table row pairs a button with a
 * TestingAds member function, and a column groups the rows of one kind of ad under a heading and a
 * colour. BuildAdTestScene puts one TestingAds component on the canvas, then AddColumn walks the
 * tables and binds the buttons to that instance. The same component is given the log text at the
 * bottom of the board, so clicks go in and messages come out through one object.
 */
#include "content/scenes/ad_test_scene.h"

#include <span>

#include "ads/testing/testing_ads.h"
#include "content/screens/widgets.h"

namespace halvex {
namespace {

// The handler is a pointer to a member function and names no instance, which lets the tables be
// constexpr. AddColumn supplies the instance when it binds the click.
struct TestButton {
    // Names the scene object; the label is what the player reads.
    const char* name;
    const char* label;
    void (TestingAds::*handler)();
};

// Rows appear from top to bottom in table order. This is the longest table: its sixth button
// starts at 36 + 5 * 60 = 336 and ends at 388, so a seventh would run into the log at 404.
constexpr TestButton kBannerButtons[] = {
    {"ShowBanner", "Show", &TestingAds::ShowBanner},
    {"HideBanner", "Hide", &TestingAds::HideBanner},
    {"DestroyBanner", "Destroy", &TestingAds::DestroyBanner},
    {"ShowAdaptiveBanner", "Show adaptive", &TestingAds::ShowAdaptiveBanner},
    {"HideAdaptiveBanner", "Hide adaptive", &TestingAds::HideAdaptiveBanner},
    {"DestroyAdaptiveBanner", "Destroy adaptive", &TestingAds::DestroyAdaptiveBanner},
};
constexpr TestButton kMrecButtons[] = {
    {"ShowNativeBanner", "Show", &TestingAds::ShowNativeBanner},
    {"HideNativeBanner", "Hide", &TestingAds::HideNativeBanner},
    {"DestroyNativeBanner", "Destroy", &TestingAds::DestroyNativeBanner},
    {"ShowIdleNativeBanner", "Show idle", &TestingAds::ShowIdleNativeBanner},
    {"HideIdleNativeBanner", "Hide idle", &TestingAds::HideIdleNativeBanner},
};
constexpr TestButton kInterstitialButtons[] = {
    {"RequestInterstitilAd", "Request", &TestingAds::RequestInterstitilAd},
    {"ShowInterstitilAd", "Show", &TestingAds::ShowInterstitilAd},
    {"RequestStaticAd", "Request static", &TestingAds::RequestStaticAd},
    {"ShowStaticAd", "Show static", &TestingAds::ShowStaticAd},
};
constexpr TestButton kRewardedButtons[] = {
    {"RequestRewardedAd", "Request", &TestingAds::RequestRewardedAd},
    {"ShowRewardedAd", "Show", &TestingAds::ShowRewardedAd},
    {"CheckAndShowRewardedAd", "Check", &TestingAds::CheckAndShowRewardedAd},
    {"RequestRewardedInterstitialAd", "Request interstitial", &TestingAds::RequestRewardedInterstitialAd},
    {"ShowRewardedInterstitialAd", "Show interstitial", &TestingAds::ShowRewardedInterstitialAd},
};
constexpr TestButton kOtherButtons[] = {
    {"ShowAppOpen", "App-open ad", &TestingAds::ShowAppOpen},
    {"ShowRateUs", "Rate us", &TestingAds::ShowRateUs},
    {"ShowDebugger", "Debugger", &TestingAds::ShowDebugger},
};

struct Column {
    // The heading is shown as it stands, so its capitals are written out in the table.
    const char* heading;
    Color color;
    // A view of one of the tables above, which have static storage and so outlive it.
    std::span<const TestButton> buttons;
};

// Columns run from left to right in this order. The fifth starts at 4 * 188 = 752 and is 178 wide,
// so it ends at 930, exactly the width of the board.
constexpr Column kColumns[] = {
    {"BANNER", palette::kTeal, kBannerButtons},
    {"MREC", palette::kBlue, kMrecButtons},
    {"INTERSTITIAL", palette::kPlum, kInterstitialButtons},
    {"REWARDED", palette::kLeaf, kRewardedButtons},
    {"OTHER", palette::kBrick, kOtherButtons},
};

// The step from one button to the next, gap included: a button is 178 by 52, with 10 beside it and
// 8 below.
constexpr Vec2 kButtonPitch{188, 60};

void AddColumn(SceneObject& board, TestingAds& panel, const Column& column, float left) {
    SceneObject& group = ui::AddGroup(board, "Column", ui::At(ui::kTopLeft, {left, 0}, {kButtonPitch.x - 10, 400}));
    ui::AddText(group, "Heading", ui::Row(0, 30), column.heading,
                {.size = 16, .color = theme::kQuietText, .spacing = 2});
    // The heading takes the first 30 units, and 6 more keep the buttons off it.
    float top = 36;
    for (const TestButton& button : column.buttons) {
        const Place place = ui::Row(top, kButtonPitch.y - 8);
        widgets::WithClick(
            ui::AddTextButton(group, button.name, place, button.label, theme::Raised(column.color, 12), {.size = 18}))
            .Bind(&panel, button.handler);
        top += kButtonPitch.y;
    }
}

}  // namespace

void BuildAdTestScene() {
    SceneObject& screen = ui::CreateCanvas("AdTestPanel", theme::kMenuOrder);
    // Made before the columns, since their buttons keep its address. It sits on the same canvas as
    // they do.
    auto& panel = screen.AddComponent<TestingAds>();
    ui::AddBox(screen, "Backdrop", ui::Fill(), {.color = theme::kCardColor, .fadeTo = palette::kInk});
    ui::AddText(screen, "Title", ui::At(ui::kTopLeft, {theme::kMargin, 110}, {270, 50}), "Ad test panel",
                theme::Aligned(theme::kHeading, ui::kLeft));

    // Clear of the MREC on the left, the banner below and an alert above.
    SceneObject& board = ui::AddGroup(screen, "Board", ui::At(ui::kRight, {-theme::kMargin, 20}, {930, 536}));
    float left = 0;
    for (const Column& column : kColumns) {
        AddColumn(board, panel, column, left);
        left += kButtonPitch.x;
    }
    // 404 + 132 = 536, so the log ends level with the board.
    SceneObject& log = ui::AddBox(board, "Log", ui::Row(404, 132), theme::kWell).Object();
    panel.debugText = ui::AddText(
        log, "DebugText", ui::Inset(16, 0, 16, 6), "",
        {.size = 18, .color = theme::kText, .font = Font::Regular, .alignment = ui::kTopLeft, .wraps = true});
}

}  // namespace halvex
