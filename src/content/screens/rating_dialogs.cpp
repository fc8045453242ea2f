/*
 * Registers builders for the rating dialogs under resource paths, so that each dialog is put
 * together from code when its template is used. The landscape and portrait dialogs share one
 * builder and differ only in a `RatingLayout`; the iOS menu has a builder of its own. Each builder
 * puts a canvas and a controller component on the top object, then gives the controller references
 * to the parts it has to change and binds the buttons to its methods.
 */
#include "content/screens/rating_dialogs.h"

#include <cmath>

#include "ads/rating/ios_rate_menu_support_manager.h"
#include "ads/rating/native_android_rate_dialog_listener.h"
#include "ads/testing/plugin_callbacks_test.h"
#include "content/screens/widgets.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace halvex {
namespace {

using Listener = NativeAndroidRateDialogListener;

constexpr int kStarCount = 5;

// The card and button measurements are final units for each layout. Only the lines, the stars and
// the text sizes are multiplied by `scale`.
struct RatingLayout {
    Vec2 cardSize;
    Vec2 buttonSize;
    Vec2 rateOffset;  ///< From the middle of the card's lower edge.
    Vec2 laterOffset;
    float scale = 1;  ///< Of what is on the card. A portrait screen is 1280 units wide as well, so its units are small.
};

// The two buttons stand side by side: each is 240 wide and centred 130 from the middle, which
// leaves 20 between them.
constexpr RatingLayout kLandscape{{620, 410}, {240, 64}, {130, -32}, {-130, -32}};
// The buttons are stacked, with Rate above Later. Later takes up 56 to 166 units above the card's
// lower edge and Rate starts at 190, so there are 24 between them.
constexpr RatingLayout kPortrait{{1040, 900}, {840, 110}, {0, -190}, {0, -56}, 1.75f};

std::vector<Vec2> StarCorners(float radius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, start at the top and switch between the full radius and
        // 0.48 of it. For a radius of 10.5 the first is (12, 2.5) and the second about (15, 8.9).
        // The centre is at 13 and not 12 because a star reaches further up than down: this one
        // spans 2.5 to about 21.5, which is even around 12.
        const float angle = 36.0f * static_cast<float>(i) * kDegToRad;
        corners.push_back(Vec2(12, 13) + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 ? radius * 0.48f : radius));
    }
    return corners;
}

void AddStars(SceneObject& card, Listener& listener, float scale) {
    // Both sprites are built on the first call and shared by all later dialogs, since their shape
    // does not depend on `scale`. The hollow star is the lit one with a smaller star cut out of
    // it.
    static const Sprite lit{Figure::Polygon(StarCorners(10.5f), 0.8f)};
    static const Sprite hollow{Figure::Polygon(StarCorners(10.5f), 0.8f), Figure::Polygon(StarCorners(9.2f)).Cut()};
    listener.activeStar = lit;
    listener.passiveStar = hollow;
    for (int i = 0; i < kStarCount; ++i) {
        // Runs from -2 to 2, so the third star is in the middle. An even count would sit off
        // centre. Stars are 88 wide and 96 apart, or 154 and 168 in portrait.
        const int fromMiddle = i - kStarCount / 2;
        const Vec2 offset{96 * static_cast<float>(fromMiddle), 146};
        const Place place = ui::At(ui::kTop, offset * scale, Vec2(88, 88) * scale);
        Image& star = ui::AddIcon(card, std::to_string(i), place, hollow, theme::kAccent);
        // The star's own object is passed along, so a single method can tell which star was
        // tapped. The list below keeps them from left to right.
        widgets::WithClick(star.Object().AddComponent<Button>())
            .Bind(&listener, &Listener::starsClicked, Ref<SceneObject>(star.Object()));
        listener.stars.emplace_back(star);
    }
}

