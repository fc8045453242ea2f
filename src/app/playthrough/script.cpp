#include "app/playthrough/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "engine/input/key.h"

namespace halvex {
namespace {

/// In a form, NAME is any word, KEY the name of a key, AXIS that of a stick's axis, N a number, S a number from 0 up
/// and REST the rest of the line.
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
    {Verb::Button, "button NAME N"},
    {Verb::Look, "look N N"},
    {Verb::GotoPlace, "goto N N N"},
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

std::optional<float> ReadNumber(std::string_view word) {
    float number = 0;
    const auto result = std::from_chars(word.begin(), word.end(), number);
    if (result.ec != std::errc() || result.ptr != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool IsText(std::string_view wanted) {
    return wanted == "NAME" || wanted == "REST" || wanted == "KEY" || wanted == "AXIS";
}

bool Fits(std::string_view wanted, std::string_view text) {
    if (wanted == "KEY") return KeyNamed(text).has_value();
    return wanted != "AXIS" || std::ranges::find(kStickAxes, text) != kStickAxes.end();
}

std::optional<Command> ReadAs(Verb verb, std::string_view form, std::string_view line) {
    Command command{verb};
    while (!form.empty()) {
        if (line.empty()) return std::nullopt;
        const std::string_view wanted = TakeWord(form);
        const std::string_view word = wanted == "REST" ? std::exchange(line, "") : TakeWord(line);
        if (wanted == "N" || wanted == "S") {
            const std::optional<float> number = ReadNumber(word);
            if (!number || (wanted == "S" && *number < 0)) return std::nullopt;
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
    const std::string origin = fmt::format("line {} ({})", number, line);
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
