/*
 * Feeds SDL events to a whole engine and checks what the application, the input and the UI make of
 * them. Each event goes through SDL's own queue and is followed by one frame, so an expectation
 * after a helper call sees that event handled. The pointer tests move between two states: looking
 * around, where the mouse turns the view and fires, and pointing, where it clicks buttons. The
 * last tests open a window directly and read back an environment variable, which belongs to the
 * whole process.
 */
#include "engine/host/window.h"

#include <cstdlib>
#include <string>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/builders.h"
#include "engine/ui/touch_controls.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

/// The engine as a player starts it, on SDL's driver without a screen, and fed with the host's own events.
class WindowTest : public testing::Test {
protected:
    static EngineOptions WithoutScreen(const TemporaryFolder& folder) {
        // Both variables have to be set before the engine starts, as SDL and OpenAL Soft choose
        // their drivers from them. This function runs while the engine's options are made, which
        // is early enough.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        return {.userFolder = folder.path, .interactive = true, .width = 640, .height = 360};
    }

    void Happen(SDL_Event event) {
        SDL_PushEvent(&event);
        engine.RunFrame();
    }
    void WindowIs(SDL_WindowEventID change) {
        Happen({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
    }
    // The point lies 20 pixels in from the right and bottom edges of the 640 by 360 window, where
    // the tests place their button.
    void Mouse(Uint8 button, SDL_EventType change) {
        Happen({.button = {.type = change, .button = button, .x = 620, .y = 340}});
    }

    // Members are built in the order of declaration and destroyed in reverse, so the folder must
    // stand before the engine that is given its path.
    TemporaryFolder folder;
    Engine engine{WithoutScreen(folder)};
};

TEST_F(WindowTest, MinimisingIsOnePauseAndClosingQuits) {
    WindowIs(SDL_WINDOWEVENT_MINIMIZED);
    // Sent twice but restored once: if each event added a pause of its own, the app would still be
    // paused after the restore.
    WindowIs(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Application::Get().IsPaused());
    EXPECT_FALSE(Window::Get().IsShowing());
    WindowIs(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Application::Get().IsPaused());

    // Coming back from being maximised must not end the pause of an ad.
    Application::Get().Pause();
    WindowIs(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Application::Get().IsPaused());

    Happen({.type = SDL_QUIT});
    EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST_F(WindowTest, TheMouseIsAFingerExceptWhileItLooksAround) {
    int clicks = 0;
    SceneObject& hud = ui::CreateCanvas("Hud");
    // The look area fills the canvas beneath the button, so a left click tells the two states
    // apart: it either fires or reaches the button.
    ui::AddGroup(hud, "Look").AddComponent<LookArea>();
    ui::AddButton(hud, "Button", ui::At(ui::kBottomRight, {0, 0}, {80, 80})).Bind([&clicks] { ++clicks; });

    Mouse(SDL_BUTTON_RIGHT, SDL_MOUSEBUTTONDOWN);
    Happen({.motion = {.type = SDL_MOUSEMOTION, .xrel = 100}});
    EXPECT_GT(Input::Look().x, 0);
    Mouse(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONDOWN);
    EXPECT_TRUE(Input::IsHeld(Key::MouseFire));
    // Letting go of the right button ends the looking and also the fire that began in it, although
    // the left button is still down. The release of the left one must then not count as a click.
    Mouse(SDL_BUTTON_RIGHT, SDL_MOUSEBUTTONUP);
    EXPECT_FALSE(Input::IsHeld(Key::MouseFire));
    Mouse(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(clicks, 0);

    Mouse(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONDOWN);
    EXPECT_FALSE(Input::IsHeld(Key::MouseFire));
    Mouse(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(clicks, 1);

    // The order matters. Tab starts the looking without a held button, and Escape must then end
    // it, so the same motion turns the view the first time only.
    for (const SDL_Scancode key : {SDL_SCANCODE_TAB, SDL_SCANCODE_ESCAPE}) {
        Happen({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = key}}});
        Happen({.motion = {.type = SDL_MOUSEMOTION, .xrel = 100}});
        EXPECT_EQ(Input::Look().x > 0, key == SDL_SCANCODE_TAB);
    }
}

TEST_F(WindowTest, ASceneChangeGivesThePointerBack) {
    int clicks = 0;
    // Both scenes get the same HUD and share one counter, so a click counts whichever scene is
    // loaded.
    const auto build = [&clicks] {
        SceneObject& hud = ui::CreateCanvas("Hud");
        ui::AddGroup(hud, "Look").AddComponent<LookArea>();
        ui::AddButton(hud, "Button", ui::At(ui::kBottomRight, {0, 0}, {80, 80})).Bind([&clicks] { ++clicks; });
    };
    const auto moveMouse = [this] {
        Happen({.motion = {.type = SDL_MOUSEMOTION, .xrel = 100}});
        return Input::Look().x > 0;
    };
    const auto load = [this](const char* name) {
        // Load only asks for the scene. The change comes at the end of a frame, so one has to run
        // before the new scene can be tested.
        Scenes::Load(name);
        engine.RunFrame();
    };
    Scenes::Register("First", build);
    Scenes::Register("Second", build);
    load("First");

    Happen({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_TAB}}});
    ASSERT_TRUE(moveMouse());
    load("Second");
    EXPECT_FALSE(moveMouse());
    Mouse(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONDOWN);
    Mouse(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(clicks, 1);

    // The first Tab of the new scene looks around again, rather than undoing a latch from the old one.
    Happen({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_TAB}}});
    EXPECT_TRUE(moveMouse());

    // This Tab ends the latch set by the last one, which leaves the right button as the only
    // reason to look around when the scene changes.
    Happen({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_TAB}}});
    Mouse(SDL_BUTTON_RIGHT, SDL_MOUSEBUTTONDOWN);
    ASSERT_TRUE(moveMouse());
    load("First");
    EXPECT_FALSE(moveMouse()) << "the right button was held across it";
}

/// Mesa's software rasteriser reads its thread count when the first window opens.
std::string RasterThreadsAfterOpening(const char* asked) {
    if (asked) {
        setenv("LP_NUM_THREADS", asked, 1);
    } else {
        // A value left by an earlier test or by the shell would count as the player's choice, so
        // it is removed.
        unsetenv("LP_NUM_THREADS");
    }
    const TemporaryFolder folder;
    const Engine engine({.userFolder = folder.path});
    Window::Get().Open();
    const char* threads = std::getenv("LP_NUM_THREADS");
    // A null pointer cannot become a std::string, so an unset variable is reported as an empty
    // one.
    return threads ? threads : "";
}

TEST(RasterThreads, OneCoreIsLeftToTheThreadThatFeedsThem) {
    const unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores the answer is "7". With one core, or where the count is unknown and comes back
    // as 0, the variable stays unset.
    EXPECT_EQ(RasterThreadsAfterOpening(nullptr), cores > 1 ? std::to_string(cores - 1) : "");
}

TEST(RasterThreads, ACountThatThePlayerSetStands) {
    EXPECT_EQ(RasterThreadsAfterOpening("3"), "3");
}

}  // namespace
}  // namespace halvex
