/*
 * Builds the game's sound effects out of formulas. Small helpers shape tones and noise into layers
 * such as a thump, a tick or a voice, and the clips further down hold lambdas that chain these
 * layers and end in `Finish`. As `Finish` scales the mix to a fixed peak, the gains inside a chain
 * set only the balance between layers and how hard `Drive` bites. Order matters in a chain: an
 * effect reaches just what was added before it.
 */
#include <cmath>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace halvex::sounds {
namespace {

using namespace synth;
using enum Wave;

Track Thump(float from, float to, float halfLife) {
    return Tone(Sine, from, to, halfLife * 6).Decay(halfLife);
}

/// A burst of noise round one frequency: a latch, a scuff, a splinter.
Track Tick(float frequency, float halfLife, unsigned seed = 1) {
    // The band slides down by 30 per cent over seven half-lives. Ticks with the same seed share
    // their noise, which is why `Debris` passes a new seed for each piece.
    return Noise(halfLife * 7, seed).BandPass(frequency, frequency * 0.7f, 1.5f).Decay(halfLife);
}

Track Whoosh(float from, float to, float seconds) {
    // The two shares add up to the whole length, so nothing is held: the level peaks at 35 per
    // cent and falls from there.
    return Noise(seconds).BandPass(from, to, 2).Swell(seconds * 0.35f, seconds * 0.65f);
}

/// Struck metal: partials that are no multiples of each other.
Track Clang(float frequency, float halfLife) {
    // Starts empty and grows with the first `Add`. Dividing both gain and half-life by the partial
    // makes the high ones quieter and shorter, so the ring mellows: the partial at 3.77 has a gain
    // of about 0.11 and about a quarter of the half-life.
    Track clang(0);
    for (const float partial : {1.0f, 1.59f, 2.41f, 3.77f}) {
        clang.Add(Tone(Sine, frequency * partial, halfLife * 6).Decay(halfLife / partial), 0.4f / partial);
    }
    return clang;
}

/// A throat: a buzz that falls in pitch, through two resonances that close from `open` towards an "oo".
Track Voice(float from, float to, float open, float seconds, float rasp) {
    // Kept constant and copied for each resonance, because the filters change a track in place and
    // the second one needs the unfiltered buzz. With `open` at 680 the bands run from 680 to 408
    // Hz and from 1224 to 884 Hz.
    const Track buzz = Tone(Saw, from, to, seconds).Add(Noise(seconds), 0.1f + rasp * 0.5f).Pulse(29, rasp);
    return Track(buzz)
        .BandPass(open, open * 0.6f, 5)
        .Add(Track(buzz).BandPass(open * 1.8f, open * 1.3f, 6), 0.5f)
        .Swell(seconds * 0.12f, seconds * 0.55f);
}

/// A crack, the thump of the barrel and the street's answer; `size` 1 is a pistol.
Track Gunshot(float size) {
    // A larger `size` lasts longer, ends duller and echoes later: 1 closes the filter at 500 Hz
    // and repeats after 0.105 seconds, 5 closes it at 100 Hz and repeats after 0.245. The drive
    // comes before the echo, so that it thickens the shot but does not squash the repeats into it.
    return Noise(0.3f * size)
        .LowPass(9000, 500 / size)
        .Decay(0.022f * size, 0.0005f)
        .Add(Thump(190 / std::sqrt(size), 45, 0.028f * size), 0.9f)
        .Drive(2.5f)
        .Echo(0.07f + 0.035f * size, 0.16f);
}

Track Debris(int pieces, float seconds, float frequency) {
    Track debris(0);
    // Pieces start at the square of their place in the row, so they crowd together at first and
    // then thin out while they get quieter. Of 10 pieces in 0.45 seconds, number 5 falls at 0.11
    // seconds with a gain of 0.575. With no pieces the track stays empty.
    for (int i = 0; i < pieces; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(pieces);
        // `i * 7 % 5` runs 0, 2, 4, 1, 3, so neighbours differ in pitch, between 0.6 and 2 times
        // `frequency`.
        const float pitch = frequency * (0.6f + static_cast<float>(i * 7 % 5) * 0.35f);
        debris.Add(Tick(pitch, 0.012f, i + 2), 1 - along * 0.85f, seconds * along * along);
    }
    return debris;
}

/// `firings` a second, a whole number so that one second repeats.
Track Engine(float firings, float brightness, float rattle) {
    // The square runs at half the rate, so `firings` should also be even: an odd number leaves it
    // half a cycle off after one second, and it would cancel itself within the crossfade. `Loop`
    // cuts the 1.25 seconds to 1 and comes last, so that the start of the filter is faded over
    // too.
    return Tone(Saw, firings, 1.25f)
        .Add(Tone(Square, firings / 2, 1.25f), 0.45f)
        .Add(Tone(Triangle, firings * 3, 1.25f), 0.25f)
        .Add(Noise(1.25f).Pulse(firings, 1, 3), rattle)
        .Drive(1.6f)
        .LowPass(brightness, brightness, 1.3f)
        .Loop(0.25f);
}

// Two steady sines at equal level, with edges just long enough to keep the start and the end from
// clicking.
Track DialTones(float low, float high, float seconds) {
    return Tone(Sine, low, seconds).Add(Tone(Sine, high, seconds)).Swell(0.005f, 0.02f);
}

}  // namespace

