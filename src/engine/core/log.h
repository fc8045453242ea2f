#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace halvex {

enum class LogLevel { Info, Warning, Error };

/// The game's log. Main thread only.
namespace Log {

/// Raised for every line, except those that its own handlers write.
Event<LogLevel, std::string_view>& MessageReceived();

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// The text as one printable line, for a message that shows what came from outside: a line break reads "\n", a tab
/// "\t", a carriage return "\r", a zero byte "\0" and any other control character "\x1b" and the like. Other
/// bytes, those of UTF-8 included, stay as they are.
std::string PrintableLine(std::string_view text);

/// What happens in a run, a line at a time: "scene MainMenu", "ad show banner", "error ...". Every log line is in it.
/// Playthroughs print it and tests read it. Each line is a printable one.
namespace Trace {

Event<std::string_view>& LineWritten();

void Write(std::string_view line);

/// Whether the whole text fits the pattern, in which `*` stands for anything.
bool Matches(std::string_view pattern, std::string_view text);

}  // namespace Trace

}  // namespace halvex
