#include <sstream>

#include "engine/host/application.h"
#include "engine/ui/text.h"
#include "services/ad_mediation.h"
#include "services/local/event_journal.h"
#include "services/store_review.h"
#include "support/full_disk.h"
#include "support/services_test.h"

namespace halvex {
namespace {

class StandIns : public ServicesTest {
protected:
    StandIns() {
        // Pauses are listened to from construction on, so a test that expects an exact `heard`
        // also proves that no further pause or resume took place.
        Application::Get().pauseChanged.Subscribe(
            this, [this](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    }

    void StartMediation(AdFormat format) {
        AdEvents& events = sdk.Events(format);
        // The generic lambdas accept whatever arguments an event carries and drop them, so one
        // helper serves events of different signatures.
        const auto listen = [this](auto& event, const char* name) {
            event.Subscribe(this, [this, name](auto&&...) { heard.emplace_back(name); });
        };
        listen(events.loaded, "loaded");
        listen(events.loadFailed, "load failed");
        listen(events.displayed, "displayed");
        listen(events.displayFailed, "display failed");
        listen(events.revenuePaid, "revenue");
        listen(events.rewardReceived, "reward");
        listen(events.clicked, "clicked");
        listen(events.hidden, "hidden");
        // The key is set before `Initialize`, and the second that follows gives the start-up time
        // to finish before a test loads anything.
        sdk.SetSdkKey("key");
        sdk.Initialize();
        Run(1);
    }

    AdMediation& sdk = *services.mediation;
    Lines heard;
};

TEST_F(StandIns, ARewardedAdStopsGameTimeAndReportsInOrderBeforeTheOneResume) {
    StartMediation(AdFormat::Rewarded);
    sdk.Load(AdFormat::Rewarded, "unit");
    Run(1);
    sdk.Show(AdFormat::Rewarded, "unit", "Here");
    // Game time is read once the ad is up and compared about five seconds later: the frames go on,
    // but `Time::Now` must not.
    const double gameTime = Time::Now();
    Run(4.9f);
    // At 4.9 seconds the reward has not come yet. The final list has it ahead of the click, so it
    // must arrive before the tap on the ad.
    EXPECT_EQ(heard.back(), "revenue");
    Run(0.2f);
    EXPECT_EQ(Time::Now(), gameTime);
    ASSERT_TRUE(Tap("HouseAd"));
    ASSERT_TRUE(Tap("AdClose"));

    EXPECT_EQ(heard, (Lines{"loaded", "pause", "displayed", "revenue", "reward", "clicked", "hidden", "resume"}));
    EXPECT_EQ(trace.Matching("ad *"), (Lines{"ad show rewarded Here", "ad hide rewarded"}));
    // Showing uses the loaded ad up, so another show needs another load.
    EXPECT_FALSE(sdk.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(StandIns, AFullScreenAdFailsToDisplayWhenUnloadedOrOverAnother) {
    // This load comes before initialization and leads to nothing: the show below still fails,
    // although a second has passed.
    sdk.Load(AdFormat::Interstitial, "unit");
    StartMediation(AdFormat::Interstitial);
    sdk.Show(AdFormat::Interstitial, "unit");
    sdk.Load(AdFormat::Interstitial, "unit");
    sdk.Load(AdFormat::Interstitial, "unit");
    // Just the interstitial events are subscribed, so the app-open ad leaves no "loaded" or
    // "displayed" in `heard`, merely its pause and resume. The two "loaded" entries come from the
    // two interstitial loads.
    sdk.Load(AdFormat::AppOpen, "other");
    Run(1);
    sdk.Show(AdFormat::AppOpen, "other");
    sdk.Show(AdFormat::Interstitial, "unit");
    RunFrames(1);
    ASSERT_TRUE(Tap("AdClose"));
    EXPECT_EQ(heard, (Lines{"display failed", "loaded", "loaded", "pause", "display failed", "resume"}));
}

TEST_F(StandIns, ABannerShowsOnlyOnceCreatedAndRefreshesOnlyWhileShown) {
    StartMediation(AdFormat::Banner);
    // No view exists yet, so this show has no effect, not even once the view is created. The later
    // show and hide fall in the same frame, and the 40 seconds after them must pass without a
    // load.
    sdk.Show(AdFormat::Banner, "unit");
    Run(1);
    sdk.CreateView(AdFormat::Banner, "unit", AdPosition::BottomCenter);
    sdk.Show(AdFormat::Banner, "unit");
    sdk.Hide(AdFormat::Banner, "unit");
    Run(40);
    EXPECT_EQ(heard, Lines{});

    sdk.Show(AdFormat::Banner, "unit");
    Run(40);
    // The banner must outlive a change of scene, so it is looked up after an empty scene has
    // replaced the old one.
    LoadScene([] {});
    const Rect rect = Ui::RectOf(*Scenes::Find("AdBanner"));
    EXPECT_EQ(rect.At(ui::kBottom), Vec2(640, 720));
    sdk.Hide(AdFormat::Banner, "unit");
    Run(40);
    // The 40 seconds on show account for two loads, the first and one refresh. The 40 seconds
    // after the hide add none.
    EXPECT_EQ(heard, (Lines{"loaded", "revenue", "loaded", "revenue"}));
    EXPECT_EQ(trace.Matching("ad *"), (Lines{"ad show banner", "ad hide banner"}));
}

TEST_F(StandIns, AlertsWaitTheirTurnAndDoNotPause) {
    const auto show = [this](const char* title) {
        services.alerts->Show(title, "Text")->completed.Subscribe(this, [this, title](int) {
            heard.emplace_back(title);
        });
    };
    show("First");
    show("Second");
    // A repeat of a waiting alert joins it instead of queueing again: two taps answer three calls,
    // and the first tap completes both "First" handlers before "Second" appears.
    show("First");
    RunFrames(1);
    ASSERT_TRUE(Tap("AlertOk"));
    EXPECT_EQ(Scenes::Find("AlertTitle")->GetComponent<Text>()->text, "Second");
    ASSERT_TRUE(Tap("AlertOk"));
    EXPECT_FALSE(Scenes::Find("AlertOk"));
    EXPECT_EQ(heard, (Lines{"First", "First", "Second"}));
}

TEST_F(StandIns, AReviewResumesOnceWhetherItIsClosedOrLeftAlone) {
    // Closed early, the review is done at once, and the five seconds that follow must not bring a
    // second resume. Left alone, it is still open after one second and must end by itself within
    // the next five.
    for (const bool closed : {true, false}) {
        heard.clear();
        const auto launch = services.storeReview->CreateManager()->LaunchReviewFlow({});
        Run(1);
        if (closed) {
            ASSERT_TRUE(Tap("AdClose"));
        }
        EXPECT_EQ(launch->isDone, closed);
        Run(5);
        EXPECT_EQ(heard, (Lines{"pause", "resume"}));
    }
}

TEST_F(StandIns, TheJournalStaysBoundedAndKeepsTheLatestLine) {
    EventJournal journal(folder.path);
    // This offers about 4 MB in all, so the journal has to move to the old file and drop lines to
    // keep both files within `kFullSize`.
    for (int i = 0; i < 400; ++i) journal.Write("test", std::string(10'000, 'x'));
    // The invalid byte must not cost the line: its readable end and its parameters are still
    // expected as the last thing in the file.
    journal.Write("test", "not \xff UTF-8", {{"n", 2.5}});

    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(folder.path / name), EventJournal::kFullSize);
    }
    EXPECT_TRUE(Journal().ends_with("UTF-8\",\"parameters\":{\"n\":2.5}}\n"));
}

TEST_F(StandIns, EachLineOfTheJournalIsWholeOrAbsentAfterAFullDiskOrACrash) {
    // Returns the event names in the journal and checks the form of the lines on the way. A line
    // must end in `"}`, which holds here because these events carry no parameters. The 9 is the
    // length of `"event":"`, so the name starts right after it.
    const auto events = [this] {
        Lines read;
        std::istringstream lines(Journal());
        for (std::string line; std::getline(lines, line);) {
            const std::size_t at = line.find("\"event\":\"");
            EXPECT_TRUE(line.starts_with("{\"time\":") && line.ends_with("\"}") && at != std::string::npos) << line;
            if (at != std::string::npos) read.push_back(line.substr(at + 9, line.find('"', at + 9) - at - 9));
        }
        EXPECT_TRUE(Journal().ends_with('\n'));
        return read;
    };
    EventJournal journal(folder.path);
    journal.Write("test", "before");
    // Leaves half a line with no line break, as a crash in mid-write would. The next write has to
    // get rid of it, or its own text would be glued to the fragment.
    std::ofstream(folder.path / "analytics.jsonl", std::ios::app) << "{\"time\":12,\"serv";
    {
        // Ten bytes of room let a write start but not finish, so what did get out must be taken
        // back. The inner scope lifts the limit before "after" is written.
        const FullDisk full(std::filesystem::file_size(folder.path / "analytics.jsonl") + 10);
        journal.Write("test", "cut off");
        journal.Write("test", "no room");
        EXPECT_EQ(events(), Lines{"before"});
    }
    journal.Write("test", "after");
    EXPECT_EQ(events(), (Lines{"before", "after"}));
    EXPECT_EQ(trace.Count("warning *analytics.jsonl cannot be written."), 1);
}

TEST_F(StandIns, AJournalThatCannotBeWrittenWarnsOnce) {
    // The parent folder does not exist, so both writes fail. Neither may throw, and the second
    // must stay silent.
    EventJournal journal(folder.path / "missing");
    journal.Write("test", "one");
    journal.Write("test", "two");
    EXPECT_EQ(trace.Count("warning *analytics.jsonl cannot be written."), 1);
}

}  // namespace
}  // namespace halvex
