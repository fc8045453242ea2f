/*
 * Listens to the ad controller's static events while enabled: reward outcomes go to the log, a
 * review request may open the rating dialog, and fetched remote values fill one number. The first
 * instance to be created registers itself and outlives scene loads, while a later one destroys
 * itself. The lists in `OnEnable` and `OnDisable` must name the same events.
 */
#include "ads/testing/plugin_callbacks_test.h"

#include <exception>

#include "ads/ad_constants.h"
#include "ads/controller/ad_controller.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "services/analytics.h"
#include "services/services.h"

namespace halvex {

// Creates nothing: without an instance it logs the error and still returns the empty reference, so
// the caller has to check it.
Ref<PluginCallbacksTest> PluginCallbacksTest::Instance() {
    if (!instance) {
        Log::Error("PluginCallbacksTest instance is null. Make sure the instance is initialized before accessing it.");
    }
    return instance;
}

void PluginCallbacksTest::OnCreate() {
    // A second copy leaves before it can replace `instance` or be kept across scenes.
    if (instance && instance.Get() != this) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void PluginCallbacksTest::OnEnable() {
    AdController::gaveRewardMethod.Subscribe(this, &PluginCallbacksTest::EarnedReward);
    AdController::noRewardedVideoMethod.Subscribe(this, &PluginCallbacksTest::NoRewardedVideo);
    AdController::cancelRewardedAdMethod.Subscribe(this, &PluginCallbacksTest::CancelRewardedAd);
    AdController::reviewDialogMethod.Subscribe(this, &PluginCallbacksTest::promptReviewDialog);
    AdController::onRemoteConfigSuccess.Subscribe(this, &PluginCallbacksTest::OnRemoteDataFetched);
}

void PluginCallbacksTest::OnDisable() {
    AdController::gaveRewardMethod.UnsubscribeAll(this);
    AdController::noRewardedVideoMethod.UnsubscribeAll(this);
    AdController::cancelRewardedAdMethod.UnsubscribeAll(this);
    AdController::reviewDialogMethod.UnsubscribeAll(this);
    AdController::onRemoteConfigSuccess.UnsubscribeAll(this);
}

void PluginCallbacksTest::EarnedReward() {
    Log::Info("========== Earned Reward =================");
}

void PluginCallbacksTest::NoRewardedVideo() {
    Log::Info(
        "=========================================================== No Rewards"
        "===========================================================");
}

void PluginCallbacksTest::CancelRewardedAd() {
    Log::Info("========== Cancel Reward =================");
}

void PluginCallbacksTest::promptReviewDialog() {
    // The event is only a request; on false, no dialog opens and the banner stays as it is.
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Log::Info("Rate event called");
    const Vec2 screen = Ui::Screen().Size();
    // Only a screen taller than it is wide gets the portrait dialog: 1080x1920 does, while
    // 1920x1080 and a square one get the landscape dialog.
    const Template* dialog = Resources::Load<Template>(screen.y > screen.x ? kPortraitDialog : kLandscapeDialog);
    Instantiate(dialog ? *dialog : Template{});
    if (AdController::instance) AdController::instance->HideBannerAd(AdController::BannerAdTypes::NATIVE);
}

void PluginCallbacksTest::OnRemoteDataFetched(const RemoteValues& values) {
    Log::Info("==========> {} Data Fetched => User Side <==========", Services::Get().analytics->ProductName());
    // One `try` spans the loop, so a value that throws ends the scan, and the last number read
    // before it stays.
    try {
        for (const auto& [key, value] : values) {
            // The remote key is sought inside the configured one: with `dummyRemoteKey` as
            // "level_cap", both "level_cap" and "cap" match, but "level_cap_2" does not.
            if (dummyRemoteKey.find(key) != std::string::npos) dummyDefaultRemoteValue = value.AsInt();
        }
    } catch (const std::exception& error) {
        Log::Error("Error Occur: {}", error.what());
    }
}

}  // namespace halvex
