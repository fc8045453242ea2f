/*
 * Checks what the ad controller asks of the mediation, in which order and after which waits, and
 * what the game gets back. The first group of tests puts in a mediation that writes down its
 * calls, so a test plays the ad network itself by raising events. The retry cases run on the same
 * set-up, once per format. The last group keeps the fixture's own mediation, taps the close button
 * of its ads and reads the trace. `Controller()` dereferences the live instance, so tests boot
 * before they use it.
 */
#include <cmath>
#include <set>

#include "ads/ads_test.h"
#include "ads/testing/testing_ads.h"
#include "engine/core/log.h"

namespace halvex {
namespace {

/// Notes what it is asked, and answers nothing unless the test does.
struct SilentMediation : AdMediation {
    std::string_view PlatformName() const override { return "Silent"; }
    void SetHasUserConsent(bool consent) override { calls.push_back(fmt::format("consent {}", consent)); }
    void SetDoNotSell(bool value) override { calls.push_back(fmt::format("do not sell {}", value)); }
    void SetSdkKey(std::string_view) override { calls.emplace_back("key"); }
    void Initialize() override { calls.emplace_back("initialize"); }
    void CreateView(AdFormat format, std::string_view, AdPosition) override { Note("create", format); }
    void SetBannerWidth(std::string_view, float pixels) override { calls.push_back(fmt::format("width {}", pixels)); }
    void SetBannerExtraParameter(std::string_view, std::string_view key, std::string_view) override {
        // The parameter's key is the whole line, which is why a bare `adaptive_banner` stands in
        // the expected calls.
        calls.emplace_back(key);
    }
    void SetBannerBackground(std::string_view, const Color&) override { calls.emplace_back("background"); }
    void Load(AdFormat format, std::string_view) override { Note("load", format); }
    // Readiness is whatever the test put into `ready`, at first nothing. The query leaves no line,
    // so polling it does not upset the expected calls.
    bool IsReady(AdFormat format, std::string_view) const override { return ready.contains(format); }
    void Show(AdFormat format, std::string_view, std::string_view) override { Note("show", format); }
    void Hide(AdFormat format, std::string_view) override { Note("hide", format); }
    void ShowDebugger() override {}

    void Note(std::string_view verb, AdFormat format) { calls.push_back(fmt::format("{} {}", verb, NameOf(format))); }
    Lines TakeCalls() { return std::exchange(calls, {}); }

    Lines calls;
    std::set<AdFormat> ready;
};

class Requests : public AdsTest {
protected:
    // The services own the mediation from here on, and `sdk` just refers to it. The member is
    // initialised before this body runs, so there is an object to hand over.
    Requests() { services.mediation.reset(&sdk); }

    // Answers for the mediation once `Boot()` has run. Clearing first drops what the boot asked
    // for, so `calls` then holds just what the answer set off.
    void Initialize() {
        sdk.calls.clear();
        sdk.initialized.Raise();
    }

