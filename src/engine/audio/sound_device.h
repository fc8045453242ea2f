#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace halvex {

/// The engine's one door to OpenAL.
class SoundDevice {
public:
    struct Channel {
        std::optional<Vec3> position;  ///< None: heard from everywhere.
        float range = 1;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// Null when there is none.
    static std::unique_ptr<SoundDevice> OpenCard();
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void SetListener(const Pose& pose);
    /// Nothing while the clip is still being rendered, or every channel is taken: ask again.
    std::optional<unsigned> Play(const AudioClip& clip, const Channel& settings);
    /// Tells whether the channel is still playing.
    bool Adjust(unsigned channel, const Channel& settings);
    void Hold(unsigned channel, bool held);
    void Release(unsigned channel);
    /// Loopback only.
    std::vector<float> Mix(float seconds);

private:
    struct Buffer {
        std::future<std::vector<float>> samples;
        unsigned name = 0;
    };

    SoundDevice(ALCdevice* device, ALCcontext* context, bool loopback);
    static std::unique_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* attributes, bool loopback);
    std::optional<unsigned> BufferOf(const AudioClip& clip);

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    std::map<const AudioClip*, Buffer> buffers;
};

}  // namespace halvex
