#include "ads/ad_constants.h"
#include "ads/ads_manager.h"
#include "ads/controller/ad_controller.h"
#include "ads/controller/ads_ids.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace halvex {

bool AdController::IsAppOpenAdReadyToLoad() const {
    return !AdsIds::AppOpenAdUnitId().empty() && AdConstants::shouldDisplayAds() && AdConstants::showMediationAppOpen &&
           !isAppOpenAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsAppOpenAdAvailable() const {
    const std::string& unit = AdsIds::AppOpenAdUnitId();
    return !unit.empty() && Sdk().IsReady(AdFormat::AppOpen, unit) && AdConstants::shouldDisplayAds() &&
           AdConstants::showMediationAppOpen && HasElapsed(AdConstants::adDelay, currentTime_AppOpenAd) &&
           isSdkInitialized;
}

void AdController::InitializeAppOpenAds() {
    if (!IsAppOpenAdReadyToLoad()) return;
    Log::Info("-------- Initializing App Open Ad --------");
    ResetAppOpenTime();

    AdEvents& events = Sdk().Events(AdFormat::AppOpen);
    events.hidden.Subscribe(this, &AdController::OnAppOpenDismissedEvent);
    events.loaded.Subscribe(this, &AdController::OnAppOpenLoaded);
    events.loadFailed.Subscribe(this, &AdController::OnAppOpenLoadFailed);
    events.displayFailed.Subscribe(this, [](auto&&...) {
        Log::Info("=============> Display Failed App Open Ads <===============");
        AdConstants::IsAdWasShowing = false;
    });
    events.revenuePaid.Subscribe(this, [](std::string_view unit, const AdInfo& info) {
        Log::Info("=============> App Open Ads Renevue Paid <===============");
        TrackAdRevenue(unit, info);
    });

    reloadAppOpen();
}

void AdController::reloadAppOpen() {
    Sdk().Load(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId());
}

void AdController::ShowMediatedAppOpen() {
    if (!AdsManager::RC_AppOpen) return;
    if (std::exchange(AdConstants::IsAdWasShowing, false)) return;
    if (!AdConstants::shouldDisplayAds()) return;

    if (Sdk().IsReady(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId())) {
        ReportToAnalytics(AdType::OPEN_AD_MEDIATION);
        AdConstants::IsAdWasShowing = true;
        Sdk().Show(AdFormat::AppOpen, AdsIds::AppOpenAdUnitId());
    } else {
        Log::Info("Load App Open Ad");
        reloadAppOpen();
    }
}

void AdController::OnAppOpenLoaded(std::string_view /*unit*/, const AdInfo& /*info*/) {
    isAppOpenAdisbeingLoaded = false;
    const bool inBootScene = Scenes::ActiveIndex() == 0;
    if (inBootScene && showOpenAdOnSplashSecondTime) {
        ShowMediatedAppOpen();
        showOpenAdOnSplashSecondTime = false;
    }
    Log::Info("=============> Loaded App Open Ads <===============");
}

void AdController::OnAppOpenLoadFailed(std::string_view /*unit*/, const AdError& /*error*/) {
    isAppOpenAdisbeingLoaded = false;
    Log::Info("=============> Load Failed App Open Ads <===============");
    CallLater(RetryDelay(++appOpenRetryAttempt), &AdController::reloadAppOpen);
}

void AdController::OnAppOpenDismissedEvent(std::string_view /*unit*/, const AdInfo& /*info*/) {
    if (!IsAppOpenAdReadyToLoad()) return;
    Log::Info("=============> Closed App Open Ads <===============");
    ResetAppOpenTime();
    isAppOpenAdisbeingLoaded = true;
    reloadAppOpen();
}

}  // namespace halvex
