/*
 * Checks the analytics that go out, the remote values that come in and the milestones of playing
 * time. A typical test prepares `config` or `services`, boots, and then reads the trace, the
 * journal or the switches. The order matters: the boot runs the dependency check and applies the
 * fetched values, so what it should meet must be set before. The fetched values land in static
 * fields of `AdsManager`, which the table of switches checks one key at a time. The milestone
 * tests run the clock forward, with the time scale at zero or with a timer that is created late.
 */
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "ads/ads_test.h"
#include "ads/analytics/attribution_sdk_initializer.h"
#include "ads/analytics/google_app_tracking_constants.h"
#include "ads/analytics/halvex_session_analytics_manager.h"
#include "ads/analytics/halvex_session_time_manager.h"
#include "ads/testing/plugin_callbacks_test.h"
#include "engine/core/log.h"
#include "engine/host/installation.h"
#include "engine/scene/template.h"

namespace halvex {
namespace {

using AnalyticsType = HalvexAnalysisManager::AnalyticsType;

/// Answers the dependency check at once, and throws from one operation.
struct BrokenAnalytics : Analytics {
    explicit BrokenAnalytics(std::string_view broken) : broken(broken) {}

    std::string_view ProductName() const override { return "Broken"; }
    void SetConsent(const std::vector<Consent>&) override { Try("consent"); }
    // `done` runs before this returns, so whatever the game does on the answer happens inside its
    // own call.
    void CheckAndFixDependencies(Callback<DependencyStatus> done) override { done(DependencyStatus::Available); }
    void SetCrashCollectionEnabled(bool) override {}
    void OpenDefaultApp() override { Try("app"); }
    void LogEvent(std::string_view, const std::vector<EventParameter>&) override { Try("event"); }

    // An operation other than the chosen one succeeds silently, so each case sees a single kind of
    // failure.
    void Try(std::string_view operation) const {
        if (operation == broken) throw std::runtime_error("It broke.");
    }

    std::string_view broken;
};

struct KindCase {
    const char* name;
    AnalyticsType type;
    bool available;
    Lines events;
    int refusals = 0;
};
using AnalyticsKinds = AdsTableTest<KindCase>;

TEST_P(AnalyticsKinds, DecideWhichEventsGoOut) {
    config.analytics.available = GetParam().available;
    Boot();
    Analysis().analyticsType = GetParam().type;
    AdsManager::SendAnalyticsEvents("custom");
    Analysis().AdAnalysis(BannerAdTypes::IDLE_NATIVE);
    AdsManager::ShowInterstitilAd("Here");
    ASSERT_TRUE(Await("ad show interstitial Here"));

    EXPECT_EQ(trace.Matching("event *"), GetParam().events);
    EXPECT_EQ(trace.Saw("log Halvex_custom"), GetParam().available);
    EXPECT_EQ(trace.Count("log No analytics sent"), GetParam().refusals);
}

// The custom event depends just on availability. The kind decides the name under which the ad
// analysis goes out: `Ads_Analysis`, `ad_impression` or none. `None` is refused twice, while
// unavailable analytics neither sends an event nor logs a refusal.
INSTANTIATE_TEST_SUITE_P(
    All, AnalyticsKinds,
    testing::Values(KindCase{"Engine", AnalyticsType::ENGINE, true, {"event custom", "event Ads_Analysis"}},
                    KindCase{"Cloud", AnalyticsType::CLOUD, true, {"event custom", "event ad_impression"}},
                    KindCase{"Social", AnalyticsType::SOCIAL, true, {"event custom"}},
                    KindCase{"None", AnalyticsType::NONE, true, {"event custom"}, 2},
                    KindCase{"Unavailable", AnalyticsType::NONE, false, {}}),
    kCaseName);

using Reports = AdsTest;

TEST_F(Reports, ReachTheJournalWithTheirParametersAndWithoutSecrets) {
    Boot();
    AdsManager::ShowMrec();
    Run(1);
    Analysis().analyticsType = AnalyticsType::ENGINE;
    Analysis().AdAnalysis(AdType::OPEN_AD_MEDIATION);
    // The quantity goes in as 2 and is written as 2.0. The last argument is the receipt, which
    // must not reach the journal.
    AttributionSdkInitializer::initializer->CompletedIosPurchase("gold", "EUR", 2, 1.5, "t1", "secret receipt");

    const std::string journal = Journal();
    for (
        const std::string& part : Lines{
            R"("attribution","event":"connect")",
            R"("attribution","event":"impression","parameters":{"format":"mrec")",
            R"("purchase","parameters":{"product":"gold","currency":"EUR","quantity":2.0,"unitPrice":1.5,"transaction":"t1"})",
            R"("ad_source":"House","ad_unit_name":")" + config.ads.units.mrec +
                R"(","ad_format":"mrec","value":0.001,"currency":"USD"})",
            fmt::format(R"("Ads_Analysis","parameters":{{"{}":"ad_app_open_max"}})", Installation::Version()),
        }) {
        // Each part is a fragment of a record, so fields beyond it may change without breaking the
        // test.
        EXPECT_NE(journal.find(part), std::string::npos) << part;
    }
    // One word of the receipt is enough to find it, even if just its beginning were written.
    EXPECT_EQ(journal.find("secret"), std::string::npos);
    EXPECT_EQ(journal.find(config.attributionKey), std::string::npos);
}

