#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace halvex {

/// A sound that follows its object and stops with it: an engine, a rotor, music. Its fields may change while it plays.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    std::string_view group = AudioMixer::kSound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = true;  ///< Heard from where its object is, rather than from everywhere.
    bool playOnEnable = false;

    /// From the beginning; nothing happens unless the component is running.
    void Play();
    void Stop();
    /// Between `Play` and `Stop`. It tells nothing about the sound card, so game logic may read it.
    bool IsPlaying() const { return playback != 0; }

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::uint32_t playback = 0;  ///< Tells one `Play` from the next.
};

/// Adds a source that repeats the clip once it is played.
AudioSource& AddLoop(SceneObject& object, const AudioClip& clip, float volume = 1);

/// Sounds that play once, in the "Sound" group, and need no object.
namespace Audio {

void Play(const AudioClip* clip, float volume = 1);
void PlayAt(const AudioClip* clip, const Vec3& position, float volume = 1);

}  // namespace Audio

}  // namespace halvex
