#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace halvex {

/// The level of each group of sounds, as a parameter named after the group. It survives scene loads.
class AudioMixer : public System<AudioMixer>, public Tracked {
public:
    static constexpr std::string_view kSound = "Sound";
    static constexpr std::string_view kMusic = "Music";
    static constexpr float kSilence = -80;  ///< Decibels; 0 is the full level.

    void SetFloat(std::string_view parameter, float decibels);
    /// 0 until it is set.
    float GetFloat(std::string_view parameter) const;
    /// The parameter as a factor, exactly 0 from `kSilence` down.
    float Gain(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> levels;
};

}  // namespace halvex
