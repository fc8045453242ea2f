#pragma once

#include <array>
#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace halvex {

/// 0 to 255 a channel.
inline Vec3 Bytes(const Color& color) {
    return Vec3(color.r, color.g, color.b) * 255.0f;
}

/// Of the frame last drawn, from its bottom left, 0 to 255 a channel.
inline Vec3 PixelAt(const glm::ivec2& place) {
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return {pixel[0], pixel[1], pixel[2]};
}

}  // namespace halvex
