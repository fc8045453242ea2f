/*
 * Checks how device settings written as JSON end up as the ad flags of a run. The first tests read
 * text straight into a record and tell two failures apart: a false return for text that yields no
 * record, and an exception for a name that is not known. The table then runs the whole path, so it
 * sets the device and the fetched text before Boot() and reads the AdConstants afterwards. The
 * last tests cover settings that cannot be applied and model lists applied after the start.
 */
#include "ads/ads_test.h"
#include "ads/device/device_settings_json.h"
#include "ads/device/device_settings_manager.h"

namespace halvex {
namespace {

constexpr DeviceLowMemorySettings kLowEnd{.lowEndDevice = true};
constexpr DeviceLowMemorySettings kLimited{.limitAds = true};

/// Each block can be told by its delay.
DeviceSettings Sample() {
    // The order is system memory, graphics memory, battery, with each threshold followed by what
    // it marks. The battery threshold is in percent, while the device reports a fraction: 0.2
    // meets the 20 here and 0.25 does not.
    const DeviceHardwareSettings ten{1024, kLowEnd, 256, kLimited, 20, kLimited};
    const DeviceHardwareSettings any{.threshold_SystemMemory = 2048, .onLowMemorySettings = {true, true}};
    // The table below expects a delay of 10 after no finding or just one, and 30 after both. The
    // 20 and 40 would show that a different block had been applied.
    return {.platform = DeviceType::Ios,
            .androidSettings = {{AndroidOS::Any, any}, {AndroidOS::Android_10, ten}},
            .iosSettings = {{IOSOS::IOS_14, ten}},
            .allDevicesSettings = {.AdDelay = 10, .adaptiveBanner = true, .interstitialAd = true},
            .lowEndDeviceSettings = {.AdDelay = 20},
            .limitadsettings = {.AdDelay = 30},
            .lowMemorySettings = {.AdDelay = 40}};
}

TEST(DeviceSettingsJson, SavedSettingsReadBackTheSame) {
    DeviceSettings read;
    ASSERT_TRUE(ReadDeviceSettings(ToJson(Sample()), read));
    EXPECT_EQ(read, Sample());
}

// A quoted number picks an enum value by its number, so "9" reads as Android_10. The second entry
// has a battery level only inside deviceHardware and still gets the default of 20, not 50.
TEST(DeviceSettingsJson, MissingKeysKeepTheirDefaultsAndTheOuterBatteryThresholdWins) {
    DeviceSettings read;
    ASSERT_TRUE(ReadDeviceSettings(R"({"platform": "0", "unknown": [1], "androidSettings": [
        {"os": "9", "threshold_BatteryLevel": 35, "deviceHardware": {"threshold_BatteryLevel": 50}},
        {"os": "Any", "deviceHardware": {"threshold_BatteryLevel": 50}}]})",
                                   read));
    const std::vector<AndroidDevice> expected{{AndroidOS::Android_10, {2048, {}, 512, {}, 35, {}}},
                                              {AndroidOS::Any, {2048, {}, 512, {}, 20, {}}}};
    EXPECT_EQ(read.androidSettings, expected);
}

TEST(DeviceSettingsJson, MalformedTextYieldsNoRecordAndChangesNothing) {
    // The platform is valid and differs from the one in Sample(), so a reader that wrote into the
    // record before it met the bad member would fail the comparison below.
    const std::string start = R"({"platform": "Android", )";
    // Wrong types count as malformed, even a bare 0 where "0" would be read. 3000000000 is above
    // 2147483647, the largest 32-bit int, and 1e999 is beyond a double. The 100,000 nested arrays
    // would exhaust the stack of a parser that recursed without a limit.
    for (const std::string& text : Lines{
             "",
             "null",
             "[]",
             "{",
             "\xff",
             R"({"platform": 0})",
             start + R"("androidSettings": {}})",
             start + R"("androidSettings": [null]})",
             start + R"("limitadsettings": {"banner": 1}})",
             start + R"("limitadsettings": {"AdDelay": 1.5}})",
             start + R"("limitadsettings": {"AdDelay": 3000000000}})",
             start + R"("limitadsettings": {"AdDelay": 1e999}})",
             start + R"("deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         }) {
        DeviceSettings settings = Sample();
        EXPECT_FALSE(ReadDeviceSettings(text, settings)) << text.substr(0, 80);
        EXPECT_EQ(settings, Sample());
    }
}

