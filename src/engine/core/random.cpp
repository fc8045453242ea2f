/*
 * Derives every value from Next, so a stream's results depend on its seed and on the order of
 * calls.
 */
#include "engine/core/random.h"

namespace halvex {

RandomStream::RandomStream(std::uint64_t seed) : state(seed) {}

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since high - low can overflow an int. For 0 to 10, a draw of 0x80000000 gives
    // 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomStream::Range(float low, float high) {
    // A float holds 24 bits exactly; the largest draw gives 1, so high can be reached.
    constexpr float kLargest = (1 << 24) - 1;
    const float value = Lerp(low, high, static_cast<float>(Next() >> 8) / kLargest);
    return low < high ? glm::min(value, high) : value;
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace halvex
