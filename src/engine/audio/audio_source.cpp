/*
 * Lets components and free functions start sounds through the audio system, which does the
 * playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace halvex {

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (IsRunning() && clip) AudioSystem::Get().Start(*this);
}

void AudioSource::Stop() {
    // No voice is touched here; the next `Update` that is not paused finds the number changed and
    // drops the voice.
    playback = 0;
}

AudioSource& AddLoop(SceneObject& object, const AudioClip& clip, float volume) {
    auto& source = object.AddComponent<AudioSource>();
    // The source keeps a pointer, so the clip must outlive it.
    source.clip = &clip;
    source.volume = volume;
    source.loop = true;
    return source;
}

void Audio::Play(const AudioClip* clip, float volume) {
    if (clip) AudioSystem::Get().PlayOnce(*clip, std::nullopt, volume);
}

void Audio::PlayAt(const AudioClip* clip, const Vec3& position, float volume) {
    if (clip) AudioSystem::Get().PlayOnce(*clip, position, volume);
}

}  // namespace halvex
