/*
 * Brings up the analytics SDK and sends the game's events through it. The start sets consent, then
 * checks the dependencies, and the answer to that check opens the `sendAnalytics` gate. Until then
 * the event methods return without sending. Ad events and paid impressions must also match the
 * chosen `analyticsType`, while custom events need only the gate. `OnAnalyticsInitialized` is
 * raised whether the start succeeds or fails, so whoever waits for it can go on.
 */
#include "ads/analytics/halvex_analysis_manager.h"

#include <array>
#include <exception>

#include "engine/core/log.h"
#include "engine/host/installation.h"
#include "engine/host/preferences.h"
#include "services/services.h"

namespace halvex {
namespace {

// By the value of the type. `IDLE_NATIVE` has none.
constexpr std::array<std::string_view, 3> kBannerEvents{"ad_banner", "ad_adaptive_banner", "ad_native"};
// Indexed by the value of `AdType`, so the order here must follow that enum.
constexpr std::array<std::string_view, 8> kAdEvents{
    "ad_static",    "ad_interstitial", "ad_rewarded",     "ad_rewarded_interstitial",
    "ad_no_reward", "ad_app_open",     "ad_app_open_max", "ad_limited_interstitial",
};

Analytics& Sdk() {
    return *Services::Get().analytics;
}

// Gives text such as "[ad_format: X, currency: USD]". The separator is left out while the text is
// still empty, which is only before the first parameter.
std::string ToText(const std::vector<EventParameter>& parameters) {
    std::string text;
    for (const EventParameter& parameter : parameters) {
        text += fmt::format("{}{}: ", text.empty() ? "" : ", ", parameter.name);
        text += std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
    }
    return "[" + text + "]";
}

}  // namespace

Ref<HalvexAnalysisManager> HalvexAnalysisManager::instance() {
    if (!Instance) {
        Log::Info("HalvexAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    }
    return Instance;
}

// The first instance stays and a later one destroys its own object. Once the first is gone, the
// next to be created takes its place.
void HalvexAnalysisManager::OnCreate() {
    if (Instance && Instance.Get() != this) return Object().Destroy();
    Instance = this;
}

void HalvexAnalysisManager::OnStart() {
    // A duplicate may get this far before its object goes, and must not start the SDK again.
    if (Instance.Get() != this) return;
    initializeAnalytics();
    SetupPluginRemoteData();
}

void HalvexAnalysisManager::initializeAnalytics() {
    try {
        Sdk().SetConsent({{ConsentType::AdUserData, true},
                          {ConsentType::AnalyticsStorage, true},
                          {ConsentType::AdPersonalization, true},
                          {ConsentType::AdStorage, true}});
        Log::Info("Checking Dependencies");
        Sdk().CheckAndFixDependencies({this, &HalvexAnalysisManager::OnDependenciesChecked});
    } catch (const std::exception&) {
        // The game starts without analytics.
        OnAnalyticsInitialized.Raise();
    }
}

// The gate opens only after `OpenDefaultApp` has returned, so an exception there leaves events
// switched off. The event at the end is raised on each of these paths.
void HalvexAnalysisManager::OnDependenciesChecked(DependencyStatus status) {
    try {
        Sdk().SetCrashCollectionEnabled(true);
        if (status == DependencyStatus::Available) {
            Sdk().OpenDefaultApp();
            sendAnalytics = true;
            Log::Info("=================> {} Initialized Successfully =================>", Sdk().ProductName());
        } else {
            Log::Info("=================> {} Initialization Failed =================>", Sdk().ProductName());
        }
    } catch (const std::exception&) {
        // The gate stays closed, and the start goes on.
    }
    OnAnalyticsInitialized.Raise();
}

void HalvexAnalysisManager::CustomEvent(std::string_view eventName) const {
    if (!sendAnalytics) return;
    Log::Info("Halvex_{}", eventName);
    // A failure in the SDK ends in the log and does not reach the gameplay code that reported the
    // event.
    try {
        Sdk().LogEvent(eventName);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

// A type without a row sends nothing. The cast is to an unsigned type, so a negative value would
// become a huge row and fail the same test.
void HalvexAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) const {
    if (const auto row = static_cast<std::size_t>(type); row < kBannerEvents.size()) AdAnalysis(kBannerEvents[row]);
}

void HalvexAnalysisManager::AdAnalysis(AdController::AdType type) const {
    if (const auto row = static_cast<std::size_t>(type); row < kAdEvents.size()) AdAnalysis(kAdEvents[row]);
}

// The gate is tested first, so the line for `NONE` appears only once the SDK is available.
bool HalvexAnalysisManager::ReportsTo(AnalyticsType service) const {
    if (!sendAnalytics) return false;
    if (analyticsType == AnalyticsType::NONE) Log::Info("No analytics sent");
    return analyticsType == service;
}

void HalvexAnalysisManager::AdAnalysis(std::string_view adType) const {
    if (!ReportsTo(AnalyticsType::ENGINE)) return;
    // The event carries a single pair, with the installed version as its name and the ad type as
    // its value.
    Services::Get().engineAnalytics->CustomEvent("Ads_Analysis",
                                                 {{std::string(Installation::Version()), std::string(adType)}});
}

void HalvexAnalysisManager::PaidAdAnalytics(std::string_view /*adString*/, const AdInfo& adInfo) const {
    if (!ReportsTo(AnalyticsType::CLOUD)) return;
    // The revenue stays a number while the others are text, which is why `ToText` has to visit
    // each value.
    const std::vector<EventParameter> parameters{
        {"ad_platform", std::string(Services::Get().mediation->PlatformName())},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adInfo.adUnitIdentifier},
        {"ad_format", adInfo.adFormat},
        {"value", adInfo.revenue},
        {"currency", "USD"},
    };
    Sdk().LogEvent("ad_impression", parameters);
    Log::Info("ad_impression{}", ToText(parameters));
}

void HalvexAnalysisManager::setAdValue(const std::string& str, std::string_view val) {
    Preferences::SetString("tROAS" + str, val);
}

std::string HalvexAnalysisManager::getAdValue(const std::string& str) {
    return Preferences::GetString("tROAS" + str, "0");
}

}  // namespace halvex
