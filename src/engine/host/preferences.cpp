#include "engine/host/preferences.h"

#include <cmath>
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
    int unreadable = 0;  ///< Values of a type that the store does not hold, left out of `values`.
};

/// Nothing when the file is missing, or is not a whole JSON object.
std::optional<StoredFile> ReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    // The parser would take a zero byte for the end, and the next write would lose what follows it.
    if (text.view().find('\0') != std::string_view::npos) return std::nullopt;
    const Json json = Json::parse(text.view(), nullptr, false);
    if (!json.is_object()) return std::nullopt;

    // One odd value, written by hand or by another version, must not cost the player every other one.
    StoredFile stored;
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (std::optional<Preferences::Value> value = ReadValue(entry.value())) {
            stored.values.emplace(entry.key(), std::move(*value));
        } else {
            ++stored.unreadable;
        }
    }
    return stored;
}

bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Tells whether the path is free for a new file. `unreadable` is the number of values that could not be read, or 0
/// when none of the file could.
bool SetAside(const fs::path& path, int unreadable) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; IsTaken(aside); ++number) aside = fmt::format("{}.unreadable-{}", path.string(), number);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Warning("{} cannot be read or set aside ({}); progress will not be saved.", path.string(),
                     error.message());
    } else if (unreadable > 0) {
        Log::Warning("{} cannot be read in full ({} {} left out); it is kept as {}, and the other values are used.",
                     path.string(), unreadable, unreadable == 1 ? "value is" : "values are", aside.filename().string());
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
    const bool whole = stored && stored->unreadable == 0;
    if (stored) values = std::move(stored->values);
    if (!whole && IsTaken(file) && !SetAside(file, stored ? stored->unreadable : 0)) return;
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
