/*
 * Sends log messages and trace lines to their subscribers. `Log::Write` first passes the prefixed
 * text to `Trace`, which makes it printable, and then raises its own event with the text as it
 * came. The events are function statics, so they exist from their first use on.
 */
#include "engine/core/log.h"

#include <array>
#include <string>

#include "engine/core/contract.h"

namespace halvex {

Event<LogLevel, std::string_view>& Log::MessageReceived() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

void Log::Write(LogLevel level, std::string_view text) {
    ExpectMainThread("Log::Write");
    // Indexed by `LogLevel`, so the order must match the enum.
    constexpr std::array kPrefixes{"log ", "warning ", "error "};
    Trace::Write(std::string(kPrefixes[static_cast<int>(level)]).append(text));

    static bool raising = false;
    // A handler that logs, or whose error `Guarded` logs, comes back here. Its line is traced but
    // not raised, or it would recurse without end.
    if (raising) return;
    raising = true;
    MessageReceived().Raise(level, text);
    raising = false;
}

Event<std::string_view>& Trace::LineWritten() {
    static Event<std::string_view> event;
    return event;
}

std::string PrintableLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and fail the test for 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\t') {
            line += "\\t";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\0') {
            line += "\\0";
        } else {
            line += fmt::format("\\x{:02x}", byte);
        }
    }
    return line;
}

void Trace::Write(std::string_view line) {
    // The view that handlers get points into a temporary string, so one that keeps the line must
    // copy it.
    LineWritten().Raise(PrintableLine(line));
}

bool Trace::Matches(std::string_view pattern, std::string_view text) {
    std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    // The part before the first star must open the text and the part after the last must end it.
    // Those between are taken at their earliest match, which leaves the most text for the rest.
    // Matched text is cut off, so parts cannot overlap: "ab*b" does not fit "ab".
    if (!text.starts_with(pattern.substr(0, star))) return false;
    text.remove_prefix(star);
    pattern.remove_prefix(star + 1);
    while ((star = pattern.find('*')) != std::string_view::npos) {
        const std::size_t found = text.find(pattern.substr(0, star));
        if (found == std::string_view::npos) return false;
        text.remove_prefix(found + star);
        pattern.remove_prefix(star + 1);
    }
    return text.ends_with(pattern);
}

}  // namespace halvex
