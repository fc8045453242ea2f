/*
 * Computes sound one sample at a time. `Tone` and `Noise` fill a silent track, and the effects
 * then rewrite its samples in place, mostly through `Shape`, which tells them how much time has
 * passed and how much is left. Levels may exceed 1 along the way; `Finish` brings them into range
 * in a copy.
 */
#include "content/sounds/synth.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

namespace halvex::synth {
namespace {

// Tracks share this one rate, so mixing can add sample to sample.
constexpr float kRate = AudioClip::kSampleRate;

// Rounds to the nearest sample. `seconds` must not be negative, as the count is unsigned.
std::size_t CountOf(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

/// Replaces each sample by `change(sample, its time, the time that is left)`.
template <class Change>
Track& Shape(Track& track, Change change) {
    // `change` runs once per sample in order, which `Filter` and `Tone` rely on to carry state
    // along. The time left is at least one sample, so the two times never add up to zero.
    const std::size_t count = track.samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        track.samples[i] =
            change(track.samples[i], static_cast<float>(i) / kRate, static_cast<float>(count - i) / kRate);
    }
    return track;
}

// Moves by equal ratios in equal times, as the ear hears pitch: from 400 to 100 Hz it passes 200
// halfway. Both ends must be above zero.
float Sweep(float from, float to, float time, float left) {
    return from == to ? from : from * std::pow(to / from, time / (time + left));
}

/// A saw with its edge rounded over one sample, which keeps high notes from whistling.
float SoftSaw(float phase, float step) {
    // `edge` is above zero only within one `step` of the wrap, where it pulls both sides of the
    // jump to 0. At phase 0 the plain saw's -1 becomes -1 + 1 = 0.
    const float edge = std::max(0.0f, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + (phase < 0.5f ? 1.0f : -1.0f) * edge * edge;
}

}  // namespace

Track::Track(float seconds) : samples(CountOf(seconds)) {}

Track& Track::Decay(float halfLife, float attack) {
    // The halving starts once the attack is over; `Swell` then adds the rise and a release of 15
    // milliseconds.
    Shape(*this, [=](float sample, float time, float) {
        return sample * std::exp2(-std::max(time - attack, 0.0f) / halfLife);
    });
    return Swell(attack, 0.015f);
}

// Both times are divisors and must be above zero. If together they exceed the length, the ramps
// overlap and full level is never reached.
Track& Track::Swell(float attack, float release) {
    return Shape(*this, [=](float sample, float time, float left) {
        return sample * SmoothStep(time / attack) * SmoothStep(left / release);
    });
}

Track& Track::LowPass(float from, float to, float resonance) {
    return Filter(Band::Low, from, to, resonance);
}

Track& Track::HighPass(float cutoff) {
    return Filter(Band::High, cutoff, cutoff, 0.7f);
}

Track& Track::BandPass(float from, float to, float resonance) {
    return Filter(Band::Middle, from, to, resonance);
}

// A state-variable filter with trapezoidal integrators, which stays stable through any sweep.
Track& Track::Filter(Band band, float from, float to, float resonance) {
    // The filter's memory, captured by reference so that it lasts from one sample to the next.
    float first = 0;
    float second = 0;
    return Shape(*this, [&](float sample, float time, float left) {
        // The tangent grows without bound at half the sample rate, hence the cap at 0.49.
        const float gain = std::tan(kPi * std::min(Sweep(from, to, time, left) / kRate, 0.49f));
        const float middle = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / resonance));
        const float low = second + gain * middle;
        first = 2 * middle - first;
        second = 2 * low - second;
        return band == Band::Low ? low : band == Band::Middle ? middle : sample - middle / resonance - low;
    });
}

// Works on the level reached so far: with an amount of 2.5, 0.1 becomes 0.24 and 1 becomes 0.99.
Track& Track::Drive(float amount) {
    return Shape(*this, [=](float sample, float, float) { return std::tanh(sample * amount); });
}

Track& Track::Pulse(float rate, float depth, float sharpness) {
    // Starts at full level. A `depth` of 0.85 leaves 0.15 between beats.
    return Shape(*this, [=](float sample, float time, float) {
        return sample * Lerp(1.0f, std::pow(0.5f + 0.5f * std::cos(2 * kPi * rate * time), sharpness), depth);
    });
}

Track& Track::Echo(float delay, float feedback) {
    constexpr std::size_t kRepeats = 4;
    const std::size_t offset = CountOf(delay);
    samples.resize(samples.size() + kRepeats * offset);
    // Going forwards, it reads samples that already hold echoes, so repeats fade by powers: 0.16,
    // then 0.026.
    for (std::size_t i = offset; i < samples.size(); ++i) samples[i] += samples[i - offset] * feedback;
    return Swell(1e-4f, delay);
}

Track& Track::Add(const Track& other, float gain, float at) {
    // Growing first keeps `AddLooped` from wrapping round.
    samples.resize(std::max(samples.size(), CountOf(at) + other.samples.size()));
    return AddLooped(other, gain, at);
}

Track& Track::AddLooped(const Track& other, float gain, float at) {
    std::size_t place = CountOf(at);
    // The track must not be empty if `other` has samples, because its size is the divisor.
    for (const float sample : other.samples) samples[place++ % samples.size()] += sample * gain;
    return *this;
}

// The new first sample is the one that followed the last one kept, so the seam runs on smoothly.
// `overlap` must not exceed the track's length.
Track& Track::Loop(float overlap) {
    const std::size_t faded = CountOf(overlap);
    const std::size_t kept = samples.size() - faded;
    for (std::size_t i = 0; i < faded; ++i) {
        samples[i] = Lerp(samples[kept + i], samples[i], static_cast<float>(i) / static_cast<float>(faded));
    }
    samples.resize(kept);
    return *this;
}

std::vector<float> Track::Finish() const {
    // Above zero so that a silent track does not divide by zero.
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    std::vector<float> scaled = samples;
    for (float& sample : scaled) sample *= 0.95f / peak;
    return scaled;
}

Track Tone(Wave wave, float from, float to, float seconds) {
    Track track(seconds);
    float phase = 0;
    return Shape(track, [&](float, float time, float left) {
        const float step = Sweep(from, to, time, left) / kRate;
        // Summing up steps keeps the wave unbroken while its frequency sweeps.
        phase = glm::fract(phase + step);
        switch (wave) {
            // The quarter shift makes it start at 0 and rise, like the sine.
            case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
            // Two saws half a cycle apart differ by exactly 1 either way, which gives a square
            // with both edges rounded.
            case Wave::Square: return SoftSaw(phase, step) - SoftSaw(glm::fract(phase + 0.5f), step);
            case Wave::Saw: return SoftSaw(phase, step);
            case Wave::Sine: break;
        }
        return std::sin(2 * kPi * phase);
    });
}

Track Noise(float seconds, unsigned seed) {
    Track track(seconds);
    RandomStream random(seed);
    return Shape(track, [&](float, float, float) { return random.Range(-1.0f, 1.0f); });
}

}  // namespace halvex::synth
