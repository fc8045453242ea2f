#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/system.h"

namespace halvex {

class BackgroundFile;

/// The player's stored values by key. A key that is missing, or holds another type, reads as the default. Changes reach
/// the file within a second, without stalling a frame.
class Preferences : public System<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    /// A file that cannot be read is set aside, with a warning. Those of its values that can be read are used, and
    /// written anew.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// Stored as the integer 1 or 0; any integer but 0 reads as true.
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) != 0; }
    /// Null when the key is not stored.
    static const Value* Find(std::string_view key);
    static bool HasKey(std::string_view key) { return Find(key) != nullptr; }

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Returns when the values are on the disk, or have failed to get there.
    static void Save();

    /// Once a frame: starts a write that is due, and reports one that failed.
    void Update();

private:
    void Set(std::string_view key, Value value);
    void StartWrite();
    void CheckWrite();

    std::map<std::string, Value, std::less<>> values;
    std::unique_ptr<BackgroundFile> writer;  ///< Null when writing would destroy a file that could not be set aside.
    double nextWrite = 0;                    ///< Real time before which no write starts by itself.
    bool changed = false;
    bool failing = false;
};

}  // namespace halvex