    SilentMediation& sdk = *new SilentMediation;
};

// The two checks split the launch at the mediation's answer: consent and key go out before it, the
// formats are set up after it. The launch leaves `AppOpenSplash` at 1, which the next test stores
// beforehand to pass for a later launch.
TEST_F(Requests, AFirstLaunchSetsTheAppOpenAdUpLast) {
    Boot();
    EXPECT_EQ(sdk.calls, (Lines{"consent true", "do not sell false", "key", "initialize"}));
    Initialize();
    EXPECT_EQ(sdk.calls, (Lines{"width 320", "create banner", "adaptive_banner", "create mrec", "load interstitial",
                                "load rewarded", "load app-open"}));
    EXPECT_EQ(Preferences::GetInt("AppOpenSplash"), 1);
    EXPECT_TRUE(Application::Get().keepScreenAwake);
}

TEST_F(Requests, ALaterLaunchAsksForTheAppOpenAdFirstButShowsNoneAfterTheBootScene) {
    Preferences::SetInt("AppOpenSplash", 1);
    Boot();
    // Set between the boot and the answer, because the banner is set up on the answer. Compared
    // with the first launch, the width is 1280 instead of 320, `background` and `load banner`
    // appear, and `adaptive_banner` is gone.
    Controller().isSmartBanner = Controller().shouldHaveBannerBg = Controller().showBannerOnIntialization = true;
    Controller().isAdaptiveBanner = false;
    Initialize();
    sdk.Events(AdFormat::AppOpen).loaded.Raise("", {});
    EXPECT_EQ(sdk.calls, (Lines{"width 1280", "create banner", "background", "load banner", "create mrec",
                                "load app-open", "load interstitial", "load rewarded"}));
}

TEST_F(Requests, EmptyUnitsSwitchEveryFormatOff) {
    config.ads.units = {};
    Boot();
    Initialize();
    AdsManager::ShowMrec();
    AdsManager::ShowInterstitilAd("Here");
    AdsManager::ShowRewardedAd({}, "Here");
    EXPECT_EQ(sdk.calls, Lines{});
    EXPECT_TRUE(trace.Saw("alert Try Later"));
}

TEST_F(Requests, AnUnansweredLoadBlocksRewardedAdsForAMinuteAndInterstitialsForGood) {
    Boot();
    Initialize();
    sdk.calls.clear();
    // Asks for both formats after a further wait. Counted from the set-up, whose loads nobody
    // answered, the two rounds come at 59 and 61 seconds. A refused request does not restart the
    // minute, or the rewarded one at 61 would be refused too.
    const auto askAfter = [this](float seconds) {
        Run(seconds);
        Controller().LoadAd(AdType::REWARDED_INTERSTITIAL);
        Controller().LoadAd(AdType::STATIC);
        return sdk.TakeCalls();
    };
    EXPECT_EQ(askAfter(59), Lines{});
    EXPECT_EQ(askAfter(2), Lines{"load rewarded"});
}

TEST_F(Requests, TheBannerShowsByItselfOnlyIfItsVeryFirstLoadSucceeds) {
    Boot();
    Controller().showBannerOnIntialization = true;
    Initialize();
    sdk.calls.clear();
    // The failure uses up the first load. The retry comes after 2 seconds, which 2.1 just covers,
    // and its success adds no `show banner` although the controller is set to show one.
    sdk.Events(AdFormat::Banner).loadFailed.Raise("", {});
    Run(2.1f);
    sdk.Events(AdFormat::Banner).loaded.Raise("", {});
    EXPECT_EQ(sdk.calls, Lines{"load banner"});
}

TEST_F(Requests, NoCallbackRunsOnADestroyedController) {
    Boot();
    Initialize();
    Controller().Object().Destroy();
    RunFrames(1);
    trace.lines.clear();
    sdk.initialized.Raise();
    for (const AdFormat format : kAdFormats) {
        sdk.Events(format).loaded.Raise("", {});
        sdk.Events(format).loadFailed.Raise("", {});
    }
    // Comes before the call of `Instance()`, which logs an error itself when there is no
    // controller and would fill the trace.
    EXPECT_EQ(trace.lines, Lines{});
    EXPECT_FALSE(AdController::Instance());
    EXPECT_TRUE(trace.Saw("error AdController instance is null.*"));
}

TEST_F(Requests, ADuplicatesTeardownLeavesTheLiveControllersCallbacksAlone) {
    const auto addDuplicate = [this] {
        SceneObject::Create("Duplicate").AddComponent<AdController>();
        RunFrames(2);
    };
    Boot();
    addDuplicate();
    Initialize();
    // The same seven lines as on a first launch. A duplicate that had stayed subscribed would have
    // added its own.
    EXPECT_EQ(sdk.calls.size(), 7);
    addDuplicate();
    trace.lines.clear();
    sdk.Events(AdFormat::Mrec).loaded.Raise("", {});
    sdk.Events(AdFormat::AppOpen).loadFailed.Raise("", {});
    // One line for each event: the live controller still listens after the second duplicate went,
    // and nobody else does.
    EXPECT_EQ(trace.Matching("log *"), (Lines{"log -------- MRec ad loaded --------",
                                              "log =============> Load Failed App Open Ads <==============="}));
}

TEST_F(Requests, TheTestPanelAsksTheControllerItselfAndMirrorsEveryLogLine) {
    Boot();
    Initialize();
    SceneObject& object = SceneObject::Create("Panel");
    auto& panel = object.AddComponent<TestingAds>();
    panel.debugText = object.AddComponent<Text>();
    AdConstants::disableAds();
    sdk.ready = {AdFormat::Interstitial, AdFormat::Rewarded};
    sdk.Events(AdFormat::Interstitial).loaded.Raise("", {});
    sdk.Events(AdFormat::Rewarded).loaded.Raise("", {});
    Run(AdConstants::AdDelayReward);
    sdk.calls.clear();

    panel.RequestStaticAd();
    panel.ShowStaticAd();
    panel.RequestRewardedAd();
    EXPECT_EQ(sdk.TakeCalls(), Lines{});
    panel.ShowRewardedAd();
    EXPECT_EQ(sdk.TakeCalls(), Lines{"show rewarded"});
    sdk.ready.clear();
    panel.RequestRewardedAd();
    EXPECT_EQ(sdk.TakeCalls(), Lines{"load rewarded"});

    Log::Warning("from elsewhere");
    // The whole text is compared, so the line must replace what the panel showed before instead of
    // joining it.
    EXPECT_EQ(panel.debugText->text, "\n======================================\nfrom elsewhere");
}

// The boot runs for seconds before the mediation answers, so a delay counted from anything earlier would be over.
TEST_F(Requests, TheInterstitialAndRewardedDelaysStartAtTheirSetUp) {
    Boot();
    sdk.ready = {AdFormat::Interstitial, AdFormat::Rewarded};
    Initialize();
    int interstitialFrom = -1;
    int rewardedFrom = -1;
    // Looks before it runs the frame, so frame 0 is the moment of set-up. At 60 frames a second, a
    // delay of 1 second is first seen at frame 60; one above 3 seconds would leave the -1.
    for (int frame = 0; frame <= 3 * 60; ++frame) {
        if (interstitialFrom < 0 && Controller().IsInterstitialAdAvailable()) interstitialFrom = frame;
        if (rewardedFrom < 0 && Controller().IsRewardedAdAvailable()) rewardedFrom = frame;
        RunFrames(1);
    }
    EXPECT_EQ(interstitialFrom, AdConstants::adDelay * 60);
    EXPECT_EQ(rewardedFrom, AdConstants::AdDelayReward * 60);
}

TEST_F(Requests, AnAppOpenAdThatFailsToDisplayLeavesTheNextReturnFreeToShowOne) {
    Boot();
    Initialize();
    sdk.ready = {AdFormat::AppOpen};
    sdk.calls.clear();
    ReturnToApp();
    EXPECT_EQ(sdk.TakeCalls(), Lines{"show app-open"});
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    // This return counts as coming from the ad just shown, so it brings none and leaves the next
    // one free.
    ReturnToApp();
    EXPECT_EQ(sdk.TakeCalls(), Lines{});

    ReturnToApp();
    // The failure takes back the mark that the third return left. Otherwise the fourth would count
    // as a return from an ad, and there would be one line instead of two.
    sdk.Events(AdFormat::AppOpen).displayFailed.Raise("", {}, {});
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    ReturnToApp();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{"show app-open", "show app-open"}));
}

