/*
 * Drives a small HUD with touches, keys and pauses, and checks which control answers. The
 * fixture's constructor loads the scene and runs one frame so that the controls can be found;
 * after that a test queues input and runs frames, and its expectations read what those frames did.
 * Send does both for a single touch. Clicks on the HUD's button add up in clicks, which nothing
 * but the test itself sets back between cases. A change that must fall between a touch's arrival
 * and the controls' reaction goes into beforeTheControls.
 */
#include "engine/ui/ui.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/builders.h"
#include "engine/ui/touch_controls.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

using Phase = Touch::Phase;

/// A HUD with a look area under a stick, a hold button and a button.
class UiTest : public testing::Test {
protected:
    UiTest() {
        test.LoadScene([this] {
            hud = ui::CreateCanvas("Hud");
            ui::AddGroup(*hud, "Look").AddComponent<LookArea>().sensitivity = 0.5f;
            ui::AddGroup(*hud, "Stick", ui::At(ui::kTopLeft, {0, 0}, {200, 200})).AddComponent<Stick>();
            fire = ui::AddGroup(*hud, "Fire", ui::At(ui::kTopLeft, {300, 0}, {100, 100})).AddComponent<HoldButton>();
            fire->button = "Fire";
            button =
                ui::AddButton(*hud, "Button", ui::At(ui::kTopLeft, {500, 0}, {100, 100})).Bind([this] { ++clicks; });
        });
        // A finger finds only what a frame has shown.
        test.RunFrames(1);
        // The change is moved out before it is called, so it runs in one frame and not again in
        // later ones.
        Application::Get().servicesDue.Subscribe(&test, [this] {
            if (const auto change = std::exchange(beforeTheControls, {})) change();
        });
    }

    // Touches travel as fractions of the screen, so the units are divided by its size: on a screen
    // of 1280 by 720 units, {640, 360} goes in as {0.5, 0.5}. The touch is acted on in the frame
    // that follows.
    void Send(Phase phase, int finger, Vec2 units) {
        Input::SendTouch({phase, finger, units / Ui::Screen().Size()});
        test.RunFrames(1);
    }

    // The centres of the two boxes placed in the constructor, with y growing downwards: 300 + 100
    // / 2 and 0 + 100 / 2 for the hold button.
    static constexpr Vec2 kOnFire{350, 50};
    static constexpr Vec2 kOnButton{550, 50};

