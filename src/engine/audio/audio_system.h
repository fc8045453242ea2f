#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace halvex {

class SoundDevice;

/// Decides what is heard, and how loud. Until a device is opened everything is silent and costs nothing.
class AudioSystem : public System<AudioSystem> {
public:
    AudioSystem();
    ~AudioSystem();

    /// Without a sound card it warns once and stays silent.
    void OpenSoundCard();
    /// Mixes into memory instead, for `Listen`.
    void OpenLoopback();
    /// The next seconds of the loopback's mix, left and right in turn.
    std::vector<float> Listen(float seconds);

    /// Once a frame, with the pose of the ears.
    void Update(const Pose& listener);
    void SetPaused(bool value);

    void Start(AudioSource& source);
    void PlayOnce(const AudioClip& clip, const std::optional<Vec3>& position, float volume);

private:
    /// One sound that is playing, or waiting for its clip to be rendered.
    struct Voice {
        const AudioClip* clip = nullptr;
        Ref<AudioSource> source;
        std::uint32_t playback = 0;  ///< The source's; 0 for a one-shot.
        std::optional<Vec3> position;
        float volume = 1;
        float pitch = 1;
        std::optional<unsigned> channel;
    };

    /// Tells whether the voice goes on.
    bool Advance(Voice& voice);

    AudioMixer mixer;
    std::unique_ptr<SoundDevice> device;
    std::vector<Voice> voices;
    RandomStream variety;
    Vec3 ears = kZero;
    std::uint32_t lastPlayback = 0;
    bool paused = false;
};

}  // namespace halvex
