/*
 * Starts a game in each of three modes with the preference "Sound" at 0 and expects a peak above
 * 0.02 in the second of audio that the loopback then yields.
 */
#include <algorithm>

#include "engine/audio/audio_system.h"
#include "support/test_game.h"

namespace halvex {
namespace {

class ModeMusic : public testing::TestWithParam<const char*> {};

TEST_P(ModeMusic, IsHeardWithAllOtherSoundOff) {
    TestGame game({.preferences = R"({"Sound": 0})"});
    game.StartMode(GetParam());
    AudioSystem::Get().OpenLoopback();
    game.Run(1);
    EXPECT_GT(std::ranges::max(AudioSystem::Get().Listen(1)), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(All, ModeMusic, testing::Values("Play", "PlayZombie", "PlayStunt"));

}  // namespace
}  // namespace halvex
