#include "ads/controller/ad_controller.h"

#include <algorithm>

#include "ads/ad_constants.h"
#include "ads/analytics/halvex_analysis_manager.h"
#include "ads/controller/ads_ids.h"
#include "ads/device/device_settings_manager.h"
#include "ads/rating/inapp_review_manager.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"

namespace halvex {
namespace {

constexpr std::string_view kLaterLaunchKey = "AppOpenSplash";

bool IsRewarded(AdController::AdType type) {
    return type == AdController::AdType::REWARDED || type == AdController::AdType::REWARDED_INTERSTITIAL;
}

bool IsInterstitial(AdController::AdType type) {
    return type == AdController::AdType::STATIC || type == AdController::AdType::INTERSTITIAL;
}

}  // namespace

Ref<AdController> AdController::Instance() {
    if (!instance)
        Log::Error("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance;
}

AdMediation& AdController::Sdk() {
    return *Services::Get().mediation;
}

void AdController::OnCreate() {
    if (instance && instance.Get() != this) {
        Object().Destroy();
    } else {
        instance = this;
        if (dontDestroyOnLoad) Object().KeepAcrossScenes();
    }
    Sdk().SetHasUserConsent(true);
    Sdk().SetDoNotSell(false);
    AdConstants::CountGameSession();
}

void AdController::OnDestroy() {
    if (!Services::Exists()) return;
    Sdk().initialized.UnsubscribeAll(this);
    for (const AdFormat format : kAdFormats) Sdk().Events(format).UnsubscribeAll(this);
}

void AdController::StartAdController() {
    showOpenAdOnSplashSecondTime = Preferences::GetBool(kLaterLaunchKey);
    Preferences::SetBool(kLaterLaunchKey, true);
    Application::Get().keepScreenAwake = true;

    iapInstance = GetComponent<InappReviewManager>();
    if (!iapInstance) iapInstance = Object().AddComponent<InappReviewManager>();
    if (const auto profiler = GetComponent<DeviceSettingsManager>()) profiler->ApplyDeviceSettings();

    Sdk().initialized.Subscribe(this, &AdController::OnSdkInitialized);
    Sdk().SetSdkKey(AdsIds::SDKKey());
    Sdk().Initialize();
}

void AdController::OnSdkInitialized() {
    isSdkInitialized = true;
    Log::Info("-------- Ad SDK initialized --------");
    InitializeBannerAds();
    InitializeMRecAds();
    // On a later launch the app-open ad goes first, to arrive while the boot scene is still up.
    if (showOpenAdOnSplashSecondTime) InitializeAppOpenAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    if (!showOpenAdOnSplashSecondTime) InitializeAppOpenAds();
    sdkInitializationAddition.Raise();
}

void AdController::OnApplicationPause(bool paused) {
    if (paused) return;
    Log::Info("=============> Calling App Open Ads <===============");
    ShowMediatedAppOpen();
}

void AdController::LoadAd(AdType type) {
    if (IsRewarded(type)) LoadRewardedAd();
    if (IsInterstitial(type) && AdConstants::shouldDisplayAds()) LoadInterstitial();
}

void AdController::ShowAd(AdType type, std::string_view placement) {
    if (IsRewarded(type)) ShowRewardedAd(placement);
    if (IsInterstitial(type) && AdConstants::shouldDisplayAds()) ShowInterstitial(placement);
}

void AdController::PromptRateMenu(bool /*ratePopUp*/) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    HideMRec();
    reviewDialogMethod.Raise();
}

Sequence AdController::showingIOSRate(bool /*ratePopUp*/) {
    co_await NextFrame();
}

void AdController::UpdateGame_Sounds_Banners(bool status) {
    ToggleBannerVisibility(status);
    UpdateGameSound(status);
}

void AdController::UpdateGameSound(bool status) {
    Log::Info("-------- Game Sound => {} --------", status ? "ON" : "OFF");
    updateGameSoundMethod.Raise(status);
}

float AdController::RetryDelay(int attempt) {
    return static_cast<float>(1 << std::min(6, attempt));
}

void AdController::ReportToAnalytics(AdType type) {
    if (HalvexAnalysisManager::Instance) HalvexAnalysisManager::Instance->AdAnalysis(type);
}

void AdController::ReportToAnalytics(BannerAdTypes type) {
    if (HalvexAnalysisManager::Instance) HalvexAnalysisManager::Instance->AdAnalysis(type);
}

void AdController::TrackAdRevenue(std::string_view adString, const AdInfo& adInfo) {
    if (HalvexAnalysisManager::Instance) HalvexAnalysisManager::Instance->PaidAdAnalytics(adString, adInfo);
}

void AdController::ShowNativeAlert() {
    alert = Services::Get().alerts->Show("Try Later", "Ad is Not Available right now.");
    if (alert) alert->completed.Subscribe(this, &AdController::OnAlertCompleteHandler);
}

void AdController::OnAlertCompleteHandler(int /*button*/) {
    if (alert) alert->completed.Unsubscribe(this, &AdController::OnAlertCompleteHandler);
}

}  // namespace halvex