TEST_F(Reports, ADuplicateManagerGoesWithoutStartingTheSdkAgain) {
    Boot();
    const Ref<HalvexAnalysisManager> first = HalvexAnalysisManager::Instance;
    const Ref<SceneObject> duplicate = SceneObject::Create("Duplicate").AddComponent<HalvexAnalysisManager>().Object();
    RunFrames(2);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(HalvexAnalysisManager::Instance, first);
    // The single check is the boot's. The duplicate is gone within two frames and must not make a
    // second.
    EXPECT_EQ(trace.Count("log Checking Dependencies"), 1);
}

struct BreakCase {
    const char* name;
    // Trace lines that end in the exception's text: a failing event logs one, the other two
    // operations none.
    int loggedErrors;
};
using BrokenSdk = AdsTableTest<BreakCase>;

// The case's name is also the operation that throws. Whichever it is, the fetch completes once and
// an interstitial becomes available, so the exception must be caught on the way.
TEST_P(BrokenSdk, StopsNeitherTheAdsNorTheCaller) {
    services.analytics = std::make_unique<BrokenAnalytics>(GetParam().name);
    Boot();
    AdsManager::SendAnalyticsEvents("custom");
    EXPECT_TRUE(AdsManager::IsInterstitialAvailable());
    EXPECT_EQ(trace.Count("log Fetch completed successfully!"), 1);
    EXPECT_EQ(trace.Count("*It broke."), GetParam().loggedErrors);
}

INSTANTIATE_TEST_SUITE_P(In, BrokenSdk,
                         testing::Values(BreakCase{"consent", 0}, BreakCase{"app", 0}, BreakCase{"event", 1}),
                         kCaseName);

struct FetchCase {
    const char* name;
    RemoteAnswer answer;
    const char* line;
    bool adsStart;
    // `RC_powerup_count` after the boot: 7 where the fetched 7.9 is cut to a whole number, 3 where
    // the default stays.
    int powerUps;
};
using Fetches = AdsTableTest<FetchCase>;