    TestEngine test;
    /// Runs in the next frame before the controls act, where the ads' stand-ins close an ad that a click closed.
    std::function<void()> beforeTheControls;
    Ref<SceneObject> hud;
    Ref<HoldButton> fire;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(UiTest, AClickNeedsTheFingerToComeDownAndLiftOnTheButton) {
    // The button spans 500 to 600 across and 0 to 100 down. So {590, 90} is another spot on the
    // same button and still clicks, while {700, 50} is off it, whether the finger ends or starts
    // there.
    const struct {
        Vec2 down, up;
        int clicks;
    } cases[] = {{kOnButton, {590, 90}, 1}, {kOnButton, {700, 50}, 0}, {{700, 50}, kOnButton, 0}};
    for (const auto& example : cases) {
        clicks = 0;
        Send(Phase::Down, 0, example.down);
        Send(Phase::Up, 0, example.up);
        EXPECT_EQ(clicks, example.clicks);
    }
}

// The first click adds 1 from the binding and 10 from the listener, the second adds 1 more. Had
// Clear dropped the binding too, the sum would stay at 11; had it dropped nothing, it would be 22.
TEST_F(UiTest, ClearingListenersKeepsTheSceneBindings) {
    button->listeners.Subscribe(&test, [this] { clicks += 10; });
    button->Click();
    button->listeners.Clear();
    button->Click();
    EXPECT_EQ(clicks, 12);
}

TEST_F(UiTest, TheTopControlWinsTouchesAndShortcuts) {
    button->shortcut = Key::Escape;
    const auto tapAndType = [this] {
        const bool reached = Ui::Tap(button->Object());
        Input::SendKey(Key::Escape, true);
        Input::SendKey(Key::Escape, false);
        test.RunFrames(2);
        return reached;
    };
    // The picture and the panel both fill a canvas above the HUD, but the panel alone blocks. With
    // it hidden and the picture still there, the tap and the Escape key get through and make two
    // clicks.
    SceneObject& cover = ui::CreateCanvas("Cover", 1);
    ui::AddBox(cover, "Picture", ui::Fill(), {});
    SceneObject& panel = ui::AddPanel(cover, "Panel", ui::Fill(), {});
    test.RunFrames(1);
    EXPECT_FALSE(tapAndType());
    EXPECT_FALSE(Ui::Get().AllowsMouseLook());
    EXPECT_EQ(clicks, 0);

    panel.SetActive(false);
    test.RunFrames(1);
    EXPECT_TRUE(tapAndType());
    EXPECT_TRUE(Ui::Get().AllowsMouseLook());
    EXPECT_EQ(clicks, 2);
}

// Finger 0 starts at the stick's centre and ends far outside it, yet still steers, held to 1.
// Finger 2 starts on the look area and moves by {40, -20}, which the sensitivity of 0.5 turns into
// a look of {20, -10}.
TEST_F(UiTest, SeveralFingersEachKeepTheirControl) {
    Send(Phase::Down, 0, {100, 100});
    Send(Phase::Down, 1, kOnFire);
    EXPECT_TRUE(Input::WasButtonPressed("Fire"));
    Send(Phase::Down, 2, {800, 400});
    Send(Phase::Move, 0, {900, 100});
    Send(Phase::Move, 2, {840, 380});
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_TRUE(Input::IsButtonHeld("Fire") && !Input::WasButtonPressed("Fire"));
    EXPECT_NEAR(Input::Look().x, 20, 0.01f);
    EXPECT_NEAR(Input::Look().y, -10, 0.01f);

    // Straight up from the stick's centre gives a positive axis although y grows downwards. Finger
    // 2 rests in this frame, so the look is back at zero: it is the movement of one frame, not a
    // sum.
    Send(Phase::Move, 0, {100, 0});
    EXPECT_FLOAT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_EQ(Input::Look(), Vec2(0, 0));
}

TEST_F(UiTest, AShortcutHoldsAHoldButtonAsLongAsItsKey) {
    fire->shortcut = Key::F;
    Input::SendKey(Key::F, true);
    test.RunFrames(5);
    EXPECT_TRUE(Input::IsButtonHeld("Fire"));
    Input::SendKey(Key::F, false);
    test.RunFrames(1);
    EXPECT_FALSE(Input::IsButtonHeld("Fire"));
}

TEST_F(UiTest, KeysTypedWithinOneSlowFrameAllClickInTheirOrder) {
    std::string typed;
    for (const int digit : {1, 2}) {
        Button& key = ui::AddButton(*hud, "Key", ui::At(ui::kLeft, {100 * digit, 0}, {80, 80}));
        key.Bind([&typed, digit] { typed += std::to_string(digit); }).shortcut = DigitKey(digit);
    }
    // No frame runs between these keys, so the presses and releases all wait in one queue. Both
    // presses of 1 must count, and the 2 must come first although its button was made last.
    for (const int digit : {2, 1, 1}) {
        Input::SendKey(DigitKey(digit), true);
        Input::SendKey(DigitKey(digit), false);
    }
    test.RunFrames(2);
    EXPECT_EQ(typed, "211");
}

TEST_F(UiTest, NothingSticksOrClicksAfterAnInterruption) {
    // Each is called with true to begin and with false to end. Destroying the HUD has no end, so
    // it must stay last: a round after it would find no controls to hold.
    const std::function<void(bool)> interruptions[] = {
        [this](bool begin) { hud->SetActive(!begin); },
        [](bool begin) { begin ? Application::Get().Pause() : Application::Get().Resume(); },
        [this](bool begin) { begin ? hud->Destroy() : void(); },
    };
    for (const auto& interrupt : interruptions) {
        Send(Phase::Down, 0, {200, 100});
        Send(Phase::Down, 1, kOnFire);
        Send(Phase::Down, 2, kOnButton);
        ASSERT_TRUE(Input::IsButtonHeld("Fire") && Input::Axis("Horizontal") > 0);
        for (const bool begin : {true, false}) {
            interrupt(begin);
            test.RunFrames(2);
        }
        EXPECT_FALSE(Input::IsButtonHeld("Fire"));
        EXPECT_EQ(Input::Axis("Horizontal"), 0);
        // Finger 2 lifts where it came down, which would click had the interruption not ended its
        // touch. Fingers 0 and 1 never lift; the next round puts them down again under the same
        // numbers.
        Send(Phase::Up, 2, kOnButton);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(UiTest, ATouchActsOnlyOnTheScreenThatWasShownWhenItCameDown) {
    // The ad's and the offer's buttons lie exactly over the HUD's, so one finger position can hit
    // three controls and the canvas on top decides which.
    const Place onButton = ui::At(ui::kTopLeft, {500, 0}, {100, 100});
    int others = 0;
    SceneObject& ad = ui::CreateCanvas("Ad", 1);
    ui::AddButton(ad, "Close", onButton).Bind([&others] { ++others; });
    SceneObject& offer = ui::CreateCanvas("Offer", 2);
    ui::AddButton(offer, "Take", onButton).Bind([&others] { ++others; });
    const struct {
        const char* what;
        bool adShown;
        std::function<void()> change;
        bool liftsAfterIt;
    } cases[] = {
        {"an ad goes before the touch is acted on", true, [&ad] { ad.SetActive(false); }, false},
        {"an offer comes before the touch is acted on", false, [&offer] { offer.SetActive(true); }, false},
        {"an ad goes while the finger is down", true, [&ad] { ad.SetActive(false); }, true},
        {"the screen goes and comes back while the finger is down", false,
         [this] {
             hud->SetActive(false);
             hud->SetActive(true);
         },
         true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        ad.SetActive(example.adShown);
        offer.SetActive(false);
        test.RunFrames(1);
        clicks = others = 0;
        Input::SendTouch({Phase::Down, 0, kOnButton / Ui::Screen().Size()});
        // With this frame, a control has already taken the touch when the change comes. Without
        // it, the touch, the change and the lift all fall into the next frame, and the change runs
        // first.
        if (example.liftsAfterIt) test.RunFrames(1);
        beforeTheControls = example.change;
        Send(Phase::Up, 0, kOnButton);
        EXPECT_EQ(clicks + others, 0);

        // Once a frame has shown what is there now, a touch reaches it.
        Send(Phase::Down, 0, kOnButton);
        Send(Phase::Up, 0, kOnButton);
        // The sum is 1 whichever screen is now on top, so it also shows that a click does not
        // reach two buttons at once.
        EXPECT_EQ(clicks + others, 1);
    }
}

TEST_F(UiTest, OnlyOverlaysWorkDuringAPause) {
    Button& close = ui::AddButton(ui::CreateCanvas("Ad", 9, true), "Close", ui::At(ui::kBottomRight, {0, 0}, {80, 80}));
    close.Bind([] { Application::Get().Resume(); });
    Application::Get().Pause();
    test.RunFrames(1);
    EXPECT_FALSE(Ui::Tap(button->Object()));
    EXPECT_TRUE(Ui::Tap(close.Object()));
    test.RunFrames(1);
    EXPECT_FALSE(Application::Get().IsPaused());
}

TEST_F(UiTest, EveryWindowHoldsTheWholeLayoutAndKeepsItAtTheEdges) {
    const SceneObject& corner = ui::AddGroup(*hud, "Corner", ui::At(ui::kBottomRight, {-20, -10}, {100, 50}));
    // The larger of 1280 / width and 720 / height scales pixels to units, so neither side falls
    // below the layout's. For 3360 by 1440 that is 0.5, giving 1680 by 720; for 640 by 480 it is
    // 2, giving 1280 by 960.
    const struct {
        Vec2 pixels, units;
    } cases[] = {{{640, 360}, {1280, 720}}, {{3360, 1440}, {1680, 720}}, {{640, 480}, {1280, 960}}};
    for (const auto& example : cases) {
        Ui::Get().SetWindowSize(example.pixels);
        EXPECT_EQ(Ui::RectOf(corner).max, example.units - Vec2(20, 10));
        EXPECT_EQ(Ui::RectOf(corner).Size(), Vec2(100, 50));
    }
}

}  // namespace
}  // namespace halvex
