#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/drawing/fonts.h"
#include "engine/ui/drawing/text_layout.h"
#include "engine/ui/image.h"

namespace halvex {

struct UiVertex {
    Vec2 position{0, 0};  ///< Pixels from the top left.
    Vec2 texel{0, 0};
    std::array<std::uint8_t, 4> color{};
};

/// What an element's ancestors do to its look.
struct Ink {
    float opacity = 1;
    float brightness = 1;
    float scale = 1;
    Vec2 shift{0, 0};  ///< Pixels, added after scaling.

    void ScaleAbout(Vec2 point, float factor) {
        shift += point * (scale * (1 - factor));
        scale *= factor;
    }
};

/// Turns images and texts into coloured triangles that are cut out by stencils of the atlas. Rectangles are in pixels.
class Painter {
public:
    Painter(StencilAtlas& atlas, Fonts& fonts, float pixelsPerUnit, std::vector<UiVertex>& vertices)
        : atlas(atlas), fonts(fonts), pixelsPerUnit(pixelsPerUnit), vertices(vertices) {}

    Ink ink;

    void Paint(const Rect& rect, const Image& image);
    void Paint(const Rect& rect, std::string_view text, const TextStyle& style);

private:
    /// A colour for each point.
    struct Fill {
        Color from;
        Color to = from;
        Rect span;
        bool sideways = false;
    };

    void PaintSprite(const Rect& rect, const Sprite& sprite, const Fill& fill, Color shadow);
    /// `radius`, `outline` and `blur` are in pixels.
    void PaintBox(const Rect& rect, float radius, float outline, float blur, const Fill& fill);
    void PaintRun(const TextRun& run, int size, Vec2 lineStart, Color shadow);
    void AddQuad(const Rect& rect, const Rect& texels, const Fill& fill);

    StencilAtlas& atlas;
    Fonts& fonts;
    const float pixelsPerUnit;
    std::vector<UiVertex>& vertices;
};

}  // namespace halvex