struct RetryCase {
    const char* name;
    AdFormat format;
    // Seconds until the first retry that follows a success: 2 where the success starts the
    // doubling anew, 64 for the app-open ad, which keeps the wait it had reached.
    int delayAfterSuccess;
};
class Retries : public Requests, public testing::WithParamInterface<RetryCase> {};

TEST_P(Retries, WaitTwiceAsLongEachTimeUpTo64Seconds) {
    Boot();
    Initialize();
    AdEvents& events = sdk.Events(GetParam().format);
    const auto failAndTimeTheRetry = [&] {
        sdk.calls.clear();
        const double start = Time::Now();
        events.loadFailed.Raise("", {});
        RunUntil([this] { return !sdk.calls.empty(); }, 100);
        EXPECT_EQ(sdk.calls, Lines{fmt::format("load {}", NameOf(GetParam().format))});
        return std::lround(Time::Now() - start);
    };
    // The second 64 shows the cap: without it the seventh wait would be 128.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(failAndTimeTheRetry(), delay);
    events.loaded.Raise("", {});
    EXPECT_EQ(failAndTimeTheRetry(), GetParam().delayAfterSuccess);
}

INSTANTIATE_TEST_SUITE_P(Formats, Retries,
                         testing::Values(RetryCase{"Banner", AdFormat::Banner, 2},
                                         RetryCase{"Interstitial", AdFormat::Interstitial, 2},
                                         RetryCase{"Rewarded", AdFormat::Rewarded, 2},
                                         RetryCase{"AppOpen", AdFormat::AppOpen, 64}),
                         kCaseName);

