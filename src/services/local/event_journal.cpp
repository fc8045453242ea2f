#include "services/local/event_journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <string_view>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace halvex {
namespace {

constexpr std::string_view kFileName = "analytics.jsonl";

bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Takes back what follows the file's last line break: a line that a crash cut off, or that a full disk cut off and
/// that could not be taken back then. Returns the size that is left, or -1.
off_t CutAfterLastLine(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0) return -1;
    off_t end = status.st_size;
    char last = '\n';
    if (end > 0 && pread(file, &last, 1, end - 1) != 1) return -1;
    if (last == '\n') return end;

    std::array<char, 4096> tail{};
    while (end > 0) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(tail.size()));
        if (pread(file, tail.data(), static_cast<std::size_t>(end - start), start) != end - start) return -1;
        const std::string_view text(tail.data(), static_cast<std::size_t>(end - start));
        if (const std::size_t lineEnd = text.rfind('\n'); lineEnd != std::string_view::npos) {
            end = start + static_cast<off_t>(lineEnd) + 1;
            break;
        }
        end = start;
    }
    return ftruncate(file, end) == 0 ? end : -1;
}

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
    // The mode is left to the umask, as for every new file of the user.
    const auto open = [&file] { return ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666); };
    int journal = open();
    off_t whole = journal < 0 ? -1 : CutAfterLastLine(journal);
    if (whole >= 0 && static_cast<std::uintmax_t>(whole) + line.size() > kFullSize) {
        close(journal);
        std::error_code error;
        std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
        journal = error ? -1 : open();
        whole = journal < 0 ? -1 : 0;
    }
    const bool written = whole >= 0 && WriteAll(journal, line);
    // A line that the disk had no room for is taken back whole, so that the next one does not start inside it.
    if (!written && whole >= 0) static_cast<void>(ftruncate(journal, whole));
    if (journal >= 0) close(journal);
    return written;
}

}  // namespace halvex