// These constants can be used from other files only because `sounds.h` declares them `extern`; a
// `const` at namespace scope is otherwise private to its file.
const AudioClip kClick{
    [] { return Tone(Triangle, 620, 980, 0.09f).Decay(0.018f).Add(Tick(2500, 0.003f), 0.3f).Finish(); }, 0.45f};
const AudioClip kPhoneKey{[] { return DialTones(770, 1336, 0.11f).Finish(); }, 0.25f};
// The second burst starts at 0.35 seconds and the first ends at 0.25, so `Add` leaves a tenth of a
// second of silence between them.
const AudioClip kPhoneCall{[] { return DialTones(440, 480, 0.25f).Add(DialTones(440, 480, 0.25f), 1, 0.35f).Finish(); },
                           0.25f};

// The scuff trails the thump by 12 milliseconds, which makes two contacts out of one step.
const AudioClip kFootstep{[] { return Thump(130, 70, 0.014f).Add(Tick(1400, 0.011f), 0.8f, 0.012f).Finish(); }, 0.3f, 4,
                          0.14f};
const AudioClip kJump{[] { return Tick(900, 0.012f).Add(Whoosh(350, 1100, 0.22f), 0.8f).Finish(); }, 0.3f, 6, 0.08f};
const AudioClip kLand{[] { return Thump(110, 45, 0.035f).Add(Tick(800, 0.025f), 0.7f).Finish(); }, 0.45f, 6, 0.08f};
const AudioClip kDash{
    [] { return Whoosh(300, 3200, 0.7f).Add(Tone(Triangle, 140, 700, 0.5f).Swell(0.1f, 0.4f), 0.15f).Finish(); }, 0.6f};
const AudioClip kSwing{[] { return Whoosh(1500, 450, 0.18f).Finish(); }, 0.35f, 6, 0.15f};
const AudioClip kPunch{[] { return Thump(170, 55, 0.03f).Add(Tick(1700, 0.012f), 1.4f).Drive(2.5f).Finish(); }, 0.7f, 7,
                       0.12f};
const AudioClip kHurt{[] { return Voice(175, 115, 680, 0.24f, 0.15f).Finish(); }, 0.55f, 7, 0.14f};
const AudioClip kDeath{[] { return Voice(200, 75, 760, 0.95f, 0.3f).Finish(); }, 0.6f, 8, 0.08f};
const AudioClip kSplash{
    [] { return Noise(1).LowPass(6000, 500).Decay(0.16f, 0.03f).Add(Thump(90, 260, 0.04f), 0.4f).Finish(); }, 0.7f, 10,
    0.1f};
