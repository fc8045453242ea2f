#include "services/local/event_journal.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace halvex {
namespace {

constexpr std::string_view kFileName = "analytics.jsonl";

}  // namespace

void EventJournal::Write(std::string_view service, std::string_view event,
                         const std::vector<EventParameter>& parameters) {
    using Json = nlohmann::ordered_json;
    Json record{{"time", std::round(Time::Date() * 100) / 100}, {"service", service}, {"event", event}};
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    }

    const bool written = Append(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    if (!written && !failing) Log::Warning("{} cannot be written.", (folder / kFileName).string());
    failing = !written;
}

bool EventJournal::Append(const std::string& line) const {
    const std::filesystem::path file = folder / kFileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > kFullSize) {
        std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
        if (error) return false;
    }
    std::ofstream stream(file, std::ios::app);
    return static_cast<bool>(stream << line << std::flush);
}

}  // namespace halvex
