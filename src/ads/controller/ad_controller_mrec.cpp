#include "ads/ad_constants.h"
#include "ads/controller/ad_controller.h"
#include "ads/controller/ads_ids.h"
#include "engine/core/log.h"

namespace halvex {

bool AdController::IsMRecBannerAdReadToLoad() const {
    return !AdsIds::MRECBannerAdUnitId().empty() && AdConstants::shouldDisplayAds() &&
           AdConstants::showNativeBannerAd && isSdkInitialized;
}

bool AdController::IsMRecBannerAdAvailable() const {
    return IsMRecBannerAdReadToLoad() && !isMRECBannerAdisbeingLoaded;
}

void AdController::InitializeMRecAds() {
    if (AdsIds::MRECBannerAdUnitId().empty()) return;
    Log::Info("-------- Initializing MRec Banner Ad  --------");

    AdEvents& events = Sdk().Events(AdFormat::Mrec);
    events.loaded.Subscribe(this, &AdController::OnMRecLoaded);
    events.loadFailed.Subscribe(this, &AdController::OnMRecLoadFailed);
    events.clicked.Subscribe(this, [](auto&&...) { Log::Info("-------- MRec ad clicked --------"); });
    events.revenuePaid.Subscribe(this, [](std::string_view unit, const AdInfo& info) {
        Log::Info("-------- MRec ad revenue paid --------");
        TrackAdRevenue(unit, info);
    });

    isMRECBannerAdShowing = false;
    Sdk().CreateView(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId(), NativeBannerPos);
}

void AdController::ShowMRec() {
    if (AdsIds::MRECBannerAdUnitId().empty()) return;
    Log::Warning("$$Tag: Showing MRec ");
    LoadMRec();
}

// The MREC is never loaded as such: showing it is what asks for an ad.
void AdController::LoadMRec() {
    if (AdsIds::MRECBannerAdUnitId().empty()) return;
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = true;
    Sdk().Show(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
}

void AdController::HideMRec() {
    isMRECBannerAdShowing = false;
    Sdk().Hide(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId());
}

void AdController::ToggleMRecVisibility(bool show) const {
    ToggleViewVisibility(AdFormat::Mrec, AdsIds::MRECBannerAdUnitId(), isMRECBannerAdShowing, show);
}

void AdController::OnMRecLoaded(std::string_view /*unit*/, const AdInfo& /*info*/) {
    ReportToAnalytics(BannerAdTypes::NATIVE);
    Log::Info("-------- MRec ad loaded --------");
    isMRECBannerAdisbeingLoaded = false;
    isMRECBannerAdShowing = true;
    mRecRetryAttempt = 0;
}

// No retry: it would put the MREC on a screen that no longer wants it.
void AdController::OnMRecLoadFailed(std::string_view /*unit*/, const AdError& error) {
    Log::Info("-------- MRec ad failed to load with error code: {} --------", NameOf(error.code));
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = false;
    ++mRecRetryAttempt;
}

}  // namespace halvex
