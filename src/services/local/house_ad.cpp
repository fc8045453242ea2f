/*
 * Draws made-up ads from one set of data, both as user interface and as a mesh in the world. The
 * figures of an emblem are laid out around (12, 12) with y running down; a screen shows them
 * through the sprite, and ModelEmblem turns the same figures into a mesh. The three screen layouts
 * share the helpers for emblem, words and label and differ mainly in sizes and places, while
 * DrawBoard leaves the modelling to ModelBoard.
 */
#include "services/local/house_ad.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace halvex {
namespace {

constexpr Color kPaper = Color::Hex(0xfdf6e7);
constexpr float kPaintLayer = 0.02f;  ///< Metres between the colours of a board, so that they do not flicker far away.

// The corners of every polygon run clockwise.

std::vector<Figure> Sun() {
    // Twelve rays, 30 degrees apart, close the circle. Their bases lie 7 from the centre and the
    // disc ends at 5.5, which leaves a gap of 1.5.
    std::vector<Figure> figures{Figure::Disc({12, 12}, 5.5f)};
    for (int ray = 0; ray < 12; ++ray) {
        figures.push_back(Figure::Polygon({{12, 1}, {13.3f, 5}, {10.7f, 5}}).Turned(30.0f * static_cast<float>(ray)));
    }
    return figures;
}

// The sails end at 11 and begin again at 12.5, so the gap of 1.5 stands for the mast; the same gap
// parts them from the hull.
std::vector<Figure> SailingBoat() {
    return {Figure::Polygon({{12.5f, 1}, {21, 16}, {12.5f, 16}}), Figure::Polygon({{11, 5}, {11, 16}, {4, 16}}),
            Figure::Polygon({{2, 17.5f}, {22, 17.5f}, {18.5f, 22}, {5.5f, 22}})};
}

// The whole outline is not convex, so it is put together from convex pieces that overlap: the
// trunk starts at 18, inside the lowest triangle, which ends at 19.
std::vector<Figure> Pine() {
    return {Figure::Polygon({{12, 1}, {17, 8}, {7, 8}}), Figure::Polygon({{12, 4}, {19, 13.5f}, {5, 13.5f}}),
            Figure::Polygon({{12, 8}, {21, 19}, {3, 19}}),
            Figure::Polygon({{10.5f, 18}, {13.5f, 18}, {13.5f, 23}, {10.5f, 23}})};
}

std::vector<Figure> Spark() {
    return {Figure::Polygon({{15, 1}, {12.5f, 14}, {4.5f, 14}}), Figure::Polygon({{11.5f, 10}, {19.5f, 10}, {9, 23}})};
}

Button& AddGround(const HouseAd& ad, SceneObject& parent, float cornerRadius) {
    return ui::AddButton(parent, "HouseAd", ui::Fill(),
                         {.color = ad.ground, .fadeTo = ad.ground.Shaded(0.68f), .cornerRadius = cornerRadius});
}

void AddEmblem(const HouseAd& ad, SceneObject& parent, const Place& place) {
    SceneObject& disc =
        ui::AddBox(parent, "Emblem", place, {.color = kBlack.WithAlpha(0.2f), .cornerRadius = kFullyRound}).Object();
    ui::AddIcon(disc, "Icon", {{0.16f, 0.14f}, {0.84f, 0.82f}}, ad.sprite, ad.accent);
}

void AddWords(const HouseAd& ad, SceneObject& parent, const Place& place, float size, Vec2 alignment) {
    SceneObject& words = ui::AddGroup(parent, "Words", place);
    ui::AddText(words, "Brand", {{0, 0}, {1, 0.6f}}, std::string(ad.brand),
                {.size = size, .color = kPaper, .font = Font::Display, .alignment = alignment});
    // The fixed 6 makes the slogan relatively larger in the small layouts: a brand of 24 gives
    // 14.64, one of 84 gives 36.24.
    ui::AddText(words, "Slogan", {{0, 0.6f}, {1, 1}}, std::string(ad.slogan),
                {.size = 6 + size * 0.36f, .color = ad.accent, .font = Font::Regular, .alignment = alignment});
}

void AddLabel(SceneObject& parent, Vec2 anchor, Vec2 offset, float height) {
    const ImageStyle plate{.color = kPaper, .cornerRadius = height / 4};
    SceneObject& label = ui::AddBox(parent, "AdLabel", ui::At(anchor, offset, {height * 4, height}), plate).Object();
    ui::AddText(label, "Text", ui::Fill(), std::string(HouseAd::kLabel), {.size = height * 0.62f, .color = kBlack});
}

void ModelEmblem(const HouseAd& ad, MeshBuilder& b, const Vec3& centre, float side) {
    const float scale = side / Sprite::kSide;
    for (const Figure& figure : ad.emblem) {
        std::vector<Vec3> corners;
        // Moves the middle of the drawing to `centre` and flips y, which runs down in a figure but
        // up in the world: the point (12, 1) lands 11 units above the centre, before scaling.
        for (const Vec2 point : figure.points) corners.push_back(centre + Vec3(point.x - 12, 12 - point.y, 0) * scale);
        if (figure.closed) {
            b.Polygon(corners, ad.accent);
        } else {
            b.Disc(corners.front(), -kForward, figure.radius * scale, ad.accent, 16);
        }
    }
}

/// As high as asked for, or as fits the width.
void ModelLine(MeshBuilder& b, std::string_view text, const Vec3& centre, Vec2 room, Color color) {
    std::string capitals(text);
    std::ranges::transform(capitals, capitals.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // The width grows in step with the height, so the room divided by the width at height 1 is the
    // height that just fits. With room for 3 by 0.8 and a width of 6, that is 0.5 instead of 0.8.
    b.Text(capitals, centre, std::min(room.y, room.x / MeshBuilder::TextWidth(capitals, 1)), color);
}

void ModelBoard(const HouseAd& ad, MeshBuilder& b, Vec2 size) {
    // Lettering is read from the -z side.
    const auto turned = b.Push(kZero, Yaw(180));
    b.Glow(0.6f).Panel(kZero, size, ad.ground);

    // Emblem and words share the width with three equal margins. On a board of 6 by 2 the emblem
    // is 1.4 and the margin 0.3, so the emblem reaches from -2.7 to -1.3. The words get 3.7 around
    // 0.85, from -1 to 2.7, which leaves 0.3 at the right edge.
    const float emblem = std::min(size.y * 0.7f, size.x * 0.26f);
    const float margin = size.x * 0.05f;
    ModelEmblem(ad, b, {margin + (emblem - size.x) / 2, 0, -kPaintLayer}, emblem);

    const float width = size.x - emblem - 3 * margin;
    const float middle = (emblem + margin) / 2;
    ModelLine(b, ad.brand, {middle, emblem * 0.16f, -kPaintLayer}, {width, emblem * 0.34f}, kPaper);
    ModelLine(b, ad.slogan, {middle, emblem * -0.2f, -kPaintLayer}, {width, emblem * 0.14f}, ad.accent);

    const Vec2 plate = Vec2(0.7f, 0.16f) * emblem;
    // Puts the plate flush into the lower right corner. Its text lies one more layer out, or it
    // would share a plane with the plate.
    const Vec3 corner{(size.x - plate.x) / 2, (plate.y - size.y) / 2, -kPaintLayer};
    b.Panel(corner, plate, kPaper);
    ModelLine(b, HouseAd::kLabel, corner - kForward * kPaintLayer, plate * Vec2(0.86f, 0.6f), kBlack);
}

}  // namespace

// The ads are made on the first call and live until the program ends, so references to them stay
// valid. The number wraps: 4 gives the first ad again and 7 the last.
const HouseAd& HouseAd::Numbered(unsigned number) {
    static const std::array ads{
        HouseAd{"SUNDOWN SODA", "Cold to the last ray", Color::Hex(0xd0483c), Color::Hex(0xffd966), Sun()},
        HouseAd{"HARBOUR TOURS", "See the city from the sea", Color::Hex(0x2a7fa8), Color::Hex(0xc9f0f2),
                SailingBoat()},
        HouseAd{"TALL PINE MOTEL", "Sleep off the chase", Color::Hex(0x35795a), Color::Hex(0xd7efa5), Pine()},
        HouseAd{"SPARK GARAGE", "We never ask about dents", Color::Hex(0x5b478f), Color::Hex(0xffc857), Spark()},
    };
    return ads[number % ads.size()];
}

// The emblem ends at 56 and the words begin at 68. On the right the words leave 88 free, of which
// the label takes 82: its width of 4 * 18 and the offset of 10.
Button& HouseAd::DrawBanner(SceneObject& parent) const {
    Button& picture = AddGround(*this, parent, 8);
    AddEmblem(*this, picture.Object(), ui::At(ui::kLeft, {10, 0}, {46, 46}));
    AddWords(*this, picture.Object(), ui::Inset(68, 5, 88, 7), 24, ui::kLeft);
    AddLabel(picture.Object(), ui::kRight, {-10, 0}, 18);
    return picture;
}

Button& HouseAd::DrawRectangle(SceneObject& parent) const {
    Button& picture = AddGround(*this, parent, 8);
    AddEmblem(*this, picture.Object(), ui::At(ui::kTop, {0, 32}, {120, 120}));
    AddWords(*this, picture.Object(), ui::Row(162, 66, 14), 31, ui::kCentre);
    AddLabel(picture.Object(), ui::kTopLeft, {10, 10}, 18);
    return picture;
}

Button& HouseAd::DrawFullScreen(SceneObject& parent) const {
    // A panel takes the touches that the button leaves, so that the whole screen does not dip under a finger.
    SceneObject& screen = ui::AddPanel(parent, "Ground", ui::Fill(), {.color = ground, .fadeTo = ground.Shaded(0.6f)});
    Button& picture = ui::AddButton(screen, "HouseAd", ui::At(ui::kCentre, {0, -20}, {900, 450}));
    AddEmblem(*this, picture.Object(), ui::At(ui::kTop, {0, 0}, {270, 270}));
    AddWords(*this, picture.Object(), ui::Row(290, 160), 84, ui::kCentre);
    // Hung on the screen, not on the button, so it stands in the corner of the whole screen.
    AddLabel(screen, ui::kTopLeft, {24, 34}, 32);
    return picture;
}

void HouseAd::DrawBoard(SceneObject& face, Vec2 size) const {
    // Two layers deep, because the text of the label is the outermost thing that ModelBoard draws.
    const Vec3 reach{size / 2.0f, 2 * kPaintLayer};
    // Holds a pointer to this ad, which must therefore live for as long as the mesh may still call
    // the function.
    const auto model = [this, size](MeshBuilder& b) { ModelBoard(*this, b, size); };
    AddMesh(face, Mesh::Lazy({-reach, reach}, model)).castsShadow = false;
}

}  // namespace halvex