void BuildRatingDialog(SceneObject& top, const RatingLayout& layout) {
    top.AddComponent<Canvas>().order = theme::kDialogOrder;
    auto& listener = top.AddComponent<Listener>();
    SceneObject& card = widgets::AddDialog(top, "RatingDialog", "", layout.cardSize).card;
    // `AddDialog` does not return the heading, so it is looked up by the name that function gives
    // it. The two names have to stay the same.
    listener.title = card.Find("Title")->GetComponent<Text>();

    const auto addLine = [&](const char* name, float y, const char* text, Color color) -> SceneObject& {
        const TextStyle style{.size = 22 * layout.scale, .color = color, .font = Font::Regular};
        return ui::AddText(card, name, ui::Row(y * layout.scale, 36 * layout.scale, 24), text, style).Object();
    };
    addLine("Hint", widgets::Dialog::kContentTop, "Tap a star to rate it.", theme::kQuietText);
    AddStars(card, listener, layout.scale);
    listener.finalPanel = addLine("FinalPanel", 252, "Thank you! Please tell the store, too.", theme::kText);
    listener.finalPanel->SetActive(false);

    const auto place = [&](Vec2 offset) { return ui::At(ui::kBottom, offset, layout.buttonSize); };
    listener.rateButton = widgets::AddButton(card, "Rate", place(layout.rateOffset), "RATE", palette::kLeaf)
                              .Bind(&listener, &Listener::rateInStoreClicked);
    listener.exitButton = widgets::AddButton(card, "Later", place(layout.laterOffset), "LATER", palette::kAsphalt)
                              .Bind(&listener, &Listener::laterBtnClicked);
    listener.exitButton->shortcut = Key::Escape;
    // `AddButton` has a fixed label size, so it is corrected afterwards: 24 becomes 42 in portrait
    // and stays 24 in landscape.
    for (const Ref<Button>& button : {listener.rateButton, listener.exitButton}) {
        button->Object().GetComponentInChildren<Text>()->style.size *= layout.scale;
    }
    // The heading grows by the root only, because its row in `AddDialog` stays 48 units high: 38
    // becomes about 50 in portrait, where the full scale would give 66.5.
    listener.title->style.size *= std::sqrt(layout.scale);
}

void BuildIosRateMenu(SceneObject& top) {
    top.AddComponent<Canvas>().order = theme::kDialogOrder;
    auto& menu = top.AddComponent<IOSRateMenuSupportManager>();
    SceneObject& card = widgets::AddDialog(top, "RateMenu", "Rate the game", {460, 230}).card;

    // Both texts take this same place and would overlap if shown together. The manager receives
    // both and decides which one is visible.
    const Place place = ui::At(ui::kBottom, {0, -36}, {240, 64});
    menu.txt_Loading = ui::AddText(card, "Loading", place, "Please wait...", theme::kBody);
    // The label is its own button, so that it can be pressed only once it shows.
    menu.txt_Ok = ui::AddText(card, "Ok", place, "OK", {.size = 32, .color = theme::kAccent});
    // The outline is a child of the label, so it appears and disappears with it.
    ui::AddBox(menu.txt_Ok->Object(), "Outline", ui::Fill(),
               {.color = theme::kAccent, .cornerRadius = kFullyRound, .outline = 3});
    widgets::WithClick(menu.txt_Ok->Object().AddComponent<Button>())
        .Bind(&menu, &IOSRateMenuSupportManager::okButtonCLicked);
}

void RegisterRatingDialog(const char* path, const RatingLayout& layout) {
    // The lambda keeps a reference to the layout and runs after this function has returned. That
    // works because both layouts are constants that live as long as the program; a local
    // `RatingLayout` passed here would be gone by then.
    Resources::Add(path, Template{path, [&layout](SceneObject& top) { BuildRatingDialog(top, layout); }});
}

}  // namespace

void RegisterRatingDialogs() {
    RegisterRatingDialog(PluginCallbacksTest::kLandscapeDialog, kLandscape);
    RegisterRatingDialog(PluginCallbacksTest::kPortraitDialog, kPortrait);
    Resources::Add(kIosRateMenu, Template{kIosRateMenu, BuildIosRateMenu});
}

}  // namespace halvex
