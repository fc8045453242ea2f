#pragma once

#include <vector>

namespace halvex {

/// A mono sound. It is rendered when it is first heard, so a silent run pays nothing for it. Clips live for ever and
/// are passed by pointer; a null one plays nothing.
struct AudioClip {
    static constexpr int kSampleRate = 32000;

    std::vector<float> (*render)() = nullptr;  ///< Gives samples from -1 to 1. It may run on another thread.
    float volume = 1;
    float range = 8;        ///< Metres within which it is at full volume; it fades with distance beyond.
    float pitchSpread = 0;  ///< A one-shot's pitch strays by up to this fraction, so that repeats differ.
};

}  // namespace halvex
