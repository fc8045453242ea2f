#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ads/analytics/remote_config_data.h"
#include "ads/controller/ad_controller.h"
#include "services/analytics.h"

namespace halvex {

/// Starts the analytics SDK, turns the game's reports into its events, and hands out the remote configuration. It sits
/// beside the ad controller, which keeps their object across scenes.
class HalvexAnalysisManager : public Component {
public:
    /// Ad events go out only with `ENGINE`, paid impressions only with `CLOUD`; custom events with any.
    enum class AnalyticsType { ENGINE, CLOUD, SOCIAL, NONE };

    static inline Ref<HalvexAnalysisManager> Instance;
    /// `Instance`, with a line in the log when there is none.
    static Ref<HalvexAnalysisManager> instance();

    AnalyticsType analyticsType = AnalyticsType::ENGINE;
    std::deque<RemoteConfigData> remote_Data;  ///< The scene's entries, then the two JSON entries that the start adds.
    Event<> OnAnalyticsInitialized;            ///< The SDK's start has ended, well or not.
    Event<> OnRemoteConfigInitialized;         ///< A fetch has succeeded or failed; one that stays pending never tells.
    bool sendAnalytics = false;                ///< Events are dropped until the SDK has reported itself available.

    void CustomEvent(std::string_view eventName) const;
    void AdAnalysis(AdController::BannerAdTypes type) const;
    void AdAnalysis(AdController::AdType type) const;
    void PaidAdAnalytics(std::string_view adString, const AdInfo& adInfo) const;

    void FetchRemoteConfig();
    void OnFetchAdsSettings(const RemoteConfigData& data);
    void OnFetchLowEndDevicesSettings(const RemoteConfigData& data);

private:
    using Listener = void (HalvexAnalysisManager::*)(const RemoteConfigData&);

    void OnCreate() override;
    void OnStart() override;

    void initializeAnalytics();
    void OnDependenciesChecked(DependencyStatus status);
    void AdAnalysis(std::string_view adType) const;
    /// Whether an ad event is to go to that service.
    bool ReportsTo(AnalyticsType service) const;
    static void setAdValue(const std::string& str, std::string_view val);
    static std::string getAdValue(const std::string& str);

    void SetupPluginRemoteData();
    /// Null for an empty text, which is left out.
    RemoteConfigData* AddJsonEntry(std::string name, std::string json, Listener listener);
    void FetchDataAsync();
    void FetchComplete(TaskOutcome task);
    void OnActivated(double fetchTime);
    void OnFetchFailed(const FetchInfo& info) const;
    void OnRemoteDataFetched();

    // In `remote_Data`, which moves no entry as it grows.
    RemoteConfigData* remote_adsSettings = nullptr;
    RemoteConfigData* remote_LowEndDevices = nullptr;
};

}  // namespace halvex
