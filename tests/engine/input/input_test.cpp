/*
 * Sends keys, buttons and axis values between frames and checks what the next frame reports. What
 * is sent takes effect when a frame runs, so each check follows RunFrames.
 */
#include "engine/input/input.h"

#include "support/test_engine.h"

namespace halvex {
namespace {

TEST(Input, APressLastsOneFrameAndATapBetweenFramesIsNotLost) {
    TestEngine test;
    Input::SendKey(Key::E, true);
    Input::SendKey(Key::R, true);
    // R is down and up again before any frame runs, yet counts as pressed and held for one frame.
    Input::SendKey(Key::R, false);
    Input::HoldButton("Shoot", true);
    test.RunFrames(1);
    EXPECT_TRUE(Input::WasPressed(Key::E) && Input::WasPressed(Key::R) && Input::IsHeld(Key::R));
    EXPECT_TRUE(Input::WasButtonPressed("Shoot"));

    // A second press without a release, as from key repeat, keeps E held but is not a new press.
    Input::SendKey(Key::E, true);
    test.RunFrames(1);
    EXPECT_TRUE(Input::IsHeld(Key::E) && Input::IsButtonHeld("Shoot"));
    EXPECT_FALSE(Input::WasPressed(Key::E) || Input::IsHeld(Key::R) || Input::WasButtonPressed("Shoot"));
}

TEST(Input, AxesAddKeysToTheStickWhileTouchAxesIgnoreKeys) {
    const struct {
        std::vector<Key> keys;
        float stick;
        float expected;
    } cases[] = {
        {{Key::W}, 0, 1},          {{Key::Down}, 0, -1}, {{Key::W, Key::S}, 0, 0}, {{Key::W, Key::Up}, 0.5f, 1},
        {{Key::S}, 0.25f, -0.75f}, {{Key::D}, 0, 0},
    };
    for (const auto& example : cases) {
        TestEngine test;
        for (const Key key : example.keys) Input::SendKey(key, true);
        Input::HoldAxis("Vertical", example.stick);
        test.RunFrames(1);
        // The sum stays within -1 and 1: W and Up with the stick at 0.5 give 1, while S with 0.25
        // gives -0.75. D belongs to another axis.
        EXPECT_EQ(Input::Axis("Vertical"), example.expected);
        EXPECT_EQ(Input::TouchAxis("Vertical"), example.stick);
    }
}

TEST(Input, KeysAreFoundByNameInAnyCase) {
    EXPECT_EQ(KeyNamed("w"), Key::W);
    EXPECT_EQ(KeyNamed("5"), Key::Digit5);
    EXPECT_EQ(KeyNamed("SPACE"), Key::Space);
    for (const char* name : {"", "?", "Spaces"}) EXPECT_FALSE(KeyNamed(name)) << name;
}

}  // namespace
}  // namespace halvex
