/*
 * Static front to the ad controller, whose calls do nothing to ads while no controller exists. A
 * rewarded request stores its action and subscribes to the controller's reward event, and
 * GiveReward later ends that subscription and runs the action.
 */
#include "ads/ads_manager.h"

#include <fmt/core.h>

#include "ads/analytics/halvex_analysis_manager.h"
#include "ads/controller/ad_controller.h"

namespace halvex {
namespace {

using AdType = AdController::AdType;
using BannerAdTypes = AdController::BannerAdTypes;

/// Owns the facade's subscription, since a static function cannot.
struct RewardListener : Tracked {
    void OnReward() { AdsManager::GiveReward(); }
};

RewardListener* Listener() {
    static RewardListener listener;
    return &listener;
}

}  // namespace

void AdsManager::ShowBanner() {
    // RC_Banner is asked only for showing, so a banner already on view can still be hidden after
    // the switch goes off.
    if (RC_Banner && AdController::instance) AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
}

void AdsManager::HideBanner() {
    if (AdController::instance) AdController::instance->HideBannerAd(BannerAdTypes::BANNER);
}

void AdsManager::ShowMrec() {
    if (AdController::instance) AdController::instance->ShowBannerAd(BannerAdTypes::NATIVE);
}

void AdsManager::HideMrec() {
    if (AdController::instance) AdController::instance->HideBannerAd(BannerAdTypes::NATIVE);
}

bool AdsManager::IsInterstitialAvailable() {
    return AdController::instance && AdController::instance->IsInterstitialAdAvailable();
}

bool AdsManager::IsRewardedAvailable() {
    return AdController::instance && AdController::instance->IsRewardedAdAvailable();
}

void AdsManager::ShowInterstitilAd(std::string_view placement) {
    if (AdController::instance) AdController::instance->ShowAd(AdType::INTERSTITIAL, placement);
}

void AdsManager::ShowRewardedAd(Callback<> _rewardAction, std::string_view placement) {
    rewardAction = std::move(_rewardAction);
    // A request that ended without a reward leaves its subscription behind. The check keeps it
    // single, so the next reward runs only the latest action, and only once.
    if (!AdController::gaveRewardMethod.IsSubscribed(Listener(), &RewardListener::OnReward)) {
        AdController::gaveRewardMethod.Subscribe(Listener(), &RewardListener::OnReward);
    }
    if (AdController::instance) AdController::instance->ShowAd(AdType::REWARDED, placement);
    SendAnalyticsEvents(fmt::format("Rewarded_ad_{}", placement));
}

void AdsManager::GiveReward() {
    // Unsubscribing comes before the action, or it would also remove the subscription of a new
    // request made inside it.
    AdController::gaveRewardMethod.Unsubscribe(Listener(), &RewardListener::OnReward);
    // A copy, because the action may make the next request and so replace itself.
    const Callback<> action = rewardAction;
    action();
}

void AdsManager::SendAnalyticsEvents(std::string_view eventName) {
    // Without a manager the event is dropped.
    if (const Ref<HalvexAnalysisManager> manager = HalvexAnalysisManager::instance()) manager->CustomEvent(eventName);
}

}  // namespace halvex
