#include "engine/host/preferences.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/background_file.h"

namespace halvex {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Values = std::map<std::string, Preferences::Value, std::less<>>;

constexpr double kWriteInterval = 0.4;  ///< Seconds of real time; changes within it share a write.
constexpr double kRetryInterval = 1;

std::optional<Preferences::Value> ReadValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const double number = json.get<double>();
    if (json.is_number_float()) {
        if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return json.get<int>();
}

struct StoredFile {
    Values values;
    int count = 0;       ///< Values read, odd ones included.
    int unreadable = 0;  ///< Values of a type that the store does not hold, left out of `values`.
    bool cut = false;    ///< Whether the file breaks off, or is damaged, after those values: what follows is lost.
};

/// Whether the parser takes the number as it is written. It refuses the whole text for a number beyond the range of a
/// double, and rounds an integer beyond 64 bits to a float.
bool IsParsedAsWritten(std::string_view number) {
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const char* const end = number.data() + number.size();
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
        const auto result = number.front() == '-' ? std::from_chars(number.data(), end, signedValue)
                                                  : std::from_chars(number.data(), end, unsignedValue);
        return result.ec != std::errc::result_out_of_range;
    }
    return std::isfinite(std::strtod(std::string(number).c_str(), nullptr));
}

/// Puts a null in the place of each number that the parser would not take as it is written, so that it is left out
/// as any other odd value is, and costs neither the other values nor itself without a word.
std::string WithOddNumbersAsNull(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (text[at] == '-' || (text[at] >= '0' && text[at] <= '9')) {
            end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
            if (!IsParsedAsWritten(text.substr(at, end - at))) {
                result += "null";
                at = end;
                continue;
            }
        }
        result += text.substr(at, end - at);
        at = end;
    }
    return result;
}

/// Nothing when the file is missing, or does not begin as a JSON object.
std::optional<StoredFile> ReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    // The parser would take a zero byte for the end, and the next write would lose what follows it: it is damage.
    std::string_view text = bytes.view();
    const bool zero = text.find('\0') != std::string_view::npos;
    text = text.substr(0, text.find('\0'));

    // One odd value, written by hand or by another version, must not cost the player every other one, nor a cut
    // those before it.
    std::optional<StoredFile> stored;
    const auto keep = [&stored](const std::string& key, std::optional<Preferences::Value> value) {
        if (value) {
            stored->values.insert_or_assign(key, std::move(*value));
        } else {
            stored->values.erase(key);
            ++stored->unreadable;
        }
        ++stored->count;
    };
    // A number counts once what follows it shows that it lost no digits to a cut.
    std::optional<std::pair<std::string, std::optional<Preferences::Value>>> number;
    const auto keepNumber = [&keep, &number] {
        if (number) keep(number->first, std::move(number->second));
        number.reset();
    };
    std::string key;
    // The depth of the file's own object is 0, that of its keys and values 1.
    const auto read = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        if (depth == 0 && event == Event::object_start) stored.emplace();
        if (!stored) return true;
        if (depth == 0 && event == Event::object_end) keepNumber();
        if (depth != 1) return true;
        if (event == Event::key) {
            keepNumber();
            key = parsed.get<std::string>();
        } else if (event == Event::value && parsed.is_number()) {
            number.emplace(key, ReadValue(parsed));
        } else if (event == Event::value) {
            keep(key, ReadValue(parsed));
        } else if (event == Event::object_end || event == Event::array_end) {
            keep(key, std::nullopt);
        }
        return true;
    };
    const bool parsed = !Json::parse(WithOddNumbersAsNull(text), read, false).is_discarded();
    if (stored) stored->cut = !parsed || zero;
    return stored;
}

bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// What was lost of a file that was read in part, or nothing when none of it could be read.
std::string DamageOf(const StoredFile& stored) {
    std::string damage;
    if (stored.unreadable > 0) {
        damage = fmt::format("{} {} left out", stored.unreadable, stored.unreadable == 1 ? "value is" : "values are");
    }
    if (stored.cut && stored.count > 0) {
        damage += fmt::format("{}it is damaged after {} {}", damage.empty() ? "" : ", and ", stored.count,
                              stored.count == 1 ? "value" : "values");
    }
    return damage;
}

/// Tells whether the path is free for a new file. `damage` says what was lost, and is empty when none of the file
/// could be read.
bool SetAside(const fs::path& path, const std::string& damage) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; IsTaken(aside); ++number) aside = fmt::format("{}.unreadable-{}", path.string(), number);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Warning("{} cannot be read or set aside ({}); progress will not be saved.", path.string(),
                     error.message());
    } else if (!damage.empty()) {
        Log::Warning("{} cannot be read in full ({}); it is kept as {}, and the other values are used.", path.string(),
                     damage, aside.filename().string());
    } else {
        Log::Warning("{} cannot be read; it is kept as {}.", path.string(), aside.filename().string());
    }
    return !error;
}

template <class T>
T Read(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Preferences::Find(key));
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(const fs::path& file) {
    std::optional<StoredFile> stored = ReadFile(file);
    const bool whole = stored && stored->unreadable == 0 && !stored->cut;
    const std::string damage = stored ? DamageOf(*stored) : "";
    if (stored) values = std::move(stored->values);
    if (!whole && IsTaken(file) && !SetAside(file, damage)) return;
    writer = std::make_unique<BackgroundFile>(file);
    // What could be read goes back under the file's own name, beside the original that was set aside.
    changed = !whole && !values.empty();
}

Preferences::~Preferences() {
    Guarded(Save);
}

const Preferences::Value* Preferences::Find(std::string_view key) {
    const auto found = Get().values.find(key);
    return found == Get().values.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Read(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Read(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Get().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return Log::Error("The preference {} cannot be {}.", key, value);
    Get().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Get().Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    values[std::string(key)] = std::move(value);
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (Get().values.erase(std::string(key)) > 0) Get().changed = true;
}

void Preferences::DeleteAll() {
    Get().values.clear();
    Get().changed = true;
}

void Preferences::Save() {
    Preferences& self = Get();
    if (!self.writer) return;
    self.writer->Wait();
    self.CheckWrite();
    if (!self.changed) return;
    self.StartWrite();
    self.writer->Wait();
    self.CheckWrite();
}

void Preferences::Update() {
    if (!writer) return;
    CheckWrite();
    if (changed && !writer->IsBusy() && Time::RealNow() >= nextWrite) StartWrite();
}

void Preferences::StartWrite() {
    Json json = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    writer->Write(json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    changed = false;
    nextWrite = Time::RealNow() + kWriteInterval;
}

void Preferences::CheckWrite() {
    const std::optional<std::error_code> outcome = writer->TakeOutcome();
    if (!outcome) return;
    const bool failedBefore = std::exchange(failing, static_cast<bool>(*outcome));
    if (!failing) return;
    if (!failedBefore) Log::Warning("{} cannot be written: {}.", writer->path.string(), outcome->message());
    changed = true;
    nextWrite = Time::RealNow() + kRetryInterval;
}

}  // namespace halvex
