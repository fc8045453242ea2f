/*
 * Converts the device settings and the list of low-end models to JSON text and back. A Fields
 * overload names the keys of each record, and the recursive Write and Read walk it, choosing by
 * type how to treat lists, records and plain values. The settings travel through
 * DeviceSettingsJson, which holds platform and versions as text; ParseMember turns that text back
 * into enumerators. A document of the wrong shape yields no record, while an unknown platform or
 * version throws.
 */
#include "ads/device/device_settings_json.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace halvex {
namespace {

constexpr int kDeepestNesting = 32;

// The name tables are indexed by the enumerator's value, so their order must follow the enums:
// AndroidOS::Android_8_1 has the value 7 and finds its name at index 7.
constexpr std::array<std::string_view, 2> kPlatformNames{"Android", "Ios"};
constexpr std::array<std::string_view, 12> kAndroidNames{
    "Any",         "Android_5_0", "Android_5_1", "Android_6_0", "Android_7_0", "Android_7_1",
    "Android_8_0", "Android_8_1", "Android_9_0", "Android_10",  "Android_11",  "Android_12",
};
constexpr std::array<std::string_view, 7> kIosNames{"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16"};

struct DeviceJson {
    std::string os;
    DeviceHardwareSettings deviceHardware;
    // An entry without this key reads as 20, even if its deviceHardware says 50, because
    // ReadEntries copies this field over the nested one.
    int threshold_BatteryLevel = 20;  ///< Replaces the one in `deviceHardware` when read.
};

struct DeviceSettingsJson {
    std::string platform;
    std::vector<DeviceJson> androidSettings;
    std::vector<DeviceJson> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;
};

// Each record lists its keys once, for both the reader and the writer.

void Fields(DeviceLowMemorySettings& record, auto field) {
    // The calls fix the order of the keys in the output, since ordered_json keeps insertion order.
    // A member without a call is neither written nor read.
    field("lowEndDevice", record.lowEndDevice);
    field("limitAds", record.limitAds);
}

void Fields(DeviceHardwareSettings& record, auto field) {
    field("threshold_SystemMemory", record.threshold_SystemMemory);
    field("onLowMemorySettings", record.onLowMemorySettings);
    field("threshold_GraphicsMemory", record.threshold_GraphicsMemory);
    field("onlowGraphicsMemorySettings", record.onlowGraphicsMemorySettings);
    field("threshold_BatteryLevel", record.threshold_BatteryLevel);
    field("onLowBatterySettings", record.onLowBatterySettings);
}

void Fields(DeviceJson& record, auto field) {
    field("os", record.os);
    field("deviceHardware", record.deviceHardware);
    field("threshold_BatteryLevel", record.threshold_BatteryLevel);
}

void Fields(AdsControl& record, auto field) {
    field("AdDelay", record.AdDelay);
    field("firstAppOpenAdSession", record.firstAppOpenAdSession);
    field("showAppOpenAfterEveryAd", record.showAppOpenAfterEveryAd);
    field("banner", record.banner);
    field("adaptiveBanner", record.adaptiveBanner);
    field("native", record.native);
    field("staticAd", record.staticAd);
    field("interstitialAd", record.interstitialAd);
    field("RewardedAd", record.RewardedAd);
    field("RewardedInterstitialAd", record.RewardedInterstitialAd);
    field("MediationAppOpenAd", record.MediationAppOpenAd);
    field("SecondNetworkAppOpenAd", record.SecondNetworkAppOpenAd);
}

void Fields(DeviceSettingsJson& record, auto field) {
    field("platform", record.platform);
    field("androidSettings", record.androidSettings);
    field("iosSettings", record.iosSettings);
    field("allDevicesSettings", record.allDevicesSettings);
    field("lowEndDeviceSettings", record.lowEndDeviceSettings);
    field("limitadsettings", record.limitadsettings);
    field("lowMemorySettings", record.lowMemorySettings);
}

void Fields(LowEndDevices& record, auto field) {
    field("Devices", record.Devices);
}

// Holds for std::vector with its default allocator. A std::string also has a value_type but is no
// vector, so it is treated as a plain value.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
nlohmann::ordered_json Write(T& value) {
    if constexpr (List<T>) {
        // Starting from an array makes an empty list come out as [] and not as null, which Read
        // would reject.
        auto array = nlohmann::ordered_json::array();
        for (auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (std::is_aggregate_v<T>) {
        nlohmann::ordered_json object;
        Fields(value, [&object](const char* key, auto& field) { object[key] = Write(field); });
        return object;
    } else {
        return value;
    }
}

/// Whether the JSON value has the type of `value`, all the way down.
template <class T>
bool Read(const nlohmann::json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
    } else if constexpr (std::same_as<T, int>) {
        if (!json.is_number()) return false;
        const double number = json.get<double>();
        // Checked before the cast, because converting a double outside the range of int is
        // undefined behaviour.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(number);
        // Accepts whole numbers only: 2048.0 reads as 2048, but 2048.5 is cut to 2048, differs
        // from the original and fails.
        return value == number;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
    } else if constexpr (List<T>) {
        if (!json.is_array()) return false;
        // Drops the default elements, so a list in the document replaces the built-in models of
        // LowEndDevices instead of extending them.
        value.clear();
        for (const nlohmann::json& element : json) {
            if (!Read(element, value.emplace_back())) return false;
        }
    } else {
        bool fits = json.is_object();
        // A missing key keeps the member's default, and an unknown key is ignored. A key holding
        // null counts as the wrong type. After the first misfit the remaining fields are skipped,
        // which leaves the record half filled; Parse then discards it.
        Fields(value,
               [&](const char* key, auto& field) { fits = fits && (!json.contains(key) || Read(json[key], field)); });
        return fits;
    }
    return true;
}

template <class Record>
std::optional<Record> Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, auto&&...) {
        // The flag stays set once raised. Returning false only makes the parser drop values, and
        // what remains could still look like a valid document, so Parse checks the flag as well.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    // Without exceptions a syntax error gives a discarded value, which is not an object and so
    // fails in Read.
    const nlohmann::json json = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
    Record record;
    if (tooDeep || !Read(json, record)) return std::nullopt;
    return record;
}

/// A member's name, or its value in decimal.
template <class Enum>
Enum ParseMember(const std::string& text, const auto& names) {
    // For AndroidOS both "Android_6_0" and "3" give the value 3, while "03" matches nothing.
    // Absent "os" or "platform" keys leave the text empty, which matches no name or number and
    // throws.
    for (std::size_t value = 0; value < names.size(); ++value) {
        if (text == names[value] || text == std::to_string(value)) return static_cast<Enum>(value);
    }
    throw std::runtime_error(fmt::format("The device settings name an unknown platform or version: \"{}\".", text));
}

template <class Os>
std::vector<DeviceJson> ToJsonEntries(const std::vector<DeviceEntry<Os>>& entries, const auto& names) {
    std::vector<DeviceJson> written;
    for (const DeviceEntry<Os>& entry : entries) {
        // The battery threshold is written twice, inside deviceHardware and beside it, so that the
        // outer copy used on reading agrees.
        written.push_back({std::string(names.at(static_cast<std::size_t>(entry.os))), entry.deviceHardware,
                           entry.deviceHardware.threshold_BatteryLevel});
    }
    return written;
}

template <class Os>
void ReadEntries(const std::vector<DeviceJson>& written, const auto& names, std::vector<DeviceEntry<Os>>& entries) {
    // The old entries go before the first name is parsed: if index 1 of three throws, entry 0 is
    // read and the other two hold defaults.
    entries.assign(written.size(), {});
    for (std::size_t i = 0; i < written.size(); ++i) {
        entries[i] = {ParseMember<Os>(written[i].os, names), written[i].deviceHardware};
        entries[i].deviceHardware.threshold_BatteryLevel = written[i].threshold_BatteryLevel;
    }
}

}  // namespace

