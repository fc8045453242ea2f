#include <array>
#include <cmath>
#include <string_view>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace halvex::sounds {
namespace {

using namespace synth;
using enum Wave;

constexpr int kStepsPerBar = 16;

/// Notes are semitones on the scale on which 69 is the A at 440 Hz.
struct Chord {
    int root;
    std::array<int, 4> notes;
};

/// Patterns have a sign for each sixteenth of a bar, and '.' is a rest. In a drum's, 'x' is a hit. In the bass's, a
/// digit counts semitones above the chord's root, with 'o' for the octave. In the others a digit picks a note of the
/// chord, from 4 on an octave higher. Each chord lasts a bar, and they are played twice: the melody joins the second
/// time.
struct Song {
    float beatsPerMinute;
    std::array<Chord, 4> chords;
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
    std::string_view bass;
    std::string_view keys;
    std::array<std::string_view, 4> melody;
    float brightness;  ///< Hertz above which the pad and the keys are muffled.
};

float Frequency(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

int NoteOf(const Chord& chord, char sign) {
    return chord.notes[(sign - '0') % 4] + (sign - '0') / 4 * 12;
}

Track Pad(const Chord& chord, float seconds, float brightness) {
    Track pad(seconds);
    for (const int note : chord.notes) {
        for (const float detune : {0.996f, 1.004f}) pad.Add(Tone(Saw, Frequency(note) * detune, seconds));
    }
    return pad.LowPass(brightness * 0.45f).Swell(0.35f, 0.6f);
}

Track Bass(int note) {
    return Tone(Saw, Frequency(note), 0.34f)
        .LowPass(900, 160, 1.2f)
        .Add(Tone(Sine, Frequency(note), 0.34f))
        .Decay(0.16f, 0.006f);
}

Track Key(int note, float brightness) {
    return Tone(Square, Frequency(note), 0.45f).LowPass(brightness, brightness * 0.2f).Decay(0.09f, 0.004f);
}

Track Bell(int note, float echo) {
    const float frequency = Frequency(note);
    return Tone(Triangle, frequency, 1.1f)
        .Decay(0.24f, 0.008f)
        .Add(Tone(Sine, frequency * 4, 0.3f).Decay(0.04f), 0.2f)
        .Echo(echo, 0.3f);
}

std::vector<float> Perform(const Song& song) {
    constexpr int kBars = 8;
    const float step = 15 / song.beatsPerMinute;
    const Track kick = Tone(Sine, 125, 40, 0.22f).Decay(0.06f);
    const Track snare =
        Noise(0.22f).HighPass(1100).Decay(0.035f).Add(Tone(Triangle, 200, 160, 0.1f).Decay(0.025f), 0.7f);
    const Track hat = Noise(0.07f, 2).HighPass(7000).Decay(0.012f);

    Track mix(step * kStepsPerBar * kBars);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = song.chords[bar % 4];
        const float start = step * static_cast<float>(bar * kStepsPerBar);
        const auto play = [&](std::string_view pattern, float gain, const auto& voice) {
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                if (pattern[i] != '.') mix.AddLooped(voice(pattern[i]), gain, start + step * static_cast<float>(i));
            }
        };
        mix.AddLooped(Pad(chord, step * kStepsPerBar + 0.4f, song.brightness), 0.04f, start);
        play(song.kick, 0.7f, [&](char) -> const Track& { return kick; });
        play(song.snare, 0.26f, [&](char) -> const Track& { return snare; });
        play(song.hat, 0.1f, [&](char) -> const Track& { return hat; });
        play(song.bass, 0.28f, [&](char sign) { return Bass(chord.root + (sign == 'o' ? 12 : sign - '0')); });
        play(song.keys, 0.09f, [&](char sign) { return Key(NoteOf(chord, sign), song.brightness); });
        if (bar >= 4)
            play(song.melody[bar % 4], 0.24f, [&](char sign) { return Bell(NoteOf(chord, sign) + 12, step * 3); });
    }
    return mix.Drive(0.9f).Finish();
}

constexpr Song kSunset{
    .beatsPerMinute = 104,
    .chords = {{{41, {57, 60, 64, 65}}, {43, {55, 59, 62, 64}}, {40, {55, 59, 62, 64}}, {45, {57, 60, 64, 67}}}},
    .kick = "x...x...x...x...",
    .snare = "....x.......x...",
    .hat = "..x...x...x...xx",
    .bass = "0..0..o.0..0..7.",
    .keys = "0.2.4.2.1.3.5.3.",
    .melody = {"2..1..2.4...2...", "2..1..0.1.......", "1..2..3.4...3.2.", "2.....1.0......."},
    .brightness = 2600,
};

constexpr Song kCruise{
    .beatsPerMinute = 88,
    .chords = {{{38, {53, 57, 60, 64}}, {43, {53, 57, 59, 64}}, {36, {52, 55, 59, 62}}, {45, {52, 55, 60, 64}}}},
    .kick = "x......x..x.....",
    .snare = "....x.......x...",
    .hat = "x.x.x.x.x.x.x.xx",
    .bass = "0......0..7...o.",
    .keys = "..1..2....3..2..",
    .melody = {"3...2.1.........", "....1.2.3.......", "3...2.1...0.....", "....2..........."},
    .brightness = 1700,
};

constexpr Song kDread{
    .beatsPerMinute = 72,
    .chords = {{{38, {50, 53, 57, 62}}, {39, {51, 54, 58, 62}}, {38, {50, 53, 56, 62}}, {37, {49, 52, 55, 58}}}},
    .kick = "x.x.....x.x.....",
    .snare = "................",
    .hat = "......x.......x.",
    .bass = "0.0.0.0.0.0.0.1.",
    .keys = "3.....2.....1...",
    .melody = {"6.......5.......", "....6...7.......", "6.......5...4...", "5..............."},
    .brightness = 900,
};

}  // namespace

const AudioClip kMenuMusic{[] { return Perform(kSunset); }, 0.45f};
const AudioClip kCityMusic{[] { return Perform(kCruise); }, 0.28f};
const AudioClip kZombieMusic{[] { return Perform(kDread); }, 0.35f};

}  // namespace halvex::sounds
