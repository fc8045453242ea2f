/*
 * Packs a set of layers into 32 bits, one for each layer, so that a union or a lookup is a single
 * bit operation.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace halvex {

inline constexpr int kLayerCount = 32;

/// A set of layers: `LayerMask{kGround, kBuilding}`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // Layers run from 0 to 31, as a shift by 32 is undefined. `{0, 3}` gives 1 | 8 = 9.
        for (const int layer : layers) bits |= 1u << layer;
    }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers = LayerMask::FromBits(~0u);

}  // namespace halvex