class Ads : public AdsTest {
protected:
    // The fixture is the callback's owner. The lambda keeps the pointer and not the text, so the
    // name must outlive the ad, as a literal does.
    void RequestReward(const char* name) {
        AdsManager::ShowRewardedAd({this, [this, name] { rewards.emplace_back(name); }}, name);
    }
    // The time decides the reward: 2 seconds earn none in these tests, 6 do. A failed
    // `ASSERT_TRUE` leaves just this helper, and the calling test goes on.
    void WatchAndClose(float seconds) {
        Run(seconds);
        ASSERT_TRUE(Tap("AdClose"));
    }

    Lines rewards;
};

TEST_F(Ads, ADuplicateCountsASessionAndLeavesTheLiveControllerWorking) {
    Boot();
    const Ref<AdController> first = AdController::instance;
    const Ref<SceneObject> duplicate = SceneObject::Create("Duplicate").AddComponent<AdController>().Object();
    RunFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(AdController::instance, first);
    EXPECT_EQ(AdConstants::getGameSession(), 2);

    RequestReward("One");
    WatchAndClose(6);
    EXPECT_EQ(rewards, Lines{"One"});
}

TEST_F(Ads, WithoutAControllerTheTestPanelFindsNoAdAndDoesNothingElse) {
    auto& panel = SceneObject::Create("Panel").AddComponent<TestingAds>();
    panel.ShowBanner();
    panel.RequestRewardedAd();
    panel.ShowRewardedAd();
    panel.CheckAndShowRewardedAd();
    EXPECT_EQ(trace.lines, Lines{"log ========== No Rewarded Ad Available =========="});
}

TEST_F(Ads, AnInterstitialHidesTheBannerAndTheNextWaitsForItsDelay) {
    Boot();
    AdsManager::ShowBanner();
    Run(1);
    AdsManager::ShowInterstitilAd("First");
    WatchAndClose(1);
    Run(0.5f);
    // Half a second after the close is too early, and the request is dropped, not kept: `TooSoon`
    // shows up nowhere. At 1.1 seconds an interstitial is available again.
    AdsManager::ShowInterstitilAd("TooSoon");
    Run(0.6f);

    EXPECT_TRUE(AdsManager::IsInterstitialAvailable());
    EXPECT_EQ(trace.Matching("ad *"), (Lines{"ad show banner", "ad hide banner", "ad show interstitial First",
                                             "ad hide interstitial", "ad show banner"}));
    EXPECT_EQ(trace.Matching("log * Game Sound *"),
              (Lines{"log -------- Game Sound => OFF --------", "log -------- Game Sound => ON --------"}));
}

TEST_F(Ads, ABannerThatTheGameHidStaysHiddenAfterAnInterstitial) {
    Boot();
    AdsManager::ShowBanner();
    Run(1);
    AdsManager::HideBanner();
    AdsManager::ShowInterstitilAd("Here");
    WatchAndClose(1);
    Run(1);
    EXPECT_EQ(trace.Count("ad show banner"), 1);
}

TEST_F(Ads, AFailedMrecWaitsForItsNextShow) {
    Boot();
    config.ads.fill = false;
    AdsManager::ShowMrec();
    ASSERT_TRUE(Await("log * MRec ad failed to load with error code: NoFill *"));
    config.ads.fill = true;
    // 70 seconds outlast the longest retry wait of 64, so a pending retry would have shown up.
    EXPECT_FALSE(Await("ad show mrec", 70));
    AdsManager::ShowMrec();
    EXPECT_TRUE(Await("ad show mrec"));
}

TEST_F(Ads, WithAdsOffOnlyRewardedAdsShow) {
    Boot();
    AdsManager::ShowBanner();
    Run(1);
    AdConstants::disableAds();
    AdsManager::ShowBanner();
    AdsManager::ShowMrec();
    AdsManager::ShowInterstitilAd("Here");
    ReturnToApp();
    RequestReward("Here");
    Run(1);
    EXPECT_EQ(trace.Matching("ad *"), (Lines{"ad show banner", "ad hide banner", "ad show rewarded Here"}));
}

