/*
 * Builds the settings from up to two JSON files, read one after the other into the same Config.
 * Each JSON value travels as a Setting, which carries its path of keys; ForEach walks an object,
 * and the reading functions pick a field by key and check the value before storing it. A key that
 * a file leaves out keeps what was there before, so the second file needs to hold only its
 * differences. A wrong type, a number out of range or an unknown key throws at once, and Merge
 * puts the file's name in front of the reason.
 */
#include "services/config.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/host/installation.h"

namespace halvex {
namespace {

using Json = nlohmann::json;

constexpr int kLongestLatency = 3600;  ///< Seconds.

/// A value of the file, with the path of keys that leads to it.
struct Setting {
    // This and `key` refer into the parsed document, so a Setting must not outlive it.
    const Json& value;
    std::string path;
    std::string_view key;

    void Require(bool condition, std::string_view reason) const {
        // Quoted as JSON, which keeps a key with a line break on one line.
        if (!condition) throw std::runtime_error(fmt::format("{} {}", Json(path).dump(), reason));
    }
    void RejectKey() const { Require(false, "is not a setting"); }

    // A path grows by one key at each level: ads, then ads.units, then ads.units.banner. The
    // document itself has an empty path, so its members start without a dot.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        Require(value.is_object(), "must be an object");
        for (auto member = value.begin(); member != value.end(); ++member) {
            visit(Setting{*member, path.empty() ? member.key() : path + "." + member.key(), member.key()});
        }
    }

    void Read(bool& target) const {
        Require(value.is_boolean(), "must be true or false");
        target = value.get<bool>();
    }
    void Read(std::string& target) const {
        Require(value.is_string(), "must be a text");
        target = value.get<std::string>();
    }
    // The parser gives an unsigned number only for plain digits, so -1 and 2.0 are refused. The
    // range is checked before the conversion, since a larger value would not fit an int.
    void Read(int& target) const {
        Require(value.is_number_unsigned() && IsWithin(std::numeric_limits<int>::max()),
                "must be a whole number from 0 to 2147483647");
        target = value.get<int>();
    }
    void Read(float& target, int most) const {
        Require(value.is_number() && IsWithin(most), fmt::format("must be a number from 0 to {}", most));
        target = value.get<float>();
    }
    // Null empties the target, so the user's file can take back a value that the shipped one sets.
    // The limits are passed on to the Read for the type inside.
    template <class T, class... Limits>
    void Read(std::optional<T>& target, Limits... limits) const {
        target.reset();
        if (!value.is_null()) Read(target.emplace(), limits...);
    }

