/*
 * Builds the main menu's screen out of interface objects and connects them to a `MainMenu`, which
 * does the actual work when a button is pressed. A constant table drives the column of mode
 * buttons, while the unlock and settings dialogs are built once, hidden, and shown later.
 * References flow back the other way: the menu and `Settings` receive the panels, images and
 * buttons that they have to change. Objects are added from back to front, so the dialogs come
 * after the column and the corner buttons that they cover.
 */
#include "content/screens/main_menu_screen.h"

#include "ads/ads_manager.h"
#include "content/screens/title_screen.h"
#include "content/screens/widgets.h"
#include "gameplay/flow/internet_availability_test_script.h"
#include "gameplay/flow/lock_mark.h"
#include "gameplay/flow/main_menu.h"
#include "gameplay/flow/settings.h"

namespace halvex {
namespace {

// One row of the table below. It holds only pointers and plain values, so the table can be
// constant while the things it points at live elsewhere.
struct ModeCard {
    const char* name;
    const char* title;
    const char* blurb;
    const Sprite* icon;
    Color color;
    void (MainMenu::*start)();
    // The address of the flag is stored, not its value, because the flag can change while the game
    // runs and the table cannot.
    const bool* unlocked = nullptr;  ///< Null for a mode that is never locked.
};

// The order here is the order on the screen, from top to bottom. A new mode needs a row here and
// room in the column, whose height is fixed.
constexpr ModeCard kModes[] = {
    {"Play", "FREE ROAM", "Drive, fly and brawl across the city", &icons::kSkyline, palette::kOrange, &MainMenu::Play},
    {"PlayZombie", "ZOMBIES", "Hold out against the horde", &icons::kSkull, palette::kLeaf, &MainMenu::PlayZombie,
     &AdsManager::isZombieModeUnlock},
    {"PlayStunt", "MEGA RAMP", "Fast cars and long jumps", &icons::kRamp, palette::kBlue, &MainMenu::PlayStuntMode,
     &AdsManager::isMegaRampUnlock},
};

/// Dims a switch that is off.
class SwitchTint : public Component {
    // The state is read from the sprite, so the tint needs no link to `Settings`. Any sprite other
    // than `kSwitchOn`, including the empty one that the image starts with, gives the colour for
    // off.
    void OnUpdate() override {
        Image& image = *GetComponent<Image>();
        image.style.color = image.sprite == icons::kSwitchOn ? palette::kGrass : palette::kSteel;
    }
};

void AddModeCard(SceneObject& column, const Place& place, const ModeCard& mode, MainMenu& menu) {
    Button& button = ui::AddButton(column, mode.name, place, theme::Raised(mode.color, 24));
    // The click sound is bound first and the mode's method second. The method comes from the
    // table, so one function serves all modes.
    widgets::WithClick(button).Bind(&menu, mode.start);
    SceneObject& card = button.Object();
    SceneObject& disc = ui::AddBox(card, "Emblem", ui::At(ui::kLeft, {14, 0}, {76, 76}),
                                   {.color = palette::kInk.WithAlpha(0.28f), .cornerRadius = 18})
                            .Object();
    ui::AddIcon(disc, "Icon", ui::Fill(11), *mode.icon, theme::kText);
    ui::AddText(card, "Label", ui::Inset(108, 14, 60, 42), mode.title,
                {.size = 38, .font = Font::Display, .alignment = ui::kLeft, .shadow = palette::kInk.WithAlpha(0.35f)});
    ui::AddText(card, "Blurb", ui::Inset(108, 60, 54, 16), mode.blurb, {.size = 17, .alignment = ui::kLeft});
    ui::AddIcon(card, "Arrow", ui::At(ui::kRight, {-20, 0}, {34, 34}), icons::kPlay);
    // Free roam has no flag and leaves here, so it gets neither a `LockMark` nor an ad badge.
    if (!mode.unlocked) return;

    auto& mark = card.AddComponent<LockMark>();
    mark.unlocked = mode.unlocked;
    mark.badge = widgets::AddAdBadge(card, ui::Around(ui::kTopRight, {-44, 0}, {52, 24}));
    mark.badge->SetActive(false);
}

void AddModeColumn(SceneObject& screen, MainMenu& menu) {
    // A strip 720 units wide over the full height of the left edge, fading out to the right. It is
    // added before the column so that it lies behind it.
    ui::AddBox(screen, "Shade", {{0, 0}, {0, 1}, {0, 0}, {720, 0}},
               {.color = palette::kInk.WithAlpha(0.92f), .fadeTo = palette::kInk.WithAlpha(0), .fadesSideways = true});
    SceneObject& column = ui::AddGroup(screen, "Modes", ui::At(ui::kLeft, {56, -24}, {460, 600}));
    AddLogo(column, ui::kTop, {0, 0});
    // The logo is 190 units tall, which leaves a gap of 50. The cards then start at 240, 362 and
    // 484, with 18 units between them, and the last one ends at 588 of the column's 600. A fourth
    // would start at 606, outside the column.
    float top = 240;
    for (const ModeCard& mode : kModes) {
        AddModeCard(column, ui::Row(top, 104), mode, menu);
        top += 122;
    }
}

void AddUnlockDialog(SceneObject& screen, MainMenu& menu) {
    const widgets::Dialog dialog = widgets::AddDialog(screen, "AdPanel", "MODE LOCKED", {540, 370});
    ui::AddIcon(dialog.card, "Lock", ui::Row(100, 76), icons::kLock, theme::kAccent);
    ui::AddText(dialog.card, "Offer", ui::Row(186, 64, 60),
                "Watch a short ad to open this mode until you quit the game.", theme::kBody);
    Button& decline = widgets::AddButton(dialog.card, "UnlockNo", ui::At(ui::kBottomLeft, {36, -32}, {200, 66}),
                                         "NOT NOW", palette::kAsphalt);
    decline.Hides(dialog.root).shortcut = Key::Escape;
    // Only the click sound is bound here. The menu keeps the button and the panel, so starting the
    // ad is its part, whereas declining is handled completely by the button above.
    menu.yesBtn = widgets::AddButton(dialog.card, "UnlockYes", ui::At(ui::kBottomRight, {-36, -32}, {250, 66}),
                                     "WATCH AD", palette::kLeaf, icons::kVideo);
    menu.AdPanel = dialog.root;
    dialog.root.SetActive(false);
}

Button& AddSettingsRow(SceneObject& card, int row, const char* name, const char* label, const Sprite& icon) {
    // Rows are 72 units high and 84 apart, which leaves 12 between them. Row 0 starts 8 below the
    // content top and row 3 starts 260 below it. The dialog's height does not follow the number of
    // rows, so a new row means a new height as well.
    const float top = widgets::Dialog::kContentTop + 8 + 84 * static_cast<float>(row);
    Button& button = ui::AddButton(card, name, ui::Row(top, 72, 32), theme::kWell);
    ui::AddIcon(button.Object(), "Icon", ui::At(ui::kLeft, {20, 0}, {34, 34}), icon, theme::kAccent);
    ui::AddText(button.Object(), "Label", ui::Inset(74, 0, 110, 0), label,
                {.size = 25, .color = theme::kText, .alignment = ui::kLeft});
    return button;
}

/// Returns the switch's image. The click comes after the toggle, so that it is heard when the sound comes back.
Image& AddSwitch(Button& row, Settings& settings, void (Settings::*toggle)()) {
    widgets::WithClick(row.Bind(&settings, toggle));
    // No sprite is given yet: `Settings` holds the on and off sprites and receives this image from
    // the caller.
    Image& image = ui::AddIcon(row.Object(), "Switch", ui::At(ui::kRight, {-20, 0}, {72, 72}), {});
    image.Object().AddComponent<SwitchTint>();
    return image;
}

// Makes a settings row look like something that leads elsewhere. It returns the button with the
// click sound already bound, so the caller chains its own handlers after it.
Button& AsLink(Button& row) {
    ui::AddIcon(row.Object(), "Arrow", ui::At(ui::kRight, {-20, 0}, {26, 26}), icons::kRight, theme::kQuietText);
    return widgets::WithClick(row);
}

SceneObject& AddSettingsDialog(SceneObject& screen, MainMenu& menu) {
    // Both sit on an object that is always active, so a stored mute applies before the dialog has ever been opened.
    auto& settings = menu.Object().AddComponent<Settings>();
    auto& connectivity = menu.Object().AddComponent<InternetAvailabilityTestScript>();
    // The mixer and both sprites belong to `Settings` itself; the two images follow below, once
    // their rows exist.
    settings.mixer = AudioMixer::Get();
    settings.onSprite = icons::kSwitchOn;
    settings.offSprite = icons::kSwitchOff;

    const widgets::Dialog dialog = widgets::AddDialog(screen, "SettingsPanel", "SETTINGS", {520, 460});
    SceneObject& card = dialog.card;
    settings.soundImage =
        AddSwitch(AddSettingsRow(card, 0, "Sound", "Sound", icons::kSpeaker), settings, &Settings::ToggleSound);
    settings.musicImage =
        AddSwitch(AddSettingsRow(card, 1, "Music", "Music", icons::kNote), settings, &Settings::ToggleMusic);
    AsLink(AddSettingsRow(card, 2, "Retry", "Check connection", icons::kRefresh))
        .Bind(&connectivity, &InternetAvailabilityTestScript::Retry_Btn_Clicked);
    // `Bind` adds a handler and does not replace the earlier ones, so one tap plays the click and
    // then calls both methods.
    AsLink(AddSettingsRow(card, 3, "PrivacyPolicy", "Privacy policy", icons::kShield))
        .Bind(&menu, &MainMenu::PrivacyPolicy)
        .Bind(&menu, &MainMenu::PrivacyEvent);
    // The close button also answers to Escape. It hides the dialog by itself, and `SettingClose`
    // only tells the menu.
    widgets::AddCloseButton(card, "SettingsClose").Hides(dialog.root).Bind(&menu, &MainMenu::SettingClose);
    dialog.root.SetActive(false);
    // The root is returned so that the gear button, which is created before the dialog, can be
    // told to show it.
    return dialog.root;
}

}  // namespace

void AddMainMenuScreen(MainMenu& menu) {
    SceneObject& screen = ui::CreateCanvas("MenuScreen", theme::kMenuOrder);
    AddModeColumn(screen, menu);
    // The corner is left to the close button of a full-screen ad, and Quit keeps a button's width away from it, so
    // that a tap meant for the ad that lands once the ad has gone does not end the game.
    constexpr Vec2 kCornerButton{68, 68};
    constexpr float kButtonSpacing = 84;  ///< Units from one button's right edge to the next one's.
    // Counts places from the corner, where 0 would be the corner itself and stays unused. Place 1
    // has its right edge 24 + 84 = 108 units from the window's edge, and place 2 has it at 192.
    // With buttons 68 wide, that leaves 16 between the two.
    const auto place = [&](int fromCorner) {
        const float right = theme::kMargin + kButtonSpacing * static_cast<float>(fromCorner);
        return ui::At(ui::kTopRight, {-right, theme::kMargin}, kCornerButton);
    };
    Button& settings = widgets::AddIconButton(screen, "Settings", place(1), icons::kGear);
    widgets::AddIconButton(screen, "Quit", place(2), icons::kPower).Bind(&menu, &MainMenu::Quit);

    AddUnlockDialog(screen, menu);
    // The gear is wired up only now, because it has to exist before the dialog to lie under its
    // scrim, and the dialog has to exist before it can be shown.
    settings.Shows(AddSettingsDialog(screen, menu)).Bind(&menu, &MainMenu::Setting);

    const LoadingScreen loading = AddLoadingScreen();
    menu.loadingPanel = loading.panel;
    menu.loadingFillBar = loading.fillBar;
}

}  // namespace halvex
