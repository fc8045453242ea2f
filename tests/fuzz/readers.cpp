#include "fuzz/readers.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "ads/device/device_settings_json.h"
#include "engine/core/clock.h"
#include "engine/host/preferences.h"
#include "engine/host/temporary_folder.h"
#include "services/config.h"

namespace halvex::fuzz {
namespace {

namespace fs = std::filesystem;

std::string_view TextOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// One folder for the whole run: a fuzzer calls a reader many thousand times a second.
const TemporaryFolder& Scratch() {
    static const TemporaryFolder folder;
    return folder;
}

void Empty(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

std::string ReadPreferences(std::span<const std::uint8_t> bytes) {
    const fs::path folder = Scratch().path;
    Empty(folder);
    const fs::path file = folder / "preferences.json";
    std::ofstream(file, std::ios::binary) << TextOf(bytes);

    const Clock clock(MakeSimulatedTime());
    {
        const Preferences preferences(file);
        // Whatever was read must be readable again through every getter.
        Preferences::GetInt("Cash");
        Preferences::GetFloat("Cash");
        Preferences::GetString("Cash");
    }
    // The bytes are still there, under one name: a file that was read whole is not written again, and one that was
    // not is set aside before what could be read of it is written in its place.
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder)) copies += Contents(entry.path()) == TextOf(bytes);
    if (copies != 1) return "the file was lost or rewritten although nothing changed";
    if (fs::exists(file) && Contents(file) != TextOf(bytes)) {
        const Preferences again(file);
        if (fs::exists(file.string() + ".unreadable-2")) return "what was read cannot be read again";
    }
    return "";
}

std::string ReadConfig(std::span<const std::uint8_t> bytes) {
    const fs::path folder = Scratch().path;
    Empty(folder);
    std::ofstream(folder / "config.json", std::ios::binary) << TextOf(bytes);
    try {
        LoadConfig(folder);
    } catch (const std::runtime_error& error) {
        const std::string_view message = error.what();
        if (message.find('\n') != std::string_view::npos) return "the refusal takes more than one line";
        if (message.find("config.json") == std::string_view::npos) return "the refusal does not name the file";
    }
    return "";
}

std::string ReadDeviceSettings(std::span<const std::uint8_t> bytes) {
    const std::string_view text = TextOf(bytes);
    DeviceSettings settings;
    try {
        if (halvex::ReadDeviceSettings(text, settings)) {
            // A record that was read can be written and read back to the same.
            DeviceSettings again;
            if (!halvex::ReadDeviceSettings(ToJson(settings), again) || ToJson(again) != ToJson(settings)) {
                return "the settings read do not survive being written";
            }
        }
    } catch (const std::runtime_error&) {
        // An unknown platform or version, which the caller is meant to meet.
    }
    halvex::ReadLowEndDevices(text);
    return "";
}

}  // namespace halvex::fuzz