// Names are case-sensitive and belong to their own list, so an Android version is unknown among
// the iOS ones. A missing platform throws as well.
TEST(DeviceSettingsJson, AnUnknownNameIsAnError) {
    for (const char* text : {R"({"platform": "iOS"})", R"({"platform": "2"})", "{}",
                             R"({"platform": "Ios", "androidSettings": [{"os": "android_10"}]})",
                             R"({"platform": "Ios", "iosSettings": [{"os": "Android_10"}]})"}) {
        DeviceSettings settings;
        EXPECT_ANY_THROW(ReadDeviceSettings(text, settings)) << text;
    }
}

struct ProfileCase {
    const char* name;
    DeviceOverrides device;
    bool lowEnd;
    bool limited;
    int adDelay;
};
using Profiling = AdsTableTest<ProfileCase>;

// Thresholds are inclusive: 2048 meets the Any entry and 2049 does not. An entry for the exact
// version goes first, and Any is used only if that finds nothing. With 1024 on version 10 the
// exact entry marks low end alone, although Any would have marked both.
TEST_P(Profiling, MarksTheDeviceByTheFetchedSettings) {
    const ProfileCase& expected = GetParam();
    Device::Get().overrides = expected.device;
    config.remote.values["Device_Settings"] = {ToJson(Sample())};
    Boot();
    EXPECT_EQ(AdConstants::isLowEndDevice, expected.lowEnd);
    EXPECT_EQ(AdConstants::limitAds, expected.limited);
    EXPECT_EQ(AdConstants::adDelay, expected.adDelay);
    // One finding leaves interstitials on; it takes both to turn them off.
    EXPECT_EQ(AdConstants::showInterstitialAd, !(expected.lowEnd && expected.limited));
    // The block for all devices does not write this one.
    EXPECT_EQ(AdConstants::showAdaptiveBannerAd, !expected.lowEnd && !expected.limited);
}

constexpr const char* kTen = "Android OS 10 / API-29";
INSTANTIATE_TEST_SUITE_P(
    Devices, Profiling,
    testing::Values(ProfileCase{"Capable", {.os = kTen, .memory = 2049, .battery = 0.25f}, false, false, 10},
                    ProfileCase{"NoVersionEntry", {.os = "Android OS 11", .memory = 2048}, true, true, 30},
                    ProfileCase{"VersionEntryFindsNothing", {.os = kTen, .memory = 2048}, true, true, 30},
                    ProfileCase{"VersionEntryHidesAny", {.os = kTen, .memory = 1024}, true, false, 10},
                    ProfileCase{"LowBattery", {.os = kTen, .battery = 0.2f}, false, true, 10},
                    ProfileCase{"TwoFindings", {.os = kTen, .memory = 1024, .graphicsMemory = 256}, true, true, 30}),
    kCaseName);

using DeviceProfile = AdsTest;

TEST_F(DeviceProfile, AnUnknownPlatformIsLoggedAndLeavesTheRunWithoutAds) {
    config.remote.values["Device_Settings"] = {R"({"platform": "Toaster"})"};
    Boot();
    EXPECT_TRUE(trace.Saw("error *unknown platform or version: \"Toaster\"."));
    EXPECT_FALSE(trace.Saw("*SDK initialized*"));
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

// 512 is below both memory thresholds of Sample(), but text that is not JSON leaves nothing to
// compare it with.
TEST_F(DeviceProfile, SettingsThatYieldNoRecordLeaveEveryFormatOn) {
    Device::Get().overrides.memory = 512;
    config.remote.values["Device_Settings"] = {"not JSON"};
    Boot();
    EXPECT_FALSE(trace.Saw("*Current Ads Settings*"));
    EXPECT_TRUE(AdsManager::IsInterstitialAvailable());
}

TEST_F(DeviceProfile, AListedModelIsLowEndInAnyCase) {
    Boot();
    const Ref<DeviceSettingsManager> profiler = Controller().GetComponent<DeviceSettingsManager>();
    Device::Get().overrides.model = "Acme PHONE 3 mini";
    // Neither of the first two lists may mark the device: one names a different model, the other
    // holds a number instead of a name.
    profiler->ApplyDeviceModelSettings(R"({"Devices": ["Phone 4"]})");
    profiler->ApplyDeviceModelSettings(R"({"Devices": [3]})");
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    // An entry matches as a part of the model's name, whatever the case. Unlike the low-end
    // finding by memory in the table, this one ends with interstitials off.
    profiler->ApplyDeviceModelSettings(R"({"Devices": ["Phone 4", "phone 3"]})");
    EXPECT_TRUE(AdConstants::isLowEndDevice);
    EXPECT_FALSE(AdConstants::showInterstitialAd);
}

}  // namespace
}  // namespace halvex
