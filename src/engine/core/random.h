#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace halvex {

/// Random numbers that are the same for a seed on every machine. Never draw twice among the arguments of one call:
/// their order is the compiler's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// From `low` to below `high`; `low` when that range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }
    Vec3 InsideUnitSphere();

    /// One element of a container that is not empty.
    template <class Container>
    const auto& Pick(const Container& items) {
        return std::data(items)[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint64_t state = 0;
};

/// The game's stream, seeded when the engine starts. What is only seen or heard keeps a stream of its own, so that the
/// game is the same with and without a window.
RandomStream& Random();

}  // namespace halvex
