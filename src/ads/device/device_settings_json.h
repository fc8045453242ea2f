#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/device/device_settings.h"

namespace halvex {

std::string_view NameOf(AndroidOS os);

std::string ToJson(const DeviceSettings& settings);
std::string ToJson(const LowEndDevicesRoot& list);

/// False, with nothing changed, for a text that yields no record: not JSON, nested absurdly deep, or with a value of
/// the wrong type. Throws for an unknown platform or version; what was read before it stays.
bool ReadDeviceSettings(std::string_view text, DeviceSettings& settings);
std::optional<LowEndDevices> ReadLowEndDevices(std::string_view text);

}  // namespace halvex
