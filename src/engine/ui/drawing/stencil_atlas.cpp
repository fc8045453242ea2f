/*
 * Makes coverage stencils and packs them into one single-channel texture. `Begin` has to run
 * before `Find`, as it binds the texture that `Add` uploads to. `Find` returns the remembered
 * rectangle of a key, or has `Add` place a new stencil on a shelf, a strip that fills from left to
 * right with the next strip below it. Stencils are not removed singly: a lack of room sets `full`,
 * and the next `Begin` then empties everything.
 */
#include "engine/ui/drawing/stencil_atlas.h"

#include <algorithm>

namespace halvex {
namespace {

constexpr int kShelfStep = 16;  ///< Stencils whose heights round up to the same multiple of this share shelves.

/// The stencil with its outermost pixels repeated all round, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> WithBorder(const Stencil& stencil) {
    std::vector<std::uint8_t> pixels;
    for (int y = -1; y <= stencil.size.y; ++y) {
        const auto row = stencil.coverage.begin() + std::clamp(y, 0, stencil.size.y - 1) * stencil.size.x;
        pixels.push_back(row[0]);
        pixels.insert(pixels.end(), row, row + stencil.size.x);
        pixels.push_back(row[stencil.size.x - 1]);
    }
    return pixels;
}

}  // namespace

Stencil Stencil::FromDistance(int side, float softness, const std::function<float(Vec2)>& distance) {
    Stencil stencil{{side, side}, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // An edge through a pixel's middle gives 0.5. With softness 1 the cover is full half a
            // pixel inside the edge, with softness 10 at a distance of -9.5.
            const float depth = (0.5f - distance(Vec2(x, y) + 0.5f)) / std::max(softness, 1.0f);
            stencil.coverage.push_back(
                static_cast<std::uint8_t>(std::lround(255 * (softness > 1 ? SmoothStep(depth) : Clamp01(depth)))));
        }
    }
    return stencil;
}

void StencilAtlas::Begin(int wantedSide) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (side == wantedSide && !full) return;
    side = wantedSide;
    full = false;
    entries.clear();
    shelves.clear();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Rect StencilAtlas::Find(const std::string& key, const std::function<Stencil()>& make) {
    const auto found = entries.find(key);
    // An empty result is remembered too, so such a key stays empty until `Begin` clears the
    // entries.
    return found != entries.end() ? found->second : entries[key] = Add(make());
}

Rect StencilAtlas::Add(const Stencil& stencil) {
    const glm::ivec2 room = stencil.size + 2;
    // Neither case sets `full`, since emptying the atlas would not make such a stencil fit.
    if (stencil.coverage.empty() || room.x > side) return {};

    // A stencil 20 high needs 22 with its border, which rounds up to a shelf of 32.
    const int height = (room.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && s.used + room.x <= side; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > side) {
            full = true;
            return {};
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }

    // The rows have no padding. GL's default alignment of 4 would misread rows whose width is not
    // a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->top, room.x, room.y, GL_RED, GL_UNSIGNED_BYTE,
                    WithBorder(stencil).data());
    const Vec2 corner(shelf->used + 1, shelf->top + 1);
    shelf->used += room.x;
    return {corner, corner + Vec2(stencil.size)};
}

}  // namespace halvex
