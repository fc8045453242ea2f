/*
 * Draws a city at sunset entirely from coloured boxes and a few icons, and uses it behind both the
 * title and the loading screen. `CreateSunset` paints from back to front: sky and sun, two rows of
 * towers, the sea, the palms and then the logo. The shore's height ties the parts together, since
 * the sky ends there, the towers stand on it and the sea begins there. Positions are in interface
 * units with y growing downwards, so an offset up from the lower edge is negative.
 */
#include "content/screens/title_screen.h"

#include "content/screens/widgets.h"
#include "engine/core/random.h"

namespace halvex {
namespace {

constexpr float kShore = 184;          ///< Units from the bottom of the screen to the foot of the skyline.
constexpr float kSkylineReach = 1400;  ///< Units to each side, enough for the widest window.
constexpr Color kDusk = Mix(palette::kNavy, palette::kPlum, 0.35f);

struct SkylineRow {
    Color color;
    float lowest = 0;
    float tallest = 0;
    float litShare = 0;  ///< Of the windows.
};

// Painted in this order, so the tall, paler row without lit windows is behind and the low, dark
// one is in front.
constexpr SkylineRow kSkyline[] = {
    {Mix(palette::kCoral, palette::kPlum, 0.5f), 80, 230, 0},
    {Mix(palette::kPlum, palette::kInk, 0.5f), 36, 150, 0.16f},
};

void AddSky(SceneObject& screen) {
    // The upper half ends in the colour in which the lower half begins, so no seam shows between
    // the two boxes.
    ui::AddBox(screen, "HighSky", {{0, 0}, {1, 0.5f}}, {.color = kDusk, .fadeTo = palette::kCoral});
    ui::AddBox(screen, "LowSky", {{0, 0.5f}, {1, 1}, {0, 0}, {0, -kShore}},
               {.color = palette::kCoral, .fadeTo = palette::kYellow});
    // The sun's lower edge is 184 - 70 = 114 units above the screen's, which is 70 below the
    // shore. The sea is painted later and covers that part, so 210 of its 280 units stand above
    // the horizon.
    ui::AddBox(screen, "Sun", ui::At(ui::kBottom, {0, 70 - kShore}, {280, 280}),
               {.color = palette::kCream, .fadeTo = palette::kYellow, .cornerRadius = kFullyRound});
}

void AddLitWindows(SceneObject& tower, Vec2 size, float share, RandomStream& random) {
    constexpr Vec2 kPitch{14, 18};
    // One row and one column fewer than would fit, to keep a border. A tower 70 wide gets 70 / 14
    // - 1 = 4 columns, the last of which ends at 60. A tower less than 36 high has a count of zero
    // or below and gets no windows.
    for (int row = 0; row < static_cast<int>(size.y / kPitch.y) - 1; ++row) {
        for (int column = 0; column < static_cast<int>(size.x / kPitch.x) - 1; ++column) {
            if (!random.Chance(share)) continue;
            ui::AddBox(tower, "Window", ui::At(ui::kTopLeft, kPitch * Vec2(column, row) + 12.0f, {6, 9}),
                       {.color = palette::kYellow.WithAlpha(0.8f)});
        }
    }
}

void AddTowers(SceneObject& screen, const SkylineRow& row, RandomStream& random) {
    // `x` is the left edge of the next tower and moves on by exactly one width, so the row has no
    // gaps. The last tower may reach past the limit, which lies off the screen.
    for (float x = -kSkylineReach; x < kSkylineReach;) {
        const float width = random.Range(44.0f, 92.0f);
        // The towers stay low in the middle, where the sun sets.
        const float height =
            random.Range(row.lowest, row.tallest) * Lerp(0.4f, 1.0f, InverseLerp(80, 420, std::abs(x)));
        // One unit wider than the step, so that neighbours overlap and no line of sky shows
        // between them.
        const Place place = ui::At(ui::kBottom, {x + width / 2, -kShore}, {width + 1, height});
        SceneObject& tower = ui::AddBox(screen, "Tower", place, {.color = row.color}).Object();
        // Roof and mast each reach one unit into the tower, which has the same colour, so that
        // they join it without a gap. The roof is half as wide as the tower.
        if (random.Chance(0.4f)) ui::AddBox(tower, "Roof", ui::Row(-12, 13, width / 4), {.color = row.color});
        if (random.Chance(0.2f)) ui::AddBox(tower, "Mast", ui::At(ui::kTop, {0, -34}, {3, 35}), {.color = row.color});
        AddLitWindows(tower, {width, height}, row.litShare, random);
        x += width;
    }
}

void AddSea(SceneObject& screen) {
    SceneObject& sea =
        ui::AddBox(screen, "Sea", {{0, 1}, {1, 1}, {0, -kShore}, {0, 0}}, {.color = kDusk, .fadeTo = palette::kInk})
            .Object();
    constexpr Vec2 kGlints[] = {{0, 250}, {22, 170}, {-18, 120}, {8, 60}};  // Offset and width.
    float top = 8;
    for (const Vec2 glint : kGlints) {
        // The second number of a glint is its width and also sets its opacity: 250 gives 0.625 and
        // 60 gives 0.15, so the reflection narrows and fades towards the viewer.
        ui::AddBox(sea, "Glint", ui::At(ui::kTop, {glint.x, top}, {glint.y, 4}),
                   {.color = palette::kPeach.WithAlpha(glint.y / 400), .cornerRadius = 2});
        top += 12;
    }
}

SceneObject& CreateSunset(std::string name, int order) {
    SceneObject& screen = ui::CreateCanvas(std::move(name), order);
    screen.AddComponent<Control>();
    // The fixed seed gives the title and the loading screen the same skyline. Both rows draw from
    // this one stream, so an additional draw anywhere changes the towers that come after it.
    RandomStream random(7);
    AddSky(screen);
    for (const SkylineRow& row : kSkyline) AddTowers(screen, row, random);
    AddSea(screen);
    ui::AddIcon(screen, "Palm", ui::At(ui::kBottomLeft, {-90, 4}, {440, 440}), icons::kPalm, palette::kInk);
    ui::AddIcon(screen, "Palm", ui::At(ui::kBottomRight, {30, 4}, {340, 340}), icons::kPalm, palette::kInk);
    AddLogo(screen, ui::kCentre, {0, -166});
    return screen;
}

}  // namespace

SceneObject& AddTitleScreen() {
    SceneObject& screen = CreateSunset("TitleScreen", theme::kMenuOrder);
    ui::AddText(screen, "Motto", ui::At(ui::kBottom, {0, -40}, {600, 30}), "YOUR STREETS. YOUR RULES.",
                {.size = 18, .color = palette::kPeach, .spacing = 5});
    return screen;
}

LoadingScreen AddLoadingScreen() {
    SceneObject& screen = CreateSunset("LoadingPanel", theme::kLoadingOrder);
    SceneObject& track = ui::AddBox(screen, "Track", ui::At(ui::kBottom, {0, -78}, {468, 18}), theme::kGlass).Object();
    ui::AddText(track, "Label", ui::Row(-34, 26), "LOADING", {.size = 17, .color = theme::kText, .spacing = 5});
    // Built at its full size, 460 by 10 inside the track. Whoever holds the returned reference
    // sets how much of it is filled.
    Image& bar = ui::AddBox(
        track, "LoadingBar", ui::Fill(4),
        {.color = palette::kOrange, .fadeTo = palette::kYellow, .fadesSideways = true, .cornerRadius = kFullyRound});
    screen.SetActive(false);
    return {screen, bar};
}

void AddLogo(SceneObject& parent, Vec2 anchor, Vec2 offset) {
    SceneObject& logo = ui::AddGroup(parent, "Logo", ui::At(anchor, offset, {460, 190}));
    ui::AddText(logo, "Halvex", ui::Row(0, 124), "HALVEX",
                {.size = 120, .color = palette::kCream, .font = Font::Display, .shadow = palette::kInk});
    SceneObject& plate =
        ui::AddBox(
            logo, "Plate", ui::At(ui::kBottom, {0, 0}, {220, 62}),
            {.color = palette::kYellow, .fadeTo = palette::kOrange, .cornerRadius = 14, .shadow = theme::kShadow})
            .Object();
    ui::AddText(plate, "City", ui::Fill(), "CITY",
                {.size = 50, .color = palette::kInk, .font = Font::Display, .spacing = 12});
    for (const Vec2 side : {ui::kBottomLeft, ui::kBottomRight}) {
        // The anchor's x is 0 on the left and 1 on the right, so this is 1 or -1 and mirrors the
        // offsets. On the left both stripes end at 106 (16 + 90 and 46 + 60), which is 14 short of
        // the plate.
        const float inwards = 1 - 2 * side.x;
        ui::AddBox(logo, "Stripe", ui::At(side, {16 * inwards, -35}, {90, 7}),
                   {.color = palette::kCream, .cornerRadius = 4});
        ui::AddBox(logo, "Stripe", ui::At(side, {46 * inwards, -20}, {60, 7}),
                   {.color = palette::kCream, .cornerRadius = 4});
    }
}

}  // namespace halvex
