#include "ads/ad_constants.h"
#include "ads/controller/ad_controller.h"
#include "ads/controller/ads_ids.h"
#include "engine/core/log.h"
#include "engine/host/window.h"

namespace halvex {

void AdController::ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/) {
    if (!AdConstants::shouldDisplayAds()) return;
    if (type == BannerAdTypes::NATIVE) ShowMRec();
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE) ShowBanner();
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::NATIVE) HideMRec();
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE) HideBanner();
}

bool AdController::IsBannerAdReadyToLoad() const {
    return !AdsIds::BannerAdUnitId().empty() && AdConstants::shouldDisplayAds() && AdConstants::showBannerAd &&
           isSdkInitialized;
}

bool AdController::IsBannerAdAvailable() const {
    return IsBannerAdReadyToLoad() && !isBannerAdisbeingLoaded;
}

void AdController::InitializeBannerAds() {
    if (!IsBannerAdReadyToLoad()) return;
    Log::Info("-------- Initializing Banner ad --------");

    AdEvents& events = Sdk().Events(AdFormat::Banner);
    events.loaded.Subscribe(this, &AdController::OnBannerLoaded);
    events.loadFailed.Subscribe(this, &AdController::OnBannerLoadFailed);
    events.clicked.Subscribe(this, [](auto&&...) { Log::Info("-------- Banner ad clicked --------"); });
    events.revenuePaid.Subscribe(this, [](std::string_view unit, const AdInfo& info) {
        Log::Info("-------- Banner ad revenue paid --------");
        TrackAdRevenue(unit, info);
    });

    const std::string& unit = AdsIds::BannerAdUnitId();
    Sdk().SetBannerWidth(unit, isSmartBanner ? static_cast<float>(Window::Get().PixelSize().x) : 320);
    isBannerAdShowing = false;
    Sdk().CreateView(AdFormat::Banner, unit, bannerPosition);
    if (isAdaptiveBanner) Sdk().SetBannerExtraParameter(unit, "adaptive_banner", "true");
    if (shouldHaveBannerBg) Sdk().SetBannerBackground(unit, kBlack);
    if (showBannerOnIntialization) LoadBanner();
}

void AdController::LoadBanner() {
    Log::Info("-------- Loading Banner ad --------");
    isBannerAdisbeingLoaded = true;
    Sdk().Load(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::ShowBanner() {
    Log::Info("-------- Showing Banner ad --------");
    isBannerAdisbeingLoaded = true;
    Sdk().Show(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::HideBanner() {
    isBannerAdShowing = false;
    Log::Info("-------- Hiding Banner ad --------");
    Sdk().Hide(AdFormat::Banner, AdsIds::BannerAdUnitId());
}

void AdController::ToggleBannerVisibility(bool show) const {
    ToggleViewVisibility(AdFormat::Banner, AdsIds::BannerAdUnitId(), isBannerAdShowing, show);
}

void AdController::ToggleViewVisibility(AdFormat view, const std::string& unit, bool isShowing, bool show) {
    if (!isShowing) return;
    if (show) {
        Sdk().Show(view, unit);
    } else {
        Sdk().Hide(view, unit);
    }
}

void AdController::OnBannerLoaded(std::string_view /*unit*/, const AdInfo& /*info*/) {
    ReportToAnalytics(BannerAdTypes::BANNER);
    Log::Info("-------- Banner ad loaded --------");
    isBannerAdShowing = true;
    isBannerAdisbeingLoaded = false;
    bannerRetryAttempt = 0;
    if (showBannerOnIntialization) ShowBannerAd(BannerAdTypes::BANNER);
    showBannerOnIntialization = false;
}

void AdController::OnBannerLoadFailed(std::string_view /*unit*/, const AdError& error) {
    Log::Info("-------- Banner ad failed to load with error code: {} --------", NameOf(error.code));
    isBannerAdShowing = false;
    isBannerAdisbeingLoaded = false;
    CallLater(RetryDelay(++bannerRetryAttempt), &AdController::LoadBanner);
    showBannerOnIntialization = false;
}

}  // namespace halvex
