#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace halvex {

/// Keys by their place on the keyboard, named as on a US layout.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Shift, Control, Up, Down, Left, Right,
    MouseFire,  ///< The left mouse button while the mouse looks around. At other times that button is a finger.
    Count,
};
// clang-format on

/// The key for a digit from 0 to 9.
constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

/// "W", "3", "Space", "Shift", "Up"..., in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace halvex