const AudioClip kZombieGroan{[] { return Voice(88, 62, 520, 1.5f, 0.75f).Finish(); }, 0.5f, 5, 0.22f};
const AudioClip kZombieAttack{[] { return Voice(105, 150, 900, 0.5f, 0.95f).Drive(1.5f).Finish(); }, 0.6f, 6, 0.15f};
const AudioClip kZombieDeath{[] { return Voice(135, 40, 700, 1.1f, 0.9f).Finish(); }, 0.65f, 8, 0.15f};

const AudioClip kEquip{
    [] { return Tick(2100, 0.008f).Add(Tick(3300, 0.006f).Add(Clang(1300, 0.015f)), 1, 0.11f).Finish(); }, 0.4f};
const AudioClip kPistol{[] { return Gunshot(1).Finish(); }, 0.75f, 15, 0.05f};
// The extra tick is mixed in after the echo, so it is heard once, 45 milliseconds into the shot.
const AudioClip kRifle{[] { return Gunshot(1.3f).Add(Tick(3200, 0.005f), 0.4f, 0.045f).Finish(); }, 0.55f, 18, 0.05f};
const AudioClip kSniper{[] { return Gunshot(2.8f).Finish(); }, 0.8f, 25, 0.03f};
const AudioClip kRocket{
    [] { return Noise(1.1f).BandPass(2400, 420, 1).Decay(0.22f, 0.02f).Add(Thump(140, 50, 0.05f), 0.6f).Finish(); },
    0.7f, 18, 0.06f};
// This filter works on the finished shot, so it also dulls the overtones of the drive and the
// echoes.
const AudioClip kCannon{[] { return Gunshot(5).LowPass(3500).Finish(); }, 0.95f, 30, 0.04f};
const AudioClip kImpact{[] { return Tick(2600, 0.012f).Add(Thump(300, 140, 0.01f), 0.5f).Finish(); }, 0.35f, 8, 0.25f};
const AudioClip kExplosion{[] {
                               // The blast is driven hard first and the debris joins afterwards,
                               // so the pieces stay distinct and are not flattened along with the
                               // rumble.
                               return Noise(2.4f)
                                   .LowPass(3200, 70)
                                   .Decay(0.3f)
                                   .Add(Thump(85, 24, 0.2f), 0.7f)
                                   .Drive(3.5f)
                                   .Add(Debris(14, 1.3f, 1500), 0.2f, 0.2f)
                                   .Finish();
                           },
                           1, 30, 0.12f};
const AudioClip kBreak{[] { return Debris(10, 0.45f, 1100).Add(Thump(160, 70, 0.03f), 0.6f).Finish(); }, 0.65f, 12,
                       0.15f};

// The inner `Add` joins the thump and the second tick into one layer, which then follows the latch
// after 0.06 seconds at half its level.
const AudioClip kDoorOpen{
    [] { return Tick(1500, 0.008f).Add(Thump(220, 150, 0.02f).Add(Tick(700, 0.02f)), 0.5f, 0.06f).Finish(); }, 0.45f};
const AudioClip kDoorClose{[] { return Thump(120, 55, 0.035f).Add(Tick(1100, 0.012f), 0.8f).Drive(1.5f).Finish(); },
                           0.6f};
const AudioClip kEngineStart{[] {
                                 // A chopped, rising whine, and from 0.35 seconds on a falling
                                 // growl that overlaps its last tenth of a second. The low-pass at
                                 // the end covers both.
                                 return Tone(Saw, 95, 120, 0.45f)
                                     .Pulse(11, 0.85f)
                                     .Swell(0.02f, 0.08f)
                                     .Add(Tone(Saw, 85, 36, 0.7f).Add(Noise(0.7f), 0.3f).Swell(0.08f, 0.5f), 1.4f,
                                          0.35f)
                                     .LowPass(800)
                                     .Finish();
                             },
                             0.45f};
