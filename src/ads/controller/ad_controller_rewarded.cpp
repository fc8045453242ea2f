/*
 * Runs the rewarded-ad cycle: load, show, settle the reward, load again. InitializeRewardedAds
 * subscribes the handlers and starts a load, and from then on the SDK's callbacks drive the cycle.
 * isRewardedAdisbeingLoaded keeps loads from overlapping, while AdConstants::sawRewarded carries
 * the outcome of one show: ShowRewardedAd clears it, the reward callback sets it and
 * OnRewardedHidden acts on it.
 */
#include "ads/ad_constants.h"
#include "ads/controller/ad_controller.h"
#include "ads/controller/ads_ids.h"
#include "engine/core/log.h"

namespace halvex {
namespace {

constexpr float kLoadWatchdog = 60;  ///< Seconds of game time after which an unanswered load no longer blocks the next.

}  // namespace

bool AdController::IsRewardedAdReadyToLoad() const {
    return !AdsIds::RewardedAdUnitId().empty() && AdConstants::showRewardedAd && !isRewardedAdisbeingLoaded &&
           isSdkInitialized;
}

// A loaded ad is not enough: HasElapsed must also accept AdDelayReward against
// currentTime_Rewarded, so a ready ad can still be refused.
bool AdController::IsRewardedAdAvailable() const {
    const std::string& unit = AdsIds::RewardedAdUnitId();
    return !unit.empty() && Sdk().IsReady(AdFormat::Rewarded, unit) && AdConstants::showRewardedAd &&
           HasElapsed(AdConstants::AdDelayReward, currentTime_Rewarded) && isSdkInitialized;
}

void AdController::InitializeRewardedAds() {
    // The guard covers the subscriptions too, so a call before the SDK is initialized subscribes
    // nothing and has to be repeated.
    if (!IsRewardedAdReadyToLoad()) return;
    Log::Info("-------- Initializing Rewarded Ad --------");
    ResetRewardedTime();

    AdEvents& events = Sdk().Events(AdFormat::Rewarded);
    events.loaded.Subscribe(this, &AdController::OnRewardedLoaded);
    events.loadFailed.Subscribe(this, &AdController::OnRewardedLoadFailed);
    events.displayFailed.Subscribe(this, &AdController::OnRewardedDisplayFailed);
    events.displayed.Subscribe(this, [](auto&&...) {
        Log::Info("-------- Rewarded ad displayed --------");
        AdConstants::IsAdWasShowing = true;
    });
    events.clicked.Subscribe(this, [](auto&&...) { Log::Info("-------- Rewarded ad clicked --------"); });
    events.hidden.Subscribe(this, &AdController::OnRewardedHidden);
    events.rewardReceived.Subscribe(this, [](auto&&...) {
        Log::Info("-------- Rewarded ad received reward --------");
        AdConstants::sawRewarded = true;
    });
    events.revenuePaid.Subscribe(this, [](std::string_view unit, const AdInfo& info) {
        Log::Info("-------- Rewarded ad revenue paid --------");
        AdConstants::IsAdWasShowing = true;
        TrackAdRevenue(unit, info);
    });

    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    // Set before Load, so that a callback arriving during that call clears the flag instead of
    // being overwritten by it.
    isRewardedAdisbeingLoaded = true;
    CallLater(kLoadWatchdog, &AdController::resetRewardedAdisbeingLoaded);
    Sdk().Load(AdFormat::Rewarded, AdsIds::RewardedAdUnitId());
}

void AdController::ShowRewardedAd(std::string_view placement) {
    // Forgets the reward of the previous show, which would otherwise be granted again if this ad
    // is closed early.
    AdConstants::sawRewarded = false;
    if (!IsRewardedAdAvailable()) {
        Log::Info("-------- Rewarded Ad is not ready yet --------");
        NoAdAvailable();
        // Does nothing while a load is already under way.
        LoadRewardedAd();
        return;
    }
    ReportToAnalytics(AdType::REWARDED);
    UpdateGame_Sounds_Banners(false);
    Sdk().Show(AdFormat::Rewarded, AdsIds::RewardedAdUnitId(), placement);
}

void AdController::NoAdAvailable() {
    Log::Info("-------- No Rewarded Ad Available --------");
    ShowNativeAlert();
    noRewardedVideoMethod.Raise();
}

void AdController::DecideForReward() {
    if (AdConstants::sawRewarded) {
        GaveReward();
    } else {
        CancelReward();
    }
}

void AdController::GaveReward() {
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    Log::Info("-------- Gave Reward --------");
    gaveRewardMethod.Raise();
}

void AdController::CancelReward() {
    Log::Info("-------- Reward Skipped --------");
    cancelRewardedAdMethod.Raise();
}

void AdController::OnRewardedLoaded(std::string_view /*unit*/, const AdInfo& /*info*/) {
    Log::Info("-------- Rewarded ad loaded --------");
    isRewardedAdisbeingLoaded = false;
    // A watchdog left running could fire during a later load and let a second one start beside it.
    CancelCalls(&AdController::resetRewardedAdisbeingLoaded);
    rewardedRetryAttempt = 0;
}

void AdController::OnRewardedLoadFailed(std::string_view /*unit*/, const AdError& error) {
    // The count grows before use: the first failure asks for RetryDelay(1), the second for
    // RetryDelay(2), and a successful load starts over from 0.
    const float delay = RetryDelay(++rewardedRetryAttempt);
    Log::Info("-------- Rewarded ad failed to load with error code: {} --------", NameOf(error.code));
    // LoadRewardedAd would refuse the delayed retry if the flag were still set.
    isRewardedAdisbeingLoaded = false;
    CancelCalls(&AdController::resetRewardedAdisbeingLoaded);
    CallLater(delay, &AdController::LoadRewardedAd);
}

void AdController::OnRewardedDisplayFailed(std::string_view /*unit*/, const AdError& error, const AdInfo& /*info*/) {
    Log::Info("-------- Rewarded ad failed to display with error code: {} --------", NameOf(error.code));
    // Pairs with the false passed in ShowRewardedAd; the failed and the hidden handler both pass
    // true.
    UpdateGame_Sounds_Banners(true);
    NoAdAvailable();
    LoadRewardedAd();
}

void AdController::OnRewardedHidden(std::string_view /*unit*/, const AdInfo& /*info*/) {
    Log::Info("-------- Rewarded ad dismissed --------");
    ResetRewardedTime();
    UpdateGame_Sounds_Banners(true);
    AdConstants::IsAdWasShowing = true;
    DecideForReward();
    LoadRewardedAd();
}

}  // namespace halvex
