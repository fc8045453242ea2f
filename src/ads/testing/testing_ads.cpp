/*
 * Turns the buttons of a test panel into calls on the ad controller and mirrors the log in a
 * label. The methods that need the controller look it up at each press and do nothing without one,
 * except the availability check, which logs an answer either way. The log is followed from
 * enabling to disabling.
 */
#include "ads/testing/testing_ads.h"

#include "ads/controller/ad_controller.h"
#include "engine/ui/ui.h"
#include "services/services.h"

namespace halvex {
namespace {

using AdType = AdController::AdType;
using BannerAdTypes = AdController::BannerAdTypes;

// The static and the interstitial ad share this name, so the placement does not tell them apart.
constexpr std::string_view kInterstitialPlacement = "interstitial_test";

// Read anew at each call, so the panel follows a controller that appears, goes or is replaced
// while it is open.
Ref<AdController> Controller() {
    return AdController::instance;
}

}  // namespace

void TestingAds::OnEnable() {
    // Without a label the size keeps its last value, and the log is followed all the same.
    if (debugText) textSize = Ui::RectOf(debugText->Object()).Size();
    // The engine's log keeps no stack traces.
    Log::MessageReceived().Subscribe(
        this, [this](LogLevel level, std::string_view line) { ShowLogsOnText(line, {}, level); });
}

void TestingAds::OnDisable() {
    // The callback holds a bare `this`, so it must not stay subscribed once the panel is gone.
    Log::MessageReceived().UnsubscribeAll(this);
}

void TestingAds::ShowLogsOnText(std::string_view line, std::string_view /*stackTrace*/, LogLevel /*level*/) {
    // Replaces the text instead of adding to it, so the label never grows beyond one message and
    // its separator.
    if (debugText) debugText->text = fmt::format("\n======================================\n{}", line);
}

void TestingAds::ShowAppOpen() {
    if (Controller()) Controller()->ShowMediatedAppOpen();
}

void TestingAds::ShowDebugger() {
    // Goes straight to the mediation service, so it needs no ad controller.
    Services::Get().mediation->ShowDebugger();
}

void TestingAds::ShowBanner() {
    if (Controller()) Controller()->ShowBannerAd(BannerAdTypes::BANNER);
}

void TestingAds::ShowAdaptiveBanner() {
    if (Controller()) Controller()->ShowBannerAd(BannerAdTypes::ADAPTIVE);
}

void TestingAds::HideBanner() {
    if (Controller()) Controller()->HideBannerAd(BannerAdTypes::BANNER);
}

void TestingAds::ShowNativeBanner() {
    if (Controller()) Controller()->ShowBannerAd(BannerAdTypes::NATIVE);
}

void TestingAds::HideNativeBanner() {
    if (Controller()) Controller()->HideBannerAd(BannerAdTypes::NATIVE);
}

void TestingAds::RequestStaticAd() {
    if (Controller()) Controller()->LoadAd(AdType::STATIC);
}

void TestingAds::ShowStaticAd() {
    if (Controller()) Controller()->ShowAd(AdType::STATIC, kInterstitialPlacement);
}

void TestingAds::RequestInterstitilAd() {
    if (Controller()) Controller()->LoadAd(AdType::INTERSTITIAL);
}

void TestingAds::ShowInterstitilAd() {
    if (Controller()) Controller()->ShowAd(AdType::INTERSTITIAL, kInterstitialPlacement);
}

void TestingAds::RequestRewardedAd() {
    // Asks only when no rewarded ad is ready, while the other request methods pass every press on.
    if (Controller() && !Controller()->IsRewardedAdAvailable()) Controller()->LoadAd(AdType::REWARDED);
}

void TestingAds::ShowRewardedAd() {
    if (Controller()) Controller()->ShowAd(AdType::REWARDED, "reward_test");
}

void TestingAds::RequestRewardedInterstitialAd() {
    if (Controller()) Controller()->LoadAd(AdType::REWARDED_INTERSTITIAL);
}

void TestingAds::CheckAndShowRewardedAd() {
    // A missing controller is reported in the same way as a missing ad.
    if (Controller() && Controller()->IsRewardedAdAvailable()) {
        Log::Info("========== Rewarded Ad Available ==========");
    } else {
        Log::Info("========== No Rewarded Ad Available ==========");
    }
}

void TestingAds::ShowRateUs() {
    if (Controller()) Controller()->PromptRateMenu(false);
}

}  // namespace halvex
