#include "app/playthrough/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "content/city/sites.h"
#include "engine/core/log.h"
#include "engine/input/key.h"
#include "gameplay/vehicles/tank.h"
#include "kits/character/character_controls.h"
#include "kits/driving/driver_input.h"

namespace halvex {
namespace {

/// What the touch buttons of the huds hold down. A name that nothing reads would hold nothing, without a word.
constexpr std::array<std::string_view, 8> kTouchButtons{
    vehicle_controls::kGas,     vehicle_controls::kBrake,  vehicle_controls::kHandbrake, vehicle_controls::kAscend,
    vehicle_controls::kDescend, character_controls::kFire, character_controls::kJump,    Tank::kShootButton,
};

/// Metres beyond the walls round the world that `goto` still reaches, so that a script can try what lies against them
/// or drop the player from below the ground. Further out there is nothing, so a place there is a slip in the script.
constexpr float kGotoMargin = 50;

/// The numbers from `min` to `max`, both included, or only the whole ones among them.
struct Range {
    float min;
    float max;
    bool whole = false;
};

/// The numbers that a form may take.
constexpr struct {
    std::string_view name;
    Range range;
} kNumbers[] = {
    {"N", {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}},
    {"S", {0, std::numeric_limits<float>::max()}},
    {"BIT", {0, 1, true}},
    {"X", {sites::kWorld.minX - kGotoMargin, sites::kWorld.maxX + kGotoMargin}},
    {"Y", {sites::kHarbourFloor - kGotoMargin, sites::kCeiling + kGotoMargin}},
    {"Z", {sites::kWorld.minZ - kGotoMargin, sites::kWorld.maxZ + kGotoMargin}},
};

/// In a form, NAME is any word, KEY the name of a key, AXIS that of a stick's axis, BUTTON that of a touch button and
/// REST the rest of the line. The numbers are those of `kNumbers`: N is any, S from 0 up, BIT 0 or 1, and X, Y and Z
/// a place in the world.
constexpr struct {
    Verb verb;
    std::string_view form;
} kForms[] = {
    {Verb::Wait, "wait S"},
    {Verb::Tap, "tap REST"},
    {Verb::Key, "key KEY"},
    {Verb::Key, "key KEY S"},
    {Verb::KeyDown, "keydown KEY"},
    {Verb::KeyUp, "keyup KEY"},
    {Verb::Stick, "stick AXIS N"},
    {Verb::Button, "button BUTTON BIT"},
    {Verb::Look, "look N N"},
    {Verb::GotoPlace, "goto X Y Z"},
    {Verb::GotoThing, "goto NAME"},
    {Verb::Hit, "hit NAME N"},
    {Verb::Background, "background S"},
    {Verb::Monkey, "monkey S"},
    {Verb::Expect, "expect REST"},
    {Verb::Forbid, "forbid REST"},
    {Verb::PrintPref, "print pref REST"},
    {Verb::PrintCount, "print count REST"},
    {Verb::PrintPosition, "print position REST"},
    {Verb::PrintText, "print text REST"},
    {Verb::PrintTimeScale, "print timescale"},
    {Verb::PrintHash, "print hash"},
    {Verb::Screenshot, "screenshot REST"},
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Takes the first word off the text.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trimmed(text.substr(word.size()));
    return word;
}

const Range* RangeOf(std::string_view wanted) {
    for (const auto& each : kNumbers) {
        if (each.name == wanted) return &each.range;
    }
    return nullptr;
}

/// Infinity and NaN are outside every range.
std::optional<float> ReadNumber(std::string_view word, const Range& range) {
    float number = 0;
    const char* const end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !(number >= range.min && number <= range.max) ||
        (range.whole && number != std::trunc(number))) {
        return std::nullopt;
    }
    return number;
}

bool IsText(std::string_view wanted) {
    return wanted == "NAME" || wanted == "REST" || wanted == "KEY" || wanted == "AXIS" || wanted == "BUTTON";
}

bool Fits(std::string_view wanted, std::string_view text) {
    if (wanted == "KEY") return KeyNamed(text).has_value();
    if (wanted == "AXIS") return std::ranges::find(kStickAxes, text) != kStickAxes.end();
    return wanted != "BUTTON" || std::ranges::find(kTouchButtons, text) != kTouchButtons.end();
}

std::optional<Command> ReadAs(Verb verb, std::string_view form, std::string_view line) {
    Command command{verb};
    while (!form.empty()) {
        if (line.empty()) return std::nullopt;
        const std::string_view wanted = TakeWord(form);
        const std::string_view word = wanted == "REST" ? std::exchange(line, "") : TakeWord(line);
        if (const Range* range = RangeOf(wanted)) {
            const std::optional<float> number = ReadNumber(word, *range);
            if (!number) return std::nullopt;
            command.numbers.push_back(*number);
        } else if (IsText(wanted)) {
            if (!Fits(wanted, word)) return std::nullopt;
            command.text = word;
        } else if (wanted != word) {
            return std::nullopt;
        }
    }
    if (!line.empty()) return std::nullopt;
    return command;
}

Command ReadLine(std::string_view line, int number) {
    // Printable, since errors show it: a zero byte would end the message there, and a control character garble it.
    const std::string origin = fmt::format("line {} ({})", number, PrintableLine(line));
    for (const auto& each : kForms) {
        if (std::optional<Command> command = ReadAs(each.verb, each.form, line)) {
            command->origin = origin;
            return *command;
        }
    }
    throw ScriptError(origin + ": unknown command, or wrong arguments");
}

}  // namespace

Script ParseScript(std::string_view text) {
    Script script;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string_view line = Trimmed(raw);
        if (!line.empty() && line.front() != '#') script.push_back(ReadLine(line, number));
    }
    return script;
}

}  // namespace halvex
