#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "services/analytics.h"

namespace halvex {

/// analytics.jsonl: a line for each event that reached a stand-in. When it is full it becomes analytics.old.jsonl, in
/// place of the one before. Each line is there whole or not at all, also after a full disk or a crash.
class EventJournal {
public:
    static constexpr std::uintmax_t kFullSize = 512 << 10;  ///< Bytes.

    explicit EventJournal(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// A file that cannot be written loses the line, with one warning for each run of failures.
    void Write(std::string_view service, std::string_view event, const std::vector<EventParameter>& parameters = {});

private:
    bool Append(const std::string& line) const;

    std::filesystem::path folder;
    bool failing = false;
};

}  // namespace halvex
