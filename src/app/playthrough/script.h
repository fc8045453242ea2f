#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvex {

inline constexpr std::array<std::string_view, 3> kStickAxes{"Horizontal", "Vertical", "Horizontal1"};

/// A script that cannot be read.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Verb {
    Wait,
    Tap,
    Key,
    KeyDown,
    KeyUp,
    Stick,
    Button,
    Look,
    GotoThing,
    GotoPlace,
    Hit,
    Background,
    Monkey,
    Expect,
    Forbid,
    PrintPref,
    PrintCount,
    PrintPosition,
    PrintText,
    PrintTimeScale,
    PrintHash,
    Screenshot,
};

/// One line of a script: its verb, at most one name, key or pattern, and its numbers.
struct Command {
    Verb verb = Verb::Wait;
    std::string text;
    std::vector<float> numbers;
    std::string origin;  ///< "line 3 (tap Play)", for errors.
};

using Script = std::vector<Command>;

/// Throws a `ScriptError` that names the first line that it cannot read.
Script ParseScript(std::string_view text);

}  // namespace halvex
