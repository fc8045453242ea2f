#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/device/device_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

/// The device settings on an object: the template's, or the live copy of it.
class AdsSettings : public Component {
public:
    DeviceSettings deviceSettings;
    LowEndDevicesRoot lowEndDevices;

    /// The JSON document of those settings, which it also writes to the log for copying.
    static std::string SaveJson(const DeviceSettings& settings);
};

/// Decides how many ads this device gets, and writes that into `AdConstants`.
class DeviceSettingsManager : public Component {
public:
    Template _adsSettingsTemplate;   ///< Of an object with `AdsSettings`.
    Ref<AdsSettings> _adsSettings;   ///< The live settings: a fresh copy of the template for each profiling.
    std::string deviceSettingsJson;  ///< From the remote configuration; when empty, the template's own settings.

    AndroidDevice currentAndroidDevice;  ///< The entry under test.
    std::optional<IOSDevice> currentIosDevice;
    std::optional<LowEndDevices> lowendDevices;

    // The outcome of the last profiling, to look at in a debugger.
    bool showProperity = false;
    bool lowEndDeviceSettings = false;
    bool LimitAdsDeviceSettings = false;
    bool LowMemoryAdsSettings = false;
    bool ShowBanner = false;
    bool ShowNativeBanner = false;
    bool ShowStatic = false;
    bool ShowInterstitial = false;
    bool ShowRewarded = false;
    bool ShowRewardedInterstitial = false;
    bool showAppOpenAd = false;

    /// The whole profiling. Throws without a template, and for settings that name an unknown platform or version.
    void ApplyDeviceSettings();
    void CheckDevice();
    /// Marks the device by one finding, and applies the blocks of all its marks.
    void SetAdsControl(const DeviceLowMemorySettings& outcome) const;
    void ApplyLowMemorySettings();
    /// Marks the device low-end if the JSON list names its model.
    void ApplyDeviceModelSettings(std::string_view json);
    /// Reads a document into the live settings without profiling.
    void GetJsonText(std::string_view json) const;

private:
    static std::string SaveJson(const DeviceSettings& settings) { return AdsSettings::SaveJson(settings); }
    static std::string_view GetAndroidOSName(AndroidOS os);

    DeviceSettings& Live() const { return _adsSettings->deviceSettings; }
    /// Tells whether there was a finding.
    bool TestHardware(const AndroidDevice& entry, std::string_view label);
    void ApplyAllAdsSettings() const;
    void ShowReadOnlyProperties();
};

}  // namespace halvex
