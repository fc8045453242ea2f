#pragma once

#include <string>
#include <vector>

// The field names are the keys of the JSON form, and the names of the enumerators its texts.

namespace halvex {

enum class DeviceType { Android, Ios };

/// `Any` holds for every version, and is tried only when no entry of the device's own version found anything.
enum class AndroidOS {
    Any,
    Android_5_0,
    Android_5_1,
    Android_6_0,
    Android_7_0,
    Android_7_1,
    Android_8_0,
    Android_8_1,
    Android_9_0,
    Android_10,
    Android_11,
    Android_12,
};

enum class IOSOS { Any, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16 };

/// What a finding marks the device as.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;

    bool operator==(const DeviceLowMemorySettings&) const = default;
};

/// A value at or below its threshold is a finding.
struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;  ///< MB.
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;  ///< MB.
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0;  ///< Per cent.
    DeviceLowMemorySettings onLowBatterySettings;

    bool operator==(const DeviceHardwareSettings&) const = default;
};

template <class Os>
struct DeviceEntry {
    Os os = Os::Any;
    DeviceHardwareSettings deviceHardware;

    bool operator==(const DeviceEntry&) const = default;
};
using AndroidDevice = DeviceEntry<AndroidOS>;
using IOSDevice = DeviceEntry<IOSOS>;

/// One block of ad switches.
struct AdsControl {
    int AdDelay = 0;  ///< Seconds from one interstitial to the next, at least.
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool MediationAppOpenAd = false;
    bool SecondNetworkAppOpenAd = false;

    bool operator==(const AdsControl&) const = default;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    bool operator==(const DeviceSettings&) const = default;
};

/// The device models that count as low-end, as the template lists them.
struct LowEndDevicesRoot {
    std::vector<std::string> Devices;
};

/// The same, as it is read.
struct LowEndDevices {
    std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};
};

}  // namespace halvex