const AudioClip kCrash{[] {
                           // As in `kExplosion`, the debris is added behind the drive to keep it
                           // crisp.
                           return Noise(0.5f)
                               .LowPass(4000, 400)
                               .Decay(0.06f)
                               .Add(Thump(100, 40, 0.05f))
                               .Add(Clang(310, 0.08f))
                               .Drive(2)
                               .Add(Debris(6, 0.4f, 3000), 0.25f, 0.05f)
                               .Finish();
                       },
                       0.75f, 12, 0.15f};
const AudioClip kThud{
    [] { return Thump(150, 50, 0.045f).Add(Tick(650, 0.03f), 1.2f).Add(Clang(190, 0.04f), 0.6f).Drive(2.5f).Finish(); },
    0.75f, 12, 0.15f};
const AudioClip kHorn{
    [] {
        // Both notes go through the drive together, so they roughen each other as well as
        // themselves. The swell follows it, since a drive after the fades would steepen them.
        return Tone(Saw, 392, 0.45f).Add(Tone(Saw, 494, 0.45f)).Drive(2).LowPass(2200).Swell(0.015f, 0.05f).Finish();
    },
    0.35f, 10, 0.12f};

const AudioClip kCarEngine{[] { return Engine(44, 420, 0.5f).Finish(); }, 0.4f};
const AudioClip kBikeEngine{[] { return Engine(56, 900, 0.8f).Finish(); }, 0.35f};
// The added noise lasts one second like the finished loop, so `Add` does not lengthen it, and its
// 8 beats fit in whole.
const AudioClip kTankEngine{
    [] { return Engine(26, 330, 1.2f).Add(Noise(1).BandPass(1300, 1300, 4).Pulse(8, 1, 12), 0.2f).Finish(); }, 0.5f,
    10};
const AudioClip kBoatEngine{[] { return Engine(32, 300, 1.5f).Finish(); }, 0.3f};
const AudioClip kRotor{[] {
                           // The high whine is added after the pulse and so stays steady between
                           // the beats. One second is left after the loop, which holds whole
                           // cycles of 48, 12 and 1100 Hz.
                           return Noise(1.25f)
                               .LowPass(520, 520, 1.5f)
                               .Add(Tone(Sine, 48, 1.25f), 0.35f)
                               .Pulse(12, 0.9f, 3)
                               .Add(Tone(Triangle, 1100, 1.25f), 0.012f)
                               .Loop(0.25f)
                               .Finish();
                       },
                       0.6f, 16};
const AudioClip kSkid{[] {
                          // High resonances narrow the noise to two wavering whistles. The second
                          // has its own seed, so that they do not waver alike.
                          return Noise(1.25f)
                              .BandPass(1150, 1150, 22)
                              .Add(Noise(1.25f, 2).BandPass(1720, 1720, 16), 0.6f)
                              .Loop(0.25f)
                              .Finish();
                      },
                      0.3f};
// The loop leaves 8 seconds, which is two swells of 4 seconds each; another rate or length must
// keep that number whole.
const AudioClip kWaves{
    [] { return Noise(9).LowPass(900).Pulse(0.25f, 0.8f, 2).Add(Noise(9, 2).LowPass(250), 0.5f).Loop(1).Finish(); },
    0.4f, 25};
const AudioClip kCityAmbience{[] {
                                  // 17 seconds less the overlap make 16, two full periods of the
                                  // pulse.
                                  Track city = Noise(17).LowPass(210).Pulse(0.125f, 0.35f).Loop(1);
                                  const Track chirp = Tone(Sine, 3100, 4300, 0.07f).Swell(0.02f, 0.04f);
                                  // The chirps are added after the loop is cut, so their times
                                  // count within the final 16 seconds and the crossfade cannot
                                  // double or dim them.
                                  for (const float at : {2.0f, 2.13f, 2.26f, 7.4f, 7.55f, 12.1f, 12.2f, 12.3f, 12.5f}) {
                                      city.AddLooped(chirp, 0.02f, at);
                                  }
                                  return city.Finish();
                              },
                              0.12f};

}  // namespace halvex::sounds