TEST_F(Ads, OnlyAStoredOneCountsAsOnAndRatingTheAppHidesTheBanner) {
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    // With nothing stored ads are on, but a stored 2 turns them off: being non-zero is not enough.
    Preferences::SetInt("ADS_KEY", 2);
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    AdConstants::EnableAds();
    EXPECT_TRUE(AdConstants::CanShowFirstAppOpen());

    Boot();
    EXPECT_FALSE(AdConstants::CanShowFirstAppOpen());
    AdsManager::ShowBanner();
    Run(1);
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    AdConstants::userHasRatedApp();
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    EXPECT_EQ(trace.Matching("ad *"), (Lines{"ad show banner", "ad hide banner"}));
}

TEST_F(Ads, OnlyTheLatestRequestIsRewardedAndOnlyOnce) {
    // No controller exists yet. The request must not linger and be paid out by a later ad.
    RequestReward("BeforeBoot");
    Boot();
    RequestReward("ClosedEarly");
    WatchAndClose(2);
    RequestReward("TooSoon");
    EXPECT_TRUE(trace.Saw("alert Try Later"));
    EXPECT_TRUE(trace.Saw("event Rewarded_ad_TooSoon"));
    Run(2);
    RequestReward("Watched");
    WatchAndClose(6);
    EXPECT_EQ(rewards, Lines{"Watched"});

    Run(2);
    // Goes past `AdsManager`, so no callback belongs to this ad, and the one for `Watched` is
    // already spent.
    Controller().ShowAd(AdType::REWARDED, "NotThroughTheFacade");
    WatchAndClose(6);
    EXPECT_EQ(rewards, Lines{"Watched"});
}

TEST_F(Ads, ARewardWhoseOwnerIsGoneDoesNothing) {
    Boot();
    SceneObject& owner = SceneObject::Create("Owner");
    AdsManager::ShowRewardedAd({&owner, [this] { rewards.emplace_back("Orphan"); }}, "Here");
    // The ad runs on and the reward is still logged, but a callback whose owner is destroyed is
    // skipped. It captures the fixture, so a call would be noticed.
    owner.Destroy();
    WatchAndClose(6);
    EXPECT_TRUE(trace.Saw("log -------- Gave Reward --------"));
    EXPECT_EQ(rewards, Lines{});
}

TEST_F(Ads, ARewardCanRestartTheInterstitialDelay) {
    Boot();
    Controller().shouldResetIntersititialTimeOnReward = true;
    RequestReward("Here");
    WatchAndClose(6);
    EXPECT_FALSE(AdsManager::IsInterstitialAvailable());
}

TEST_F(Ads, AFailureToDisplayAlertsRestoresTheBannerAndLoadsAgain) {
    config.ads.display = false;
    Boot();
    AdsManager::ShowBanner();
    Run(1);
    RequestReward("Here");
    Run(1);
    AdsManager::ShowInterstitilAd("Here");
    Run(1);

    EXPECT_EQ(trace.Count("alert Try Later"), 1);
    EXPECT_EQ(trace.Matching("ad *").back(), "ad show banner");
    EXPECT_TRUE(AdsManager::IsRewardedAvailable());
    EXPECT_TRUE(AdsManager::IsInterstitialAvailable());
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    EXPECT_EQ(rewards, Lines{});
}

TEST_F(Ads, AReturnToTheAppBringsAnAppOpenAdUnlessItIsFromAnotherAd) {
    Boot();
    AdsManager::ShowInterstitilAd("Here");
    WatchAndClose(1);
    Run(1);
    EXPECT_FALSE(trace.Saw("ad show app-open"));

    // Closing the app-open ad must not count as a return, or the numbers would run ahead. The
    // second round also needs a fresh ad to have loaded after the first.
    for (const int shown : {1, 2}) {
        ReturnToApp();
        WatchAndClose(1);
        Run(1);
        EXPECT_EQ(trace.Count("ad show app-open"), shown);
    }
    AdsManager::RC_AppOpen = false;
    ReturnToApp();
    EXPECT_EQ(trace.Count("ad show app-open"), 2);
}

}  // namespace
}  // namespace halvex
