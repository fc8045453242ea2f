/*
 * Keeps a list of voices and, once a frame, brings the channel of each on the device into line
 * with its source and the mixer. `Start` and `PlayOnce` only add voices; `Update` opens their
 * channels, adjusts them and frees those that have ended. A playback number ties a voice to one
 * `Play` of its source.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/sound_device.h"
#include "engine/core/log.h"

namespace halvex {
namespace {

constexpr std::size_t kMostOneShots = 64;  ///< No one-shot starts while this many voices play.
constexpr float kFarthestHeard = 30;       ///< In ranges of the clip.

}  // namespace

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenSoundCard() {
    device = SoundDevice::OpenCard();
    if (!device) Log::Warning("No sound card was found; the game runs silent.");
}

void AudioSystem::OpenLoopback() {
    device = SoundDevice::OpenLoopback();
}

std::vector<float> AudioSystem::Listen(float seconds) {
    return device ? device->Mix(seconds) : std::vector<float>();
}

void AudioSystem::Start(AudioSource& source) {
    // Given even without a device, so `IsPlaying` is the same on a silent run. A restart changes
    // the number, which ends the old voice in `Advance`.
    source.playback = ++lastPlayback;
    if (device) voices.push_back({source.clip, source, source.playback});
}

void AudioSystem::PlayOnce(const AudioClip& clip, const std::optional<Vec3>& position, float volume) {
    if (!device || paused || voices.size() >= kMostOneShots) return;
    // A clip of range 8 has to be less than 240 metres from the ears. The negated `<` also turns
    // away a distance that is not a number.
    if (position && !(Distance(*position, ears) < clip.range * kFarthestHeard)) return;
    voices.push_back({.clip = &clip,
                      .position = position,
                      .volume = volume,
                      .pitch = 1 + variety.Range(-clip.pitchSpread, clip.pitchSpread)});
}

void AudioSystem::Update(const Pose& listener) {
    if (!device || paused) return;
    ears = listener.position;
    device->SetListener(listener);
    std::erase_if(voices, [this](Voice& voice) {
        if (Advance(voice)) return false;
        if (voice.channel) device->Release(*voice.channel);
        return true;
    });
}

bool AudioSystem::Advance(Voice& voice) {
    SoundDevice::Channel settings{voice.position, voice.clip->range, voice.volume, voice.pitch};
    std::string_view group = AudioMixer::kSound;
    if (voice.playback != 0) {
        if (!voice.source || voice.source->playback != voice.playback) return false;
        const AudioSource& source = *voice.source;
        if (source.spatial) settings.position = source.Object().Position();
        settings.gain = source.volume;
        settings.pitch = source.pitch;
        settings.loop = source.loop;
        group = source.group;
    }
    settings.gain *= voice.clip->volume * mixer.Gain(group);

    if (voice.channel) return device->Adjust(*voice.channel, settings);
    // No channel comes while the clip is still being rendered; the voice stays and tries again at
    // the next `Update`.
    voice.channel = device->Play(*voice.clip, settings);
    return true;
}

void AudioSystem::SetPaused(bool value) {
    paused = value;
    for (const Voice& voice : voices) {
        // A voice without a channel needs no hold, since `Update` starts nothing while paused.
        if (voice.channel) device->Hold(*voice.channel, paused);
    }
}

}  // namespace halvex
