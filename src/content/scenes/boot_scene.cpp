/*
 * Creates the objects that run ads, analytics and session tracking, and joins them by events. The
 * analytics manager's first event makes it fetch the remote config, and its second starts the ad
 * controller. Fetched values go through the switch table to setters on the AdsManager facade, so
 * the facade has to exist before the plugin is wired. Device settings are built from a template
 * beneath the plugin. The title and the loader that leads to the first scene come last.
 */
#include "content/scenes/boot_scene.h"

#include "ads/ads_manager.h"
#include "ads/analytics/attribution_sdk_initializer.h"
#include "ads/analytics/halvex_analysis_manager.h"
#include "ads/analytics/halvex_session_analytics_manager.h"
#include "ads/analytics/halvex_session_time_manager.h"
#include "ads/device/device_settings_manager.h"
#include "ads/housekeeping/garbage_memory_manager.h"
#include "ads/housekeeping/load_scene_manager.h"
#include "ads/testing/plugin_callbacks_test.h"
#include "content/screens/title_screen.h"
#include "services/services.h"

namespace halvex {
namespace {

using DataType = RemoteConfigData::DataType;

// Joins a remote key to the facade's setter for its value. A new switch needs one row here and no
// further wiring, because AddPlugin loops over the table.
struct RemoteSwitch {
    // Mind numbered keys: by the rule below, RC_Im_hs_10 could not be added beside RC_Im_hs_1,
    // which is a part of it.
    const char* key;
    void (AdsManager::*setter)(const RemoteConfigData&);
    // Most switches are on or off, so just the rows that carry a number name a type.
    DataType type = DataType::BOOLEAN;
};

/// A key reaches every entry whose name contains it, so no key here may be a part of another. The entries need no
/// defaults: a switch keeps its own until its key is fetched.
constexpr RemoteSwitch kRemoteSwitches[] = {
    {"RC_Inter_timer_ad", &AdsManager::Fetch_Inter_timer_ad_Value, DataType::NUMBER},
    {"RC_powerup_count", &AdsManager::Fetch_powerup_count_Value, DataType::NUMBER},
    {"RC_Inter_play_button", &AdsManager::Fetch_Inter_play_button_Value},
    {"RC_Inter_back_button", &AdsManager::Fetch_Inter_back_button_Value},
    {"RC_Banner", &AdsManager::Fetch_Banner_Value},
    {"RC_Inter_mobl_leave", &AdsManager::Fetch_Inter_mobl_leave_Value},
    {"RC_back_btn_mrec", &AdsManager::Fetch_back_btn_mrec_Value},
    {"RC_settings_mrec", &AdsManager::Fetch_settings_mrec_Value},
    {"RC_Play_mrec", &AdsManager::Fetch_Play_mrec_Value},
    {"RC_zombie_mod_mrec", &AdsManager::Fetch_zombie_mod_mrec_Value},
    {"RC_mega_rmp_mrec", &AdsManager::Fetch_mega_rmp_mrec_Value},
    {"RC_mobl_spwn_reward", &AdsManager::Fetch_mobl_spwn_Value},
    {"RC_Rewarded_cheats_unlk_ad", &AdsManager::Fetch_Rewarded_cheats_unlk_ad_Value},
    {"RC_AppOpen", &AdsManager::Fetch_App_Open_Value},
    {"RC_inter_cht_cod_pnl_leave", &AdsManager::Fetch_inter_cht_cod_pnl_leave_Value},
    {"RC_Im_hs_1", &AdsManager::Fetch_Im_hs_1_Value},
    {"RC_Im_hs_2", &AdsManager::Fetch_Im_hs_2_Value},
    {"RC_Im_hs_3", &AdsManager::Fetch_Im_hs_3_Value},
    {"RC_Im_hs_4", &AdsManager::Fetch_Im_hs_4_Value},
    {"RC_im_mega_bilbrd", &AdsManager::Fetch_im_mega_bilbrd_Value},
    {"RC_im_ramp_end_1", &AdsManager::Fetch_im_ramp_end_1_Value},
    {"RC_im_ramp_end_2", &AdsManager::Fetch_im_ramp_end_2_Value},
    {"RC_im_ramp_strt_1", &AdsManager::Fetch_im_ramp_strt_1_Value},
    {"RC_im_ramp_strt_2", &AdsManager::Fetch_im_ramp_strt_2_Value},
    {"RC_im_front_road_bilbrd_1", &AdsManager::Fetch_im_front_road_bilbrd_1_Value},
    {"RC_im_front_road_bilbrd_2", &AdsManager::Fetch_im_front_road_bilbrd_2_Value},
    {"RC_im_left_road_bilbrd_1", &AdsManager::Fetch_im_left_road_bilbrd_1_Value},
    {"RC_im_left_road_bilbrd_2", &AdsManager::Fetch_im_left_road_bilbrd_2_Value},
    {"RC_im_left_road_bilbrd_3", &AdsManager::Fetch_im_left_road_bilbrd_3_Value},
    {"RC_mode_unlock", &AdsManager::Fetch_mode_unlock_Value},
    {"RC_im_cheat_code", &AdsManager::Fetch_im_cheat_code_Value},
    {"RC_Car_Door_Enter", &AdsManager::Fetch_RC_Car_Door_Enter_Value},
    {"RC_mobl_spwn_inter", &AdsManager::Fetch_RC_mobl_spwn_inter_Value},
};

// Designated initialisers have to follow the order in which AdsControl declares its fields. A
// field left out keeps its default, which is how the shorter set below works.
constexpr AdsControl kEveryFormat{.AdDelay = 1,
                                  .banner = true,
                                  .adaptiveBanner = true,
                                  .native = true,
                                  .staticAd = true,
                                  .interstitialAd = true,
                                  .RewardedAd = true,
                                  .RewardedInterstitialAd = true,
                                  .MediationAppOpenAd = true,
                                  .SecondNetworkAppOpenAd = true};
/// Rewarded ads stay, because they unlock things.
constexpr AdsControl kRewardedOnly{.AdDelay = 1, .RewardedAd = true};

// One entry stands for any Android release. Its low-memory settings mark a device as low-end and
// limit its ads as well, and both of those profiles hold the rewarded set below.
constexpr AndroidDevice kAnyDevice{.os = AndroidOS::Any,
                                   .deviceHardware = {.threshold_SystemMemory = 2048,
                                                      .onLowMemorySettings = {.lowEndDevice = true, .limitAds = true}}};

// The build function of the settings template in AddPlugin. It fills whatever object it is handed
// and keeps no state, so it can serve more than one instance.
void BuildAdsSettings(SceneObject& object) {
    auto& settings = object.AddComponent<AdsSettings>();
    // The three reduced profiles are the same, so a device that is low-end, limited or short of
    // memory gets the same ads whichever of them is picked.
    settings.deviceSettings = {.androidSettings = {kAnyDevice},
                               .allDevicesSettings = kEveryFormat,
                               .lowEndDeviceSettings = kRewardedOnly,
                               .limitadsettings = kRewardedOnly,
                               .lowMemorySettings = kRewardedOnly};
    // The list is taken from a default-made LowEndDevices, so the devices are maintained in that
    // type and not here.
    settings.lowEndDevices.Devices = LowEndDevices().Devices;
}

// The facade's address goes into the subscriptions below, so it must live as long as the plugin
// does.
void AddPlugin(AdsManager& facade) {
    SceneObject& plugin = SceneObject::Create("AdsPlugin");

    auto& controller = plugin.AddComponent<AdController>();
    // The banner keeps to the bottom and the native one to the left edge. Screens that share the
    // display with them have to leave those places free.
    controller.isAdaptiveBanner = true;
    controller.bannerPosition = AdPosition::BottomCenter;
    controller.NativeBannerPos = AdPosition::CenterLeft;

    auto& analytics = plugin.AddComponent<HalvexAnalysisManager>();
    analytics.analyticsType = HalvexAnalysisManager::AnalyticsType::CLOUD;
    // The manager listens to its own event, so the config is fetched once analytics reports that
    // it is ready.
    analytics.OnAnalyticsInitialized.Subscribe(&analytics, &HalvexAnalysisManager::FetchRemoteConfig);
    // The controller's start hangs on the config event and not on the analytics one: the order is
    // analytics, config, ads.
    analytics.OnRemoteConfigInitialized.Subscribe(&controller, &AdController::StartAdController);
    for (const RemoteSwitch& remote : kRemoteSwitches) {
        analytics.remote_Data.push_back({.name = remote.key, .type = remote.type});
        // The entry must be in the list before its event can be subscribed to. It is reached
        // through back() each time, as a reference kept from an earlier turn might not survive the
        // next push_back.
        analytics.remote_Data.back().onFetched.Subscribe(&facade, remote.setter);
    }

    auto& profiler = plugin.AddComponent<DeviceSettingsManager>();
    // The template pairs a name with a build function. The instance made from it becomes a child
    // of the plugin, and GetComponent finds the AdsSettings that BuildAdsSettings added.
    profiler._adsSettingsTemplate = {"AdsSettings", BuildAdsSettings};
    profiler._adsSettings = Instantiate(profiler._adsSettingsTemplate, {}, plugin).GetComponent<AdsSettings>();
}

void AddHousekeeping() {
    SceneObject& object = SceneObject::Create("Housekeeping");
    // The loader soon replaces this scene, and the session timers must go on counting after that.
    object.KeepAcrossScenes();

    // The other manager sends the events for 2, 5, 10, 15 and 20 minutes, under the same names.
    auto& minutes = object.AddComponent<HalvexSessionAnalyticsManager>();
    // Switching on a minute that the other manager covers would send the same event twice.
    minutes.for1minutes = true;
    minutes.for3minutes = true;
    minutes.for4minutes = true;
    object.AddComponent<HalvexSessionTimeManager>();

    // Read while the scene is built, so the services and their config have to be ready before this
    // scene.
    object.AddComponent<AttributionSdkInitializer>().attributionKey = Services::Get().config.attributionKey;
    object.AddComponent<GarbageMemoryManager>();
}

}  // namespace

void BuildBootScene(const std::string& firstScene) {
    // The facade is made first, because AddPlugin subscribes its setters.
    AddPlugin(SceneObject::Create("AdsManager").AddComponent<AdsManager>());
    AddHousekeeping();
    SceneObject::Create("PluginCallbacks").AddComponent<PluginCallbacksTest>().dummyRemoteKey = "sample_number";
    AddTitleScreen();
    SceneObject::Create("Loader").AddComponent<LoadSceneManager>().sceneName = firstScene;
}

}  // namespace halvex
