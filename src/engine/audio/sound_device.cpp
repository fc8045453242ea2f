/*
 * Plays clips through OpenAL, on a sound card or into memory. `Open` makes the context current,
 * which the other calls depend on. `Play` fetches the clip's buffer, which is rendered on another
 * thread at the first request, and gives a channel that the caller adjusts, holds and releases.
 */
#include "engine/audio/sound_device.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/host/muted_error_stream.h"

namespace halvex {
namespace {

/// OpenAL's space is right-handed.
std::array<float, 3> Mirrored(const Vec3& v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenCard() {
    const MutedErrorStream quiet;
    return Open(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Pairs of name and value, ended by 0. `Mix` counts on the two floats a frame that are asked
    // for here.
    constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            AudioClip::kSampleRate,
                                            0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data(), true);
}

// Takes over `device`: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<SoundDevice> SoundDevice::Open(ALCdevice* device, const ALCint* attributes, bool loopback) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context, loopback));
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context, bool loopback)
    : device(device), context(context), loopback(loopback) {}

// The channels go with the context, and the buffers with the device.
SoundDevice::~SoundDevice() {
    // A context should not be current when it is destroyed, and has to go before its device.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::SetListener(const Pose& pose) {
    const auto forward = Mirrored(pose.rotation * kForward);
    const auto up = Mirrored(pose.rotation * kUp);
    const std::array orientation{forward[0], forward[1], forward[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, Mirrored(pose.position).data());
    alListenerfv(AL_ORIENTATION, orientation.data());
}

std::optional<unsigned> SoundDevice::BufferOf(const AudioClip& clip) {
    Buffer& buffer = buffers[&clip];
    // This test has to come first: `get` below leaves the future invalid, which would otherwise
    // start the rendering again.
    if (buffer.name != 0) return buffer.name;
    if (!buffer.samples.valid()) buffer.samples = std::async(std::launch::async, clip.render);
    // With a card, a clip that is not ready is put off rather than holding up the frame. The
    // loopback waits in `get` instead, so its mix does not depend on how fast the rendering is.
    if (!loopback && buffer.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;

    const std::vector<float> samples = buffer.samples.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
    return buffer.name;
}

std::optional<unsigned> SoundDevice::Play(const AudioClip& clip, const Channel& settings) {
    const std::optional<unsigned> buffer = BufferOf(clip);
    ALuint channel = 0;
    if (buffer) alGenSources(1, &channel);
    if (channel == 0) return std::nullopt;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(*buffer));
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
}

bool SoundDevice::Adjust(unsigned channel, const Channel& settings) {
    // Without a position the channel sits at zero relative to the listener, and so sounds the same
    // wherever the ears are.
    alSourcei(channel, AL_SOURCE_RELATIVE, settings.position ? AL_FALSE : AL_TRUE);
    alSourcefv(channel, AL_POSITION, Mirrored(settings.position.value_or(kZero)).data());
    // OpenAL's default model lowers the gain with distance from here on: with range 8, it is 8 /
    // 16 = 0.5 at 16 metres.
    alSourcef(channel, AL_REFERENCE_DISTANCE, settings.range);
    alSourcef(channel, AL_GAIN, glm::max(settings.gain, 0.0f));
    alSourcef(channel, AL_PITCH, Clamp(settings.pitch, 0.05f, 8));
    alSourcei(channel, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state != AL_STOPPED;
}

void SoundDevice::Hold(unsigned channel, bool held) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (held) {
        alSourcePause(channel);
    } else if (state == AL_PAUSED) {
        // Only a paused channel is resumed, as this call would start a playing or finished one
        // from the beginning.
        alSourcePlay(channel);
    }
}

void SoundDevice::Release(unsigned channel) {
    alDeleteSources(1, &channel);
}

std::vector<float> SoundDevice::Mix(float seconds) {
    // Half a second is 16000 frames, or 32000 samples. On a card they are all left at 0.
    const auto frames = static_cast<int>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    if (loopback) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace halvex
