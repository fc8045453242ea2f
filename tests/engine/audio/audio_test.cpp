/*
 * Plays a synthetic tone through the engine's audio and measures what comes out of a loopback
 * instead of a device. Each test changes a level, a position or the running state and then calls
 * Loudness(), which runs a frame so that the change reaches the mixer before it listens.
 */
#include "engine/audio/audio_system.h"
#include "engine/host/application.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

const AudioClip kBeep{[] {
    std::vector<float> samples(AudioClip::kSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    return samples;
}};

class Hearing : public testing::Test {
protected:
    Hearing() {
        AudioSystem::Get().OpenLoopback();
        music.clip = &kBeep;
        music.group = AudioMixer::kMusic;
        music.loop = true;
    }

    /// The peak in the left and the right ear, once a change has faded in.
    Vec2 Loudness() {
        game.RunFrames(1);
        // This first tenth of a second is thrown away because it still holds the fade from the old
        // loudness to the new.
        AudioSystem::Get().Listen(0.1f);
        const std::vector<float> mix = AudioSystem::Get().Listen(0.1f);
        Vec2 peak{0, 0};
        for (std::size_t i = 0; i < mix.size(); i += 2) peak = glm::max(peak, glm::abs(Vec2(mix[i], mix[i + 1])));
        return peak;
    }

    TestEngine game;
    AudioSource& music = SceneObject::Create("music").AddComponent<AudioSource>();
};

TEST_F(Hearing, EachGroupFollowsItsOwnLevelAndIsSilentAtMinusEighty) {
    music.Play();
    const float full = Loudness().x;
    EXPECT_GT(full, 0.1f);
    AudioMixer::Get().SetFloat("Music", -20);
    // Minus 20 decibels is a tenth of the amplitude.
    EXPECT_NEAR(Loudness().x, full / 10, full / 100);
    AudioMixer::Get().SetFloat("Music", -80);
    EXPECT_EQ(Loudness(), Vec2(0, 0));

    Audio::Play(&kBeep);
    EXPECT_GT(Loudness().x, 0.1f);
    game.LoadScene([] {});
    AudioMixer::Get().SetFloat("Sound", -80);
    EXPECT_EQ(Loudness(), Vec2(0, 0));
    EXPECT_EQ(AudioMixer::Get().GetFloat("Music"), -80);
}

TEST_F(Hearing, ASourceIsHeardFromItsSideAndFadesWithDistance) {
    music.Play();
    music.Object().SetPosition({5, 0, 0});
    const Vec2 near = Loudness();
    // The source is on the right, and y holds the right ear.
    EXPECT_GT(near.y, near.x * 2);
    music.Object().SetPosition({80, 0, 0});
    EXPECT_LT(Loudness().y, near.y / 5);
}

TEST_F(Hearing, APauseHoldsTheSoundAndDeactivationEndsIt) {
    music.Play();
    // The reading is dropped; the call gets the sound going before the pause. After Resume nothing
    // calls Play again, so hearing it proves that it was held.
    Loudness();
    Application::Get().Pause();
    EXPECT_LT(Loudness().x, 1e-4f);
    Application::Get().Resume();
    EXPECT_GT(Loudness().x, 0.1f);
    music.Object().SetActive(false);
    EXPECT_LT(Loudness().x, 1e-4f);
}

}  // namespace
}  // namespace halvex
