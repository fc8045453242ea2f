#pragma once

#include <vector>

/// A small synthesiser. Times are in seconds and frequencies in hertz; a pair of frequencies is a sweep over the whole
/// length.
namespace halvex::synth {

enum class Wave { Sine, Triangle, Square, Saw };

/// A stretch of mono sound. Each effect changes it in place and returns it, so that they chain.
class Track {
public:
    /// Silence.
    explicit Track(float seconds);

    /// Rises for `attack`, then halves every `halfLife`; it always ends in silence.
    Track& Decay(float halfLife, float attack = 0.002f);
    /// Rises, holds, and falls for `release` at the end.
    Track& Swell(float attack, float release);
    Track& LowPass(float from, float to, float resonance = 0.7f);
    Track& LowPass(float cutoff) { return LowPass(cutoff, cutoff); }
    Track& HighPass(float cutoff);
    Track& BandPass(float from, float to, float resonance);
    /// Rounds off the peaks, which adds grit.
    Track& Drive(float amount);
    /// Chops the level `rate` times a second; a higher `sharpness` gives shorter beats.
    Track& Pulse(float rate, float depth, float sharpness = 1);
    Track& Echo(float delay, float feedback);
    /// Mixes another in, growing as needed.
    Track& Add(const Track& other, float gain = 1, float at = 0);
    /// Mixes another in; what runs past the end comes back at the beginning.
    Track& AddLooped(const Track& other, float gain, float at);
    /// Fades the last `overlap` into the beginning and cuts it off, so that the rest repeats without a click.
    Track& Loop(float overlap);

    /// The samples, scaled to a peak just under 1.
    std::vector<float> Finish() const;

    std::vector<float> samples;

private:
    enum class Band { Low, Middle, High };
    Track& Filter(Band band, float from, float to, float resonance);
};

Track Tone(Wave wave, float from, float to, float seconds);
inline Track Tone(Wave wave, float frequency, float seconds) {
    return Tone(wave, frequency, frequency, seconds);
}
Track Noise(float seconds, unsigned seed = 1);

}  // namespace halvex::synth