TEST_P(Fetches, StartTheAdsUnlessTheyStayPending) {
    // Every case offers the same value, so the answer alone decides whether it is applied.
    config.remote = {GetParam().answer, {{"RC_powerup_count", {"7.9"}}}};
    Boot();
    EXPECT_TRUE(trace.Saw(GetParam().line));
    EXPECT_EQ(AdsManager::IsRewardedAvailable(), GetParam().adsStart);
    EXPECT_EQ(AdsManager::RC_powerup_count, GetParam().powerUps);
    // The game leaves the boot scene whatever the answer, even when the ads do not start.
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

INSTANTIATE_TEST_SUITE_P(
    All, Fetches,
    testing::Values(FetchCase{"Success", RemoteAnswer::Success, "log <color=Green><b>Custom * Fetched</b></color>",
                              true, 7},
                    FetchCase{"Error", RemoteAnswer::Error, "log Fetch failed for unknown reason", true, 3},
                    FetchCase{"Throttled", RemoteAnswer::Throttled, "log Fetch throttled until 2*", true, 3},
                    FetchCase{"Pending", RemoteAnswer::Pending, "log Latest Fetch call still pending.", false, 3}),
    kCaseName);

/// A remote switch: the key that the shipped game fetches it by, its field, and the value that it has until then.
struct Switch {
    const char* key;
    // Points at the static field itself, so that one table can hold numbers and booleans.
    std::variant<int*, bool*> field;
    int byDefault;  ///< A boolean's as 0 or 1.

    int Read() const {
        return std::visit([](const auto* value) { return static_cast<int>(*value); }, field);
    }
    /// Unlike the default, and for a number unlike either number's default.
    int Fetched() const { return std::holds_alternative<bool*>(field) ? 1 - byDefault : 1000 + byDefault; }
    // The value in text form: the timer, 240 by default, is sent as `1240`, and the banner switch,
    // on by default, as `false`.
    RemoteValue Sent() const {
        if (std::holds_alternative<int*>(field)) return {std::to_string(Fetched())};
        return {Fetched() ? "true" : "false"};
    }
    // GoogleTest finds this by its name and prints the key when a case fails, instead of the
    // struct's bytes.
    friend void PrintTo(const Switch& remote, std::ostream* out) { *out << remote.key; }
};

// Written out on their own, so that a binding that the boot scene lacks or misspells leaves its switch unreached.
// `RC_mobl_spwn` has a longer key, since a key reaches every entry whose name contains it.
const Switch kSwitches[] = {
    {"RC_Inter_timer_ad", &AdsManager::RC_Inter_timer_ad, 240},
    {"RC_powerup_count", &AdsManager::RC_powerup_count, 3},
    {"RC_Inter_play_button", &AdsManager::RC_Inter_play_button, true},
    {"RC_Inter_back_button", &AdsManager::RC_Inter_back_button, true},
    {"RC_Banner", &AdsManager::RC_Banner, true},
    {"RC_Inter_mobl_leave", &AdsManager::RC_Inter_mobl_leave, false},
    {"RC_back_btn_mrec", &AdsManager::RC_back_btn_mrec, true},
    {"RC_settings_mrec", &AdsManager::RC_settings_mrec, true},
    {"RC_Play_mrec", &AdsManager::RC_Play_mrec, false},
    {"RC_zombie_mod_mrec", &AdsManager::RC_zombie_mod_mrec, true},
    {"RC_mega_rmp_mrec", &AdsManager::RC_mega_rmp_mrec, true},
    {"RC_mobl_spwn_reward", &AdsManager::RC_mobl_spwn, false},
    {"RC_Rewarded_cheats_unlk_ad", &AdsManager::RC_Rewarded_cheats_unlk_ad, true},
    {"RC_AppOpen", &AdsManager::RC_AppOpen, true},
    {"RC_inter_cht_cod_pnl_leave", &AdsManager::RC_inter_cht_cod_pnl_leave, true},
    {"RC_Im_hs_1", &AdsManager::RC_Im_hs_1, true},
    {"RC_Im_hs_2", &AdsManager::RC_Im_hs_2, true},
    {"RC_Im_hs_3", &AdsManager::RC_Im_hs_3, true},
    {"RC_Im_hs_4", &AdsManager::RC_Im_hs_4, true},
    {"RC_im_mega_bilbrd", &AdsManager::RC_im_mega_bilbrd, true},
    {"RC_im_ramp_end_1", &AdsManager::RC_im_ramp_end_1, true},
    {"RC_im_ramp_end_2", &AdsManager::RC_im_ramp_end_2, true},
    {"RC_im_ramp_strt_1", &AdsManager::RC_im_ramp_strt_1, true},
    {"RC_im_ramp_strt_2", &AdsManager::RC_im_ramp_strt_2, true},
    {"RC_im_front_road_bilbrd_1", &AdsManager::RC_im_front_road_bilbrd_1, true},
    {"RC_im_front_road_bilbrd_2", &AdsManager::RC_im_front_road_bilbrd_2, true},
    {"RC_im_left_road_bilbrd_1", &AdsManager::RC_im_left_road_bilbrd_1, true},
    {"RC_im_left_road_bilbrd_2", &AdsManager::RC_im_left_road_bilbrd_2, true},
    {"RC_im_left_road_bilbrd_3", &AdsManager::RC_im_left_road_bilbrd_3, true},
    {"RC_mode_unlock", &AdsManager::RC_mode_unlock, true},
    {"RC_im_cheat_code", &AdsManager::RC_im_cheat_code, true},
    {"RC_Car_Door_Enter", &AdsManager::RC_Car_Door_Enter, true},
    {"RC_mobl_spwn_inter", &AdsManager::RC_mobl_spwn_inter, false},
};

using RemoteSwitches = AdsTableTest<Switch>;

// One key at a time, so that a key that reached a second switch, or two bindings that were swapped, would show.
TEST_P(RemoteSwitches, EachTakesTheValueFetchedUnderItsOwnKeyAndNoOtherDoes) {
    const Switch& fetched = GetParam();
    config.remote.values = {{fetched.key, fetched.Sent()}};
    Boot();
    // Switches that were not fetched must still have their defaults. This rests on static fields
    // that no earlier test in the process has changed.
    for (const Switch& other : kSwitches) {
        const bool same = std::string_view(other.key) == fetched.key;
        EXPECT_EQ(other.Read(), same ? other.Fetched() : other.byDefault) << other.key;
    }
}

// The keys serve as test names, so they must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, RemoteSwitches, testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.key); });

using Dispatch = AdsTest;

TEST_F(Dispatch, AKeyReachesEveryEntryWhoseNameContainsIt) {
    // `Im_hs` is part of several names and turns the first switch off. The second gets it too, but
    // its own key follows and turns it on again. `RC_Banner_x` is longer than `RC_Banner`, and a
    // key must lie within the name, not the reverse, so the banner stays on. 5.5 is cut to 5.
    config.remote.values = {
        {"Im_hs", {"false"}}, {"RC_Im_hs_2", {"true"}}, {"RC_Banner_x", {"false"}}, {"number", {"5.5"}}};
    Boot();
    EXPECT_FALSE(AdsManager::RC_Im_hs_1);
    EXPECT_TRUE(AdsManager::RC_Im_hs_2);
    EXPECT_TRUE(AdsManager::RC_Banner);
    EXPECT_EQ(PluginCallbacksTest::instance->dummyDefaultRemoteValue, 5);
}

TEST_F(Dispatch, AnUnreadableValueEndsItThereAndTheAdsStillStart) {
    // 1e12 does not fit an `int`. What precedes it is kept, so the banner is off; the timer keeps
    // its 240, and `RC_mode_unlock`, which follows, is not reached and stays on.
    config.remote.values = {{"RC_Banner", {"false"}}, {"RC_Inter_timer_ad", {"1e12"}}, {"RC_mode_unlock", {"false"}}};
    Boot();
    EXPECT_FALSE(AdsManager::RC_Banner);
    EXPECT_EQ(AdsManager::RC_Inter_timer_ad, 240);
    EXPECT_TRUE(AdsManager::RC_mode_unlock);
    EXPECT_TRUE(trace.Saw("log <color=Red><b>* Local Json Activated Reason:The remote value *"));
    EXPECT_FALSE(trace.Saw("*Data Fetched => User Side*"));
    EXPECT_TRUE(AdsManager::IsRewardedAvailable());
}

TEST_F(Dispatch, AnErrorInAListenerEndsItToo) {
    config.remote.values = {{"RC_Inter_timer_ad", {"9"}}, {"RC_mode_unlock", {"false"}}};
    // This is `Boot()` in two halves: the entries exist after the first, and the values arrive in
    // the second, so the listener is in place in time.
    CreateBootScene();
    Analysis().remote_Data.front().onFetched.Subscribe(this, [](auto&&) { throw std::runtime_error("It broke."); });
    Run(4);
    EXPECT_TRUE(trace.Saw("log * Reason:It broke.*"));
    EXPECT_TRUE(AdsManager::RC_mode_unlock);
}

TEST_F(Reports, TheTrackingPromptFlagIsSavedAtOnceAndOnlyAStoredOneCountsAsShown) {
    // Reads the file itself, with no frame run since the change, so a value kept only in memory
    // would fail.
    const auto stored = [this] { return TextOf(folder.path / "preferences.json"); };
    EXPECT_FALSE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
    GoogleAppTrackingConstants::setAppTracking(true);
    EXPECT_TRUE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
    EXPECT_NE(stored().find(R"("GoogleAppTracking": 1)"), std::string::npos) << stored();
    GoogleAppTrackingConstants::setAppTracking(false);
    EXPECT_FALSE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
    // Taking the flag back stores 0 and does not remove the entry.
    EXPECT_NE(stored().find(R"("GoogleAppTracking": 0)"), std::string::npos) << stored();
    Preferences::SetInt("GoogleAppTracking", 2);
    EXPECT_FALSE(GoogleAppTrackingConstants::hasShownGpAppTrackiing());
}

using Milestones = AdsTest;

TEST_F(Milestones, ByMinuteComeInRealTimeAlsoWhileTheGateIsClosed) {
    config.analytics.available = false;
    CreateBootScene();
    Time::SetScale(0);
    double reachedAt = 0;
    // A second call would overwrite the time, so the check below also shows that none came later
    // in the run.
    HalvexSessionAnalyticsManager::on1minuteMethod.Subscribe(this, [&] { reachedAt = Time::RealNow(); });
    Run(125);
    EXPECT_NEAR(reachedAt, 61.5, 0.1);
    EXPECT_EQ(HalvexSessionAnalyticsManager::Instance->currentMinutes, 1);
    EXPECT_FALSE(trace.Saw("event *"));
}

TEST_F(Milestones, BySessionTimeComeEachSecondOfRealTimeAlsoAtTimeScaleZero) {
    Time::SetScale(0);
    const Template timer{"Timer", [](SceneObject& object) { object.AddComponent<HalvexSessionTimeManager>(); }};
    auto& manager = *Instantiate(timer).GetComponent<HalvexSessionTimeManager>();
    // Stopping half a second past the tenth tick keeps the count off the edge between two.
    Run(10.5f);
    EXPECT_EQ(manager.sessionTime, 10);
    Run(119.5f - 10.5f);
    EXPECT_FALSE(trace.Saw("log Halvex_Event *"));
    ASSERT_TRUE(Await("log Halvex_Event Session_2_Minutes", 2));
    EXPECT_NEAR(Time::RealNow(), 120, 1.1);
}

TEST_F(Milestones, ThatAreOverdueComeOneInEachCheck) {
    // Twelve minutes pass before the timer exists, so the milestones at 2, 5 and 10 are already
    // due when it starts.
    Run(12 * 60);
    const Template timer{"Timer", [](SceneObject& object) {
                             object.AddComponent<HalvexSessionTimeManager>().sessionTimeMethod =
                                 HalvexSessionTimeManager::SessionTimeMethods::EveryFrame;
                         }};
    Instantiate(timer);
    RunFrames(1);
    // One line after the first frame and three after ten more: a check takes one milestone, the
    // earliest, and leaves the rest to the next.
    EXPECT_EQ(trace.Count("log Halvex_Event *"), 1);
    RunFrames(10);
    EXPECT_EQ(trace.Matching("log *"),
              (Lines{"log Halvex_Event Session_2_Minutes", "log Halvex_Event Session_5_Minutes",
                     "log Halvex_Event Session_10_Minutes"}));
}

}  // namespace
}  // namespace halvex
