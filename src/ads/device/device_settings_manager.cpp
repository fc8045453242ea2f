/*
 * Profiles the device and writes the resulting ad switches into AdConstants. ApplyDeviceSettings
 * makes a live copy of the template, reads the JSON into it and runs CheckDevice, which holds the
 * hardware against the entries for the running Android version. Findings pass through
 * SetAdsControl, which gathers the two marks, low-end and limited ads, and copies the matching
 * blocks; ApplyDeviceModelSettings adds the low-end mark by model name. CheckDevice, GetJsonText
 * and ApplyDeviceModelSettings use the live copy, so ApplyDeviceSettings has to come first.
 */
#include "ads/device/device_settings_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "ads/ad_constants.h"
#include "ads/device/device_settings_json.h"
#include "engine/core/log.h"
#include "engine/host/device.h"

namespace halvex {
namespace {

/// The switches that every block writes.
void CopyCommonSwitches(const AdsControl& block) {
    AdConstants::showBannerAd = block.banner;
    AdConstants::showNativeBannerAd = block.native;
    AdConstants::showStaticAd = block.staticAd;
    AdConstants::showInterstitialAd = block.interstitialAd;
    AdConstants::showRewardedAd = block.RewardedAd;
    AdConstants::showRewardedInterstitialAd = block.RewardedInterstitialAd;
    AdConstants::showMediationAppOpen = block.MediationAppOpenAd;
    AdConstants::adDelay = block.AdDelay;
}

// Also sets the two switches that ApplyAllAdsSettings leaves as they are, since that goes through
// CopyCommonSwitches alone.
void CopyBlock(const AdsControl& block) {
    CopyCommonSwitches(block);
    AdConstants::showAdaptiveBannerAd = block.adaptiveBanner;
    AdConstants::showSecondNetworkAppOpen = block.SecondNetworkAppOpenAd;
}

std::string Lowered(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char above 127 can have.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::string AdsSettings::SaveJson(const DeviceSettings& settings) {
    std::string json = ToJson(settings);
    Log::Info("Json String: {}\n ============= Json Ends here ==============", json);
    return json;
}

void DeviceSettingsManager::ApplyDeviceSettings() {
    _adsSettings = Instantiate(_adsSettingsTemplate, {}, Object()).GetComponent<AdsSettings>();
    // The template's settings are stored as text on the first call without a configuration, so
    // later calls read that text and no longer the template.
    if (deviceSettingsJson.empty()) deviceSettingsJson = ToJson(Live());
    // A text that yields no record skips the profiling and leaves AdConstants as it was.
    if (ReadDeviceSettings(deviceSettingsJson, Live())) CheckDevice();
}

void DeviceSettingsManager::GetJsonText(std::string_view json) const {
    // The settings are replaced even when the document has no Android entries; only the log line
    // needs one.
    if (!ReadDeviceSettings(json, Live()) || Live().androidSettings.empty()) return;
    Log::Info("Device settings are: {}", NameOf(Live().androidSettings.front().os));
}

void DeviceSettingsManager::CheckDevice() {
    Live().platform = DeviceType::Android;

    bool found = false;
    for (const AndroidDevice& entry : Live().androidSettings) {
        const std::string_view version = GetAndroidOSName(entry.os);
        // Contains finds an empty string in every text, so an entry without a version is skipped
        // here. Matching by substring lets "Android OS 5.0" cover a system that reports "Android
        // OS 5.0.2".
        if (version.empty() || !Contains(Device::OperatingSystem(), version)) continue;
        Log::Info("========== {} Detected =============", version);
        found |= TestHardware(entry, version);
    }
    for (const AndroidDevice& entry : Live().androidSettings) {
        // The result is not stored in found, so one finding does not stop further Any entries from
        // being tested.
        if (!found && entry.os == AndroidOS::Any) TestHardware(entry, NameOf(entry.os));
    }

    // Only a device with both marks keeps its reduced switches.
    if (!(AdConstants::isLowEndDevice && AdConstants::limitAds)) ApplyAllAdsSettings();
    ShowReadOnlyProperties();
}

bool DeviceSettingsManager::TestHardware(const AndroidDevice& entry, std::string_view label) {
    currentAndroidDevice = entry;
    bool found = false;
    // The three tests are independent, and each finding applies its own outcome at once, so a
    // later one can overwrite switches set by an earlier one.
    const auto test = [&](bool isLow, std::string_view what, const DeviceLowMemorySettings& outcome) {
        if (!isLow) return;
        Log::Info("========== {} Has low {} than threshold =============", label, what);
        SetAdsControl(outcome);
        found = true;
    };
    const DeviceHardwareSettings& limits = entry.deviceHardware;
    test(Device::SystemMemory() <= limits.threshold_SystemMemory, "Ram", limits.onLowMemorySettings);
    test(Device::GraphicsMemory() <= limits.threshold_GraphicsMemory, "Graphics", limits.onlowGraphicsMemorySettings);
    // The threshold is in per cent and the level is compared as a fraction: 20 becomes 0.2, so a
    // level of 0.15 is low. The cast avoids integer division, which would give 0.
    test(Device::BatteryLevel() <= static_cast<float>(limits.threshold_BatteryLevel) / 100, "Battery",
         limits.onLowBatterySettings);
    return found;
}

std::string_view DeviceSettingsManager::GetAndroidOSName(AndroidOS os) {
    // Indexed by the enumerator's value, so the order must follow AndroidOS.
    constexpr std::array kVersions{
        "",
        "Android OS 5.0",
        "Android OS 5.1",
        "Android OS 6.0",
        "Android OS 7.0",
        "Android OS 7.1",
        "Android OS 8.0",
        "Android OS 8.1",
        "Android OS 9.0",
        "Android OS 10",
        "Android OS 11",
        "Android OS 12",
    };
    return kVersions.at(static_cast<std::size_t>(os));
}

void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& outcome) const {
    // Marks are only ever added here, so one from an earlier finding or profiling still counts,
    // and the blocks below depend on the sum of them.
    AdConstants::isLowEndDevice |= outcome.lowEndDevice;
    AdConstants::limitAds |= outcome.limitAds;
    if (AdConstants::isLowEndDevice) {
        Log::Info("========== Applying Low End Settings =============");
        CopyBlock(Live().lowEndDeviceSettings);
    }
    // Comes second on purpose of order: with both marks set, limitadsettings overwrites what
    // lowEndDeviceSettings has just written.
    if (AdConstants::limitAds) {
        Log::Info("========== Applying limit Ads Settings =============");
        CopyBlock(Live().limitadsettings);
    }
}

void DeviceSettingsManager::ApplyAllAdsSettings() const {
    Log::Info("applying all settings");
    CopyCommonSwitches(Live().allDevicesSettings);
    Log::Info("applied all settings");
}

void DeviceSettingsManager::ApplyLowMemorySettings() {
    // Without a live copy there is no block to read, and Live would have nothing to refer to.
    if (!_adsSettings) return;
    Log::Info("========== Applying Low Memory Ads Settings =============");
    LowMemoryAdsSettings = true;
    CopyBlock(Live().lowMemorySettings);
}

void DeviceSettingsManager::ApplyDeviceModelSettings(std::string_view json) {
    lowendDevices = ReadLowEndDevices(json);
    const std::string device = Live().platform == DeviceType::Android ? Device::Model() : Device::OperatingSystem();
    Log::Info("========== Current Device: {}{} =============", device, json);

    // Ignores case and accepts a part of the name, so the entry "OPPO CPH1853" matches a device
    // reporting "oppo cph1853".
    const auto names = [&device](const std::string& model) { return Contains(Lowered(device), Lowered(model)); };
    if (!lowendDevices || std::ranges::none_of(lowendDevices->Devices, names)) return;
    Log::Info("========== {} Falls in low End Devices =============", Device::Model());
    // No ApplyAllAdsSettings follows, so the low-end block stays in force here, unless limitAds
    // was already set and its block goes on top. A later CheckDevice may replace it.
    SetAdsControl({.lowEndDevice = true});
}

// Copies one way, from AdConstants to the fields, so changing a field in a debugger switches no ad
// on or off.
void DeviceSettingsManager::ShowReadOnlyProperties() {
    showProperity = true;
    lowEndDeviceSettings = AdConstants::isLowEndDevice;
    LimitAdsDeviceSettings = AdConstants::limitAds;
    ShowBanner = AdConstants::showBannerAd;
    ShowNativeBanner = AdConstants::showNativeBannerAd;
    ShowStatic = AdConstants::showStaticAd;
    ShowInterstitial = AdConstants::showInterstitialAd;
    ShowRewarded = AdConstants::showRewardedAd;
    ShowRewardedInterstitial = AdConstants::showRewardedInterstitialAd;
    showAppOpenAd = AdConstants::showMediationAppOpen;

    const auto word = [](bool value) { return value ? "True" : "False"; };
    Log::Info(
        "<================ Current Ads Settings ================>\n"
        "Is Low End: {0}\n"
        "Is Limit Ads: {1}\n"
        "Is Low Memory Ads: {2}\n"
        "Show Banner Ads: {3}\n"
        "show Native Banner Ad: {4}\n"
        "Show Static Ad: {5}\n"
        "Show Interstitial Ad: {6}\n"
        "Show Rewarded Ad: {7}\n"
        "Show Rewarded Interstitial Ad: {8}\n"
        "Show App Open Ad: {9}\n"
        "<================ End ================>",
        word(lowEndDeviceSettings), word(LimitAdsDeviceSettings), word(LowMemoryAdsSettings), word(ShowBanner),
        word(ShowNativeBanner), word(ShowStatic), word(ShowInterstitial), word(ShowRewarded),
        word(ShowRewardedInterstitial), word(showAppOpenAd));
}

}  // namespace halvex