std::string_view NameOf(AndroidOS os) {
    return kAndroidNames.at(static_cast<std::size_t>(os));
}

std::string ToJson(const DeviceSettings& settings) {
    DeviceSettingsJson document{
        .platform = std::string(kPlatformNames.at(static_cast<std::size_t>(settings.platform))),
        .androidSettings = ToJsonEntries(settings.androidSettings, kAndroidNames),
        .iosSettings = ToJsonEntries(settings.iosSettings, kIosNames),
        .allDevicesSettings = settings.allDevicesSettings,
        .lowEndDeviceSettings = settings.lowEndDeviceSettings,
        .limitadsettings = settings.limitadsettings,
        .lowMemorySettings = settings.lowMemorySettings,
    };
    return Write(document).dump();
}

std::string ToJson(const LowEndDevicesRoot& list) {
    LowEndDevices document{list.Devices};
    return Write(document).dump();
}

bool ReadDeviceSettings(std::string_view text, DeviceSettings& settings) {
    const std::optional<DeviceSettingsJson> document = Parse<DeviceSettingsJson>(text);
    if (!document) return false;
    // Parsing into a separate document is complete by now, so a false return has touched nothing.
    // The platform comes first, and an unknown one throws before the settings change; an unknown
    // iOS version throws after the Android entries were replaced.
    settings.platform = ParseMember<DeviceType>(document->platform, kPlatformNames);
    ReadEntries(document->androidSettings, kAndroidNames, settings.androidSettings);
    ReadEntries(document->iosSettings, kIosNames, settings.iosSettings);
    settings.allDevicesSettings = document->allDevicesSettings;
    settings.lowEndDeviceSettings = document->lowEndDeviceSettings;
    settings.limitadsettings = document->limitadsettings;
    settings.lowMemorySettings = document->lowMemorySettings;
    return true;
}

// An object without "Devices" yields the built-in models, while an empty list in the document
// yields no models at all.
std::optional<LowEndDevices> ReadLowEndDevices(std::string_view text) {
    return Parse<LowEndDevices>(text);
}

}  // namespace halvex
