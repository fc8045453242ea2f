/*
 * Keeps group levels in decibels and turns them into factors.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace halvex {

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    levels[std::string(parameter)] = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = levels.find(parameter);
    return found == levels.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view parameter) const {
    const float decibels = GetFloat(parameter);
    // A level of -20 gives 0.1. At -80 the formula would still give 0.0001, so silence is cut to
    // 0.
    return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace halvex
