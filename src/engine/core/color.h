/*
 * A plain colour value with constexpr helpers that return new colours and leave their operands
 * alone. Nothing here clamps, so results can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace halvex {

/// A colour as it appears on screen, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts one byte down and scales it, so 0xff8000 gives 1, about 0.502 and 0. Bits above
        // the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Blends alpha like the other channels. A fraction outside 0 to 1 extrapolates.
constexpr Color Mix(const Color& from, const Color& to, float fraction) {
    const auto mix = [fraction](float x, float y) { return x + (y - x) * fraction; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace halvex
