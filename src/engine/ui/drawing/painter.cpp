/*
 * Turns images and texts into coloured, textured triangles. A shape is first looked up in the
 * atlas under a key made of its measures, and its stencil is drawn only when the key is new;
 * whatever changes a stencil must therefore be in its key. Boxes are put together from one corner
 * stencil, sprites and text runs use a stencil each, and all of them end in `AddQuad`, which
 * applies the fade and the ink and appends the vertices.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>

#include <fmt/core.h>

namespace halvex {
namespace {

// Larger stencils than these are stretched.
constexpr float kLargestCorner = 320;
constexpr float kLargestSprite = 720;

constexpr float kRimWidth = 1.5f;    ///< Units.
constexpr float kShadowSpread = 8;   ///< Units.
constexpr float kShadowDrop = 4;     ///< Units.
constexpr float kLineHeight = 1.3f;  ///< Times the size of the text.
constexpr int kSmallestText = 5;     ///< Pixels.

// On whole pixels, edges stay sharp and do not smear over two rows.
Rect Snapped(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

/// The top left corner of a box; its last row and column hold for the rest of the box.
Stencil Corner(int side, float radius, float outline, float blur) {
    // Gives the distance to the rounded edge, negative inside. With a radius of 10, the point (0,
    // 10) lies on the edge at 0, and (20, 15) lies 15 inside, at -15.
    return Stencil::FromDistance(side, blur, [=](Vec2 point) {
        const Vec2 beyond = radius - point;
        const float edge = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
        if (outline <= 0) return edge;
        // A blurred outline is a glow from the edge inwards.
        return blur > 0 ? -edge - outline : std::max(edge, -edge - outline);
    });
}

// Needs at least one line, since `std::ranges::max` has no result for an empty range.
float WidestOf(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace

void Painter::Paint(const Rect& rect, const Image& image) {
    const ImageStyle& style = image.style;
    // The fade spans the whole rectangle, not just the filled part, so a bar at half its amount
    // shows the first half of the fade.
    const Fill fill{style.color, style.fadeTo.value_or(style.color), rect, style.fadesSideways};
    if (image.sprite) return PaintSprite(rect, image.sprite, fill, style.shadow);

    const Rect box = Snapped({rect.min, rect.At({Clamp01(image.fillAmount), 1})});
    const float radius = style.cornerRadius * pixelsPerUnit;
    const float spread = kShadowSpread * pixelsPerUnit;
    const Rect shadow = Moved({box.min - spread, box.max + spread}, {0, kShadowDrop * pixelsPerUnit});
    // A thin outline is kept at one pixel at least, while 0 still means a solid box.
    const float outline = style.outline > 0 ? std::max(style.outline * pixelsPerUnit, 1.0f) : 0;
    // Painted from back to front: the shadow, the box, and the rim on top.
    PaintBox(Snapped(shadow), radius + spread, 0, 2 * spread, {style.shadow});
    PaintBox(box, radius, outline, style.blur * pixelsPerUnit, fill);
    PaintBox(box, radius, std::max(kRimWidth * pixelsPerUnit, 1.0f), 0, {style.rim});
}

void Painter::PaintSprite(const Rect& rect, const Sprite& sprite, const Fill& fill, Color shadow) {
    const float side = std::round(std::min(rect.Size().x, rect.Size().y));
    if (side < 1) return;
    const float pixels = std::min(side, kLargestSprite);
    const Rect texels = atlas.Find(fmt::format("sprite {} {}", sprite.Id(), pixels), [&] {
        const float zoom = pixels / Sprite::kSide;
        // The sprite's distances are in its own units, so the point is scaled down to them and the
        // distance back up to pixels.
        return Stencil::FromDistance(static_cast<int>(pixels), 0,
                                     [&](Vec2 point) { return sprite.DistanceTo(point / zoom) * zoom; });
    });
    // The sprite stays square and centred: in a box of 100 by 60 it is 60 wide, with 20 free on
    // either side.
    const Vec2 corner = glm::round(rect.Centre() - side / 2);
    const Rect square{corner, corner + side};
    AddQuad(Moved(square, Vec2(std::ceil(pixelsPerUnit))), texels, {shadow});
    AddQuad(square, texels, fill);
}

void Painter::PaintBox(const Rect& rect, float radius, float outline, float blur, const Fill& fill) {
    const float half = std::min(rect.Size().x, rect.Size().y) / 2;
    if (half <= 0 || (fill.from.a <= 0 && fill.to.a <= 0)) return;
    // A radius beyond half the shorter side gives a pill: 30 in a box of 100 by 40 becomes 20.
    radius = std::min(radius, half);
    // How far in from the edges the shape still changes; beyond that, one texel stands for all. It
    // stops at the middle so that opposite corners do not overlap.
    const float reach = std::min(std::ceil(std::max({radius, outline, blur})), half);
    // A reach of 400 is drawn at 320 and stretched by the quads, which bounds the size of a
    // stencil.
    const float zoom = reach > kLargestCorner ? kLargestCorner / reach : 1;
    const Rect texels = atlas.Find(fmt::format("corner {} {} {} {}", reach, radius, outline, blur), [&] {
        return Corner(static_cast<int>(reach * zoom) + 2, radius * zoom, outline * zoom, blur * zoom);
    });

    // Nine slices: four mirrored corners, and the corner's inner edge stretched between them.
    const Vec2 inner = texels.min + reach * zoom;
    // The middle of the last texel, so that sampling does not pick up the neighbour in the atlas.
    // The two spare texels of the stencil make room for it.
    const Vec2 beyond = texels.max - 0.5f;
    const Rect slices[] = {
        {rect.min, rect.min + reach}, {rect.min + reach, rect.max - reach}, {rect.max - reach, rect.max}};
    // The last part runs backwards, which mirrors the corner for the right and bottom sides.
    const Rect sources[] = {{texels.min, inner}, {beyond, beyond}, {inner, texels.min}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (outline > 0 && row == 1 && column == 1) continue;
            const auto cross = [&](const Rect* parts) {
                return Rect{{parts[column].min.x, parts[row].min.y}, {parts[column].max.x, parts[row].max.y}};
            };
            AddQuad(cross(slices), cross(sources), fill);
        }
    }
}

void Painter::Paint(const Rect& rect, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    const Vec2 room = rect.Size();
    int size = std::max(static_cast<int>(std::lround(style.size * pixelsPerUnit)), kSmallestText);
    const auto layOut = [&] {
        // The spacing is scaled with the size in use, so that it shrinks along with the text.
        return LayOutText(text, style, room.x, style.spacing * static_cast<float>(size) / style.size,
                          [&](Font font, const std::string& line) { return fonts.Width(font, size, line); });
    };
    std::vector<TextLine> lines = layOut();
    if (const float widest = WidestOf(lines); widest > room.x && room.x > 0) {
        size = std::max(static_cast<int>(static_cast<float>(size) * room.x / widest), kSmallestText);
        lines = layOut();
    }

    const float lineHeight = static_cast<float>(size) * kLineHeight;
    // Rounded, not cut: at size 30 a line is 39 high, and a room of 100 gets three lines, slightly
    // over. One line is shown however low the room is.
    const auto fitting = static_cast<std::size_t>(std::max(std::round(room.y / lineHeight), 1.0f));
    if (style.wraps && lines.size() > fitting) lines.resize(fitting);
    // Alignment shares out the free height: two lines of 39 in 100 leave 22, so at 0.5 the first
    // line's middle is 11 + 19.5 = 30.5 down.
    float middle =
        rect.min.y + (room.y - lineHeight * static_cast<float>(lines.size())) * style.alignment.y + lineHeight / 2;
    for (const TextLine& line : lines) {
        const float left = rect.min.x + (room.x - line.width) * style.alignment.x;
        for (const TextRun& run : line.runs) PaintRun(run, size, {left, middle}, style.shadow);
        middle += lineHeight;
    }
}

void Painter::PaintRun(const TextRun& run, int size, Vec2 lineStart, Color shadow) {
    const Rect texels = atlas.Find(fmt::format("text {} {} {}", static_cast<int>(run.font), size, run.text),
                                   [&] { return fonts.Rasterise(run.font, size, run.text); });
    // A whole pixel for the corner and the stencil's own size for the quad map each texel to one
    // pixel, which keeps letters crisp.
    const Vec2 corner = glm::round(lineStart + Vec2(run.left, -texels.Size().y / 2));
    const Rect rect{corner, corner + texels.Size()};
    AddQuad(Moved(rect, {0, std::ceil(static_cast<float>(size) / 20)}), texels, {shadow});
    AddQuad(rect, texels, {run.color});
}

void Painter::AddQuad(const Rect& rect, const Rect& texels, const Fill& fill) {
    // Also drops the middle slices of a box that is no larger than its corners.
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (fill.from.a <= 0 && fill.to.a <= 0)) return;
    // Clamped first, since a brightened channel above 1 would wrap around in a byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    const int axis = fill.sideways ? 0 : 1;
    for (const Vec2 corner :
         {ui::kTopLeft, ui::kTopRight, ui::kBottomLeft, ui::kBottomLeft, ui::kTopRight, ui::kBottomRight}) {
        const Vec2 point = rect.At(corner);
        // Measured along the span of the whole shape and not of this quad, so that the slices of a
        // box share one unbroken fade.
        const float along = InverseLerp(fill.span.min[axis], fill.span.max[axis], point[axis]);
        const Color color = Mix(fill.from, fill.to, along).Shaded(ink.brightness);
        vertices.push_back({point * ink.scale + ink.shift,
                            texels.At(corner),
                            {byte(color.r), byte(color.g), byte(color.b), byte(color.a * ink.opacity)}});
    }
}

}  // namespace halvex
