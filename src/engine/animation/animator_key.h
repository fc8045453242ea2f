#pragma once

#include <cstdint>
#include <string_view>

namespace halvex {

inline constexpr int kMaxAnimatorValues = 10;
inline constexpr int kMaxAnimatorTriggers = 32;
inline constexpr int kMaxAnimatorLayers = 2;

/// The hashed name of an animator's parameter or state. Any text converts to it; keep the ones that are used every
/// frame in a `constexpr` constant.
struct AnimatorKey {
    std::uint32_t hash = 0;

    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    constexpr AnimatorKey(std::string_view name) : hash(2166136261u) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }

    constexpr explicit operator bool() const { return hash != 0; }
    constexpr bool operator==(const AnimatorKey&) const = default;
};

}  // namespace halvex
