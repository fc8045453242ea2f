/*
 * Turns a written key name into a `Key`. Single letters and digits are computed from the order of
 * the enum, and the rest are looked up in a small table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>

namespace halvex {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"space", Key::Space},         {"enter", Key::Enter}, {"escape", Key::Escape},   {"tab", Key::Tab},
    {"backspace", Key::Backspace}, {"shift", Key::Shift}, {"control", Key::Control}, {"up", Key::Up},
    {"down", Key::Down},           {"left", Key::Left},   {"right", Key::Right},     {"mousefire", Key::MouseFire},
};

char Lower(char letter) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const char symbol = Lower(name.front());
        // Needs A to Z to stay consecutive in `Key`: "c" or "C" gives `Key::A` + 2.
        if (symbol >= 'a' && symbol <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + symbol - 'a');
        if (symbol >= '0' && symbol <= '9') return DigitKey(symbol - '0');
    }
    for (const NamedKey& named : kNamedKeys) {
        // Only the argument goes through `Lower`, so the table's names must be in lower case.
        if (std::ranges::equal(name, named.name, {}, Lower)) return named.key;
    }
    return std::nullopt;
}

}  // namespace halvex