    // Both ends are allowed. A double holds every int exactly, so the bound 2147483647 is compared
    // without rounding.
    bool IsWithin(double most) const { return value.get<double>() >= 0 && value.get<double>() <= most; }
};

// Each match returns, so RejectKey is reached only by a key that nothing claimed, and a misspelt
// one stops the load instead of being ignored.
void ReadUnit(const Setting& setting, Config::Ads::Units& units) {
    if (setting.key == "banner") return setting.Read(units.banner);
    if (setting.key == "mrec") return setting.Read(units.mrec);
    if (setting.key == "interstitial") return setting.Read(units.interstitial);
    if (setting.key == "rewarded") return setting.Read(units.rewarded);
    if (setting.key == "appOpen") return setting.Read(units.appOpen);
    setting.RejectKey();
}

void ReadAds(const Setting& setting, Config::Ads& ads) {
    if (setting.key == "fill") return setting.Read(ads.fill);
    if (setting.key == "display") return setting.Read(ads.display);
    if (setting.key == "latency") return setting.Read(ads.latency, kLongestLatency);
    if (setting.key == "sdkKey") return setting.Read(ads.sdkKey);
    if (setting.key == "units") return setting.ForEach([&](const Setting& unit) { ReadUnit(unit, ads.units); });
    setting.RejectKey();
}

void ReadAnalytics(const Setting& setting, Config::Analytics& analytics) {
    if (setting.key == "available") return setting.Read(analytics.available);
    setting.RejectKey();
}

void ReadRemoteStatus(const Setting& setting, RemoteAnswer& status) {
    // In the order of RemoteAnswer, since the position becomes the enum value: throttled is at 2,
    // which is Throttled. A value that is not a text equals none of the names and is refused too.
    constexpr std::array kNames{"success", "error", "throttled", "pending"};
    const auto name = std::ranges::find_if(kNames, [&](const char* text) { return setting.value == text; });
    setting.Require(name != kNames.end(), "must be success, error, throttled or pending");
    status = static_cast<RemoteAnswer>(name - kNames.begin());
}

// Keeps every value as text: 3 is stored as "3" and true as "true", while a text loses its JSON
// quotes. Null is refused, so the user's file can replace or add a value but not remove one.
void ReadRemoteValue(const Setting& setting, RemoteValues& values) {
    const Json& value = setting.value;
    setting.Require(value.is_string() || value.is_number() || value.is_boolean(), "must be a number, boolean or text");
    values[std::string(setting.key)] = {value.is_string() ? value.get<std::string>() : value.dump()};
}

void ReadRemote(const Setting& setting, Config::Remote& remote) {
    if (setting.key == "status") return ReadRemoteStatus(setting, remote.status);
    if (setting.key == "values")
        return setting.ForEach([&](const Setting& one) { ReadRemoteValue(one, remote.values); });
    setting.RejectKey();
}

void ReadDevice(const Setting& setting, DeviceOverrides& device) {
    if (setting.key == "os") return setting.Read(device.os);
    if (setting.key == "model") return setting.Read(device.model);
    if (setting.key == "memory") return setting.Read(device.memory);
    if (setting.key == "graphicsMemory") return setting.Read(device.graphicsMemory);
    if (setting.key == "battery") return setting.Read(device.battery, 1);
    if (setting.key == "online") return setting.Read(device.online);
    setting.RejectKey();
}

void ReadSection(const Setting& section, Config& config) {
    const auto readEach = [&section](auto read, auto& target) {
        section.ForEach([&](const Setting& setting) { read(setting, target); });
    };
    if (section.key == "ads") return readEach(ReadAds, config.ads);
    if (section.key == "analytics") return readEach(ReadAnalytics, config.analytics);
    if (section.key == "remote") return readEach(ReadRemote, config.remote);
    if (section.key == "device") return readEach(ReadDevice, config.device);
    if (section.key == "attributionKey") return section.Read(config.attributionKey);
    if (section.key == "privacyPolicy") return section.Read(config.privacyPolicyUrl);
    section.RejectKey();
}

Json Parse(const std::filesystem::path& file) {
    // A folder can open as a stream without an error on some platforms, so it is ruled out first.
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("it is not a file");
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(std::strerror(errno));
    try {
        return Json::parse(stream);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("it is not valid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("it holds a number that is too large");
    }
}

void Merge(const std::filesystem::path& file, Config& config) {
    try {
        const Json document = Parse(file);
        if (!document.is_object()) throw std::runtime_error("it must hold a JSON object");
        Setting{document}.ForEach([&config](const Setting& section) { ReadSection(section, config); });
    } catch (const std::exception& error) {
        // A latency of 5000 ends, after the folder, as: config.json: "ads.latency" must be a
        // number from 0 to 3600.
        throw std::runtime_error(fmt::format("{}: {}.", file.string(), error.what()));
    }
}

/// An address without a scheme names a file that ships with the game.
std::string ToUrl(const std::string& address) {
    if (address.empty() || address.find("://") != std::string::npos) return address;
    std::string url = "file://";
    for (const unsigned char letter : (Installation::DataFolder() / address).string()) {
        // Other bytes are escaped one by one, a space as %20. A # or ? in a file name would
        // otherwise end the path of the address.
        const bool plain = std::isalnum(letter) || std::strchr("/-._~", letter);
        url += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return url;
}

}  // namespace

// The shipped file has to be there, or Merge throws; only the user's may be missing.
Config LoadConfig(const std::filesystem::path& userFolder) {
    Config config;
    Merge(Installation::DataFolder() / "config.json", config);
    std::error_code absent;
    if (const auto own = userFolder / "config.json"; std::filesystem::exists(own, absent)) Merge(own, config);
    // Done after both merges, so that the address is resolved once, whichever file it came from.
    config.privacyPolicyUrl = ToUrl(config.privacyPolicyUrl);
    return config;
}

}  // namespace halvex
