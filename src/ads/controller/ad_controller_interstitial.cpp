#include "ads/ad_constants.h"
#include "ads/controller/ad_controller.h"
#include "ads/controller/ads_ids.h"
#include "engine/core/log.h"

namespace halvex {

bool AdController::IsInterstitialReadyToLoad() const {
    return !AdsIds::InterstitialAdUnitId().empty() && AdConstants::shouldDisplayAds() &&
           AdConstants::showInterstitialAd && !isInterstitialAdisbeingLoaded && isSdkInitialized;
}

bool AdController::IsInterstitialAdAvailable() const {
    const std::string& unit = AdsIds::InterstitialAdUnitId();
    return !unit.empty() && Sdk().IsReady(AdFormat::Interstitial, unit) && AdConstants::shouldDisplayAds() &&
           AdConstants::showInterstitialAd && isSdkInitialized &&
           HasElapsed(AdConstants::adDelay, currentTime_Interstitial);
}

void AdController::InitializeInterstitialAds() {
    if (!IsInterstitialReadyToLoad()) return;
    Log::Info("-------- Initializing interstitial Ad --------");
    ResetInterstitialTime();

    AdEvents& events = Sdk().Events(AdFormat::Interstitial);
    events.loaded.Subscribe(this, &AdController::OnInterstitialLoaded);
    events.loadFailed.Subscribe(this, &AdController::OnInterstitialLoadFailed);
    events.displayFailed.Subscribe(this, &AdController::OnInterstitialDisplayFailed);
    events.hidden.Subscribe(this, &AdController::OnInterstitialHidden);
    events.revenuePaid.Subscribe(this, [](std::string_view unit, const AdInfo& info) {
        Log::Info("-------- Interstitial revenue paid --------");
        AdConstants::IsAdWasShowing = true;
        TrackAdRevenue(unit, info);
    });

    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    isInterstitialAdisbeingLoaded = true;
    Sdk().Load(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId());
}

void AdController::ShowInterstitial(std::string_view placement) {
    if (!IsInterstitialAdAvailable()) {
        Log::Info("-------- Interstitial Ad is not ready yet --------");
        LoadInterstitial();
        return;
    }
    ReportToAnalytics(AdType::INTERSTITIAL);
    UpdateGame_Sounds_Banners(false);
    Sdk().Show(AdFormat::Interstitial, AdsIds::InterstitialAdUnitId(), placement);
}

void AdController::OnInterstitialLoaded(std::string_view /*unit*/, const AdInfo& /*info*/) {
    Log::Info("-------- Interstitial loaded --------");
    interstitialRetryAttempt = 0;
    isInterstitialAdisbeingLoaded = false;
}

void AdController::OnInterstitialLoadFailed(std::string_view /*unit*/, const AdError& error) {
    const float delay = RetryDelay(++interstitialRetryAttempt);
    Log::Info("-------- Interstitial failed to load with error code: {} --------", NameOf(error.code));
    isInterstitialAdisbeingLoaded = false;
    CallLater(delay, &AdController::LoadInterstitial);
}

void AdController::OnInterstitialDisplayFailed(std::string_view /*unit*/, const AdError& error,
                                               const AdInfo& /*info*/) {
    Log::Info("-------- Interstitial failed to display with error code: {} --------", NameOf(error.code));
    UpdateGame_Sounds_Banners(true);
    LoadInterstitial();
}

void AdController::OnInterstitialHidden(std::string_view /*unit*/, const AdInfo& /*info*/) {
    AdConstants::IsAdWasShowing = true;
    Log::Info("-------- Interstitial dismissed --------");
    ResetInterstitialTime();
    UpdateGame_Sounds_Banners(true);
    LoadInterstitial();
}

}  // namespace halvex
