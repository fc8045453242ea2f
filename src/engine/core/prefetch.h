#pragma once

#include <cstddef>

namespace halvex {

/// Has something that is about to be read fetched meanwhile. A crowd's time goes on waiting for memory.
template <class T>
void Prefetch(const T& thing) {
    constexpr std::size_t kCacheLine = 64;
    // A pointer is fetched as itself: the field that holds it is read before it is followed, a stage later.
    for (std::size_t at = 0; at < sizeof thing; at += kCacheLine) {  // NOLINT(bugprone-sizeof-expression)
        __builtin_prefetch(reinterpret_cast<const char*>(&thing) + at);
    }
}

}  // namespace halvex
