/*
 * Defines the fighting poses and strings them into keyed clips: the guard, four blows, a stagger
 * and two ways of dying. Blows take their timing from `kBlows`, so what is seen agrees with when a
 * blow can hit, and each starts and ends in `kGuard`. The stagger and both deaths begin in
 * whatever `rest` the caller gives, pass through the shared `kReeling` and then part ways.
 */
#include "content/models/people/clips/clips.h"
#include "kits/character/character_animation.h"

namespace halvex::human {
namespace {

using character_animation::Blow;
using character_animation::kBlows;

constexpr Arm kLeadFist{{-0.06f, 0.02f, 0.27f}, {0.3f, -1, 0}};
constexpr Arm kRearFist{{-0.09f, 0.03f, 0.24f}, {0.3f, -1, 0}};
// Other stances reuse this leg whole, or just its `foot` with new angles. The foot then stays
// planted while the body turns above it; a different position would make it slide.
constexpr Leg kLeadLeg{{0.13f, 0, 0.24f}, 0, -12};
constexpr Leg kRearLeg{{0.17f, 0, -0.2f}, 12, 38};

// Every blow leaves from this stance and returns to it, so changing it changes the start and end
// of all four.
constexpr Stance kGuard{.hips{0, 0.88f, 0},
                        .hipsTurn{3, 28, 0},
                        .chest{9, 20, 0},
                        .head{7, 3, 0},
                        .leftArm = kLeadFist,
                        .rightArm = kRearFist,
                        .leftLeg = kLeadLeg,
                        .rightLeg = kRearLeg};

// The left wrist goes from 0.27 to 0.54 forward while the chest turns from 20 to 52 degrees; the
// right fist stays up at the guard.
constexpr Stance kJab{.hips{0, 0.865f, 0.09f},
                      .hipsTurn{4, 38, 0},
                      .chest{13, 52, -3},
                      .head{8, 6, 4},
                      .leftArm{{-0.1f, 0.06f, 0.54f}, {1, -0.6f, 0}, 40},
                      .rightArm{{-0.04f, 0.04f, 0.24f}, {0.3f, -1, 0}},
                      .leftLeg = kLeadLeg,
                      .rightLeg{kRearLeg.foot, 26, 38}};

// The turn runs the other way: the chest swings from 20 to -46 degrees and brings the right fist
// forward, while the rear foot pitches from 12 to 45 as its heel comes up.
constexpr Stance kCross{.hips{-0.03f, 0.855f, 0.12f},
                        .hipsTurn{6, -14, 0},
                        .chest{17, -46, 4},
                        .head{8, -6, -4},
                        .leftArm{{-0.03f, 0, 0.2f}, {0.3f, -1, -0.3f}},
                        .rightArm{{-0.09f, 0.08f, 0.54f}, {1, -0.6f, 0}, 40},
                        .leftLeg = kLeadLeg,
                        .rightLeg{kRearLeg.foot, 45, 10}};

// The hook has a coil of its own. The chest first winds to -30 degrees and then whips round to 68,
// a swing of 98 that stepping back from the guard wouldn't give.
constexpr Stance kHookCoil{.hips{-0.04f, 0.83f, 0.05f},
                           .hipsTurn{6, 0, 0},
                           .chest{18, -30, 8},
                           .head{8, -4, 0},
                           .leftArm{{0.26f, -0.08f, 0.2f}, {0.6f, -0.5f, -1}},
                           .rightArm = kRearFist,
                           .leftLeg = kLeadLeg,
                           .rightLeg{kRearLeg.foot, 30, 20}};

constexpr Stance kHook{.hips{0.02f, 0.88f, 0.13f},
                       .hipsTurn{3, 48, 0},
                       .chest{10, 68, -8},
                       .head{6, 12, 4},
                       .leftArm{{-0.04f, 0.07f, 0.45f}, {1, 0, 0.4f}},
                       .rightArm{{-0.02f, 0.03f, 0.22f}, {0.3f, -1, -0.3f}},
                       .leftLeg{kLeadLeg.foot, 18, -35},
                       .rightLeg = kRearLeg};

// The right foot is drawn up to 0.56 first, so that the kick goes out from a raised knee and not
// in a straight line from the floor. The left foot stays where the guard has it, in this stance
// and the next.
constexpr Stance kKickCoil{.hips{-0.06f, 0.91f, 0.12f},
                           .hipsTurn{-10, -5, 4},
                           .chest{6, 5, 0},
                           .head{8, 0, 0},
                           .leftArm = kLeadFist,
                           .rightArm = kRearFist,
                           .leftLeg{kLeadLeg.foot, 0, 10},
                           .rightLeg{{0.07f, 0.56f, 0.3f}, 25, 0, {0, 1, 1}}};

constexpr Stance kKick{.hips{-0.06f, 0.92f, 0.2f},
                       .hipsTurn{-30, -28, 10},
                       .chest{-20, 8, 4},
                       .head{8, 0, 0},
                       .leftArm{{-0.06f, 0, 0.3f}, {0.5f, -1, 0}},
                       .rightArm{{0.2f, -0.38f, -0.24f}, {0.5f, 0.3f, -1}},
                       .leftLeg{kLeadLeg.foot, 8, 25},
                       .rightLeg{{0.02f, 0.98f, 1.24f}, -65, 0, {0, 1, 0.2f}}};

/// A coil, a strike that snaps out, a moment at full stretch, and the way back.
Clip BlowClip(const Blow& blow, const Stance& coil, const Stance& strike, const Stance& recovery) {
    // The strike peaks in the middle of the time in which the blow can hit. One that hits from 0.2
    // to 0.3 s and lasts 0.6 s has its coil at 0.15, its strike at 0.25, the slight easing back at
    // 0.3, its recovery at 0.465 and the guard at 0.6. The keys stay in order only while
    // `hitFrom`, `hitUntil` and `seconds` ascend.
    return KeyedClip({{0, kGuard},
                      {blow.hitFrom * 0.75f, coil},
                      {Lerp(blow.hitFrom, blow.hitUntil, 0.5f), strike, Arrival::Snapping},
                      {blow.hitUntil, Mix(strike, coil, 0.08f)},
                      {Lerp(blow.hitUntil, blow.seconds, 0.55f), recovery},
                      {blow.seconds, kGuard}});
}

constexpr Arm kFlungArm{{0.28f, -0.05f, 0.32f}, {0.6f, -1, -0.3f}};
// The first instant of being struck, with hips back, chest and head thrown back and the right foot
// 0.07 off the ground for the step that follows.
constexpr Stance kReeling{.hips{0, 0.89f, -0.1f},
                          .hipsTurn{-8, 10, 0},
                          .chest{-22, -14, 5},
                          .head{-34, -22, 8},
                          .leftArm = kFlungArm,
                          .rightArm{{0.2f, -0.25f, 0.34f}, {0.6f, -1, -0.5f}},
                          .leftLeg{{0.13f, 0, 0.14f}, -18},
                          .rightLeg{{0.15f, 0.07f, -0.2f}, 15, 25}};

}  // namespace

Stance Guard(float time) {
    Stance stance = kGuard;
    // The rise and fall runs at twice the rate of the sway, so the body dips twice for each sway
    // to the side and back.
    stance.hips += Vec3{0.012f * Wave(time * 0.9f), 0.013f * Wave(time * 1.8f), 0.012f * Wave(time * 0.9f)};
    // The fists bob at the hips' vertical rate but lag behind by different amounts, so that they
    // don't move as one rigid piece.
    stance.leftArm.wrist.y += 0.014f * Wave(time * 1.8f - 0.15f);
    stance.rightArm.wrist.y += 0.014f * Wave(time * 1.8f - 0.25f);
    return stance;
}

Clip BraceClip() {
    Stance braced = kGuard;
    // The hips stand 2.5 cm higher than in the guard and the rear foot is laid flat, but both feet
    // keep their places, so switching between the two doesn't shift the figure.
    braced.hips.y = 0.905f;
    braced.rightLeg.pitch = 0;
    return StillClip(braced);
}

std::vector<BlendPoint> BlowClips() {
    // The first number of each entry is the blow's index in `kBlows` and has to match it. A
    // negative weight in `Mix` goes past the guard, away from the strike: -0.1 draws the jab's
    // wrist from 0.27 back to 0.243 before it shoots out.
    return {{0, BlowClip(kBlows[0], Mix(kGuard, kJab, -0.1f), kJab, kGuard)},
            {1, BlowClip(kBlows[1], Mix(kGuard, kCross, -0.18f), kCross, Mix(kGuard, kCross, 0.15f))},
            {2, BlowClip(kBlows[2], kHookCoil, kHook, Mix(kGuard, kHook, 0.2f))},
            {3, BlowClip(kBlows[3], kKickCoil, kKick, Mix(kGuard, kKickCoil, 0.7f))}};
}

Clip StaggerClip(const Stance& rest, float seconds) {
    constexpr Stance kWinded{.hips{0.02f, 0.83f, -0.2f},
                             .hipsTurn{16, 14, 0},
                             .chest{30, 6, -4},
                             .head{22, 0, 0},
                             .leftArm{{0.14f, -0.42f, 0.14f}},
                             .rightArm{{-0.14f, -0.3f, 0.06f}, {1, 0, -0.4f}},
                             .leftLeg{{0.13f, 0, 0.14f}},
                             .rightLeg{{0.17f, 0, -0.38f}, 10, 30}};
    // Three fifths of the way back to `rest`, with the right foot raised by 6 cm so that it steps
    // forward from -0.38 instead of dragging.
    Stance steppingUp = Mix(kWinded, rest, 0.6f);
    steppingUp.rightLeg.foot.y += 0.06f;
    // The keys are fractions of `seconds`, so the stagger fits any length: for 0.5 s they fall at
    // 0, 0.09, 0.24, 0.39 and 0.5.
    return KeyedClip({{0, rest},
                      {seconds * 0.18f, kReeling, Arrival::Snapping},
                      {seconds * 0.48f, kWinded},
                      {seconds * 0.78f, steppingUp, Arrival::Falling},
                      {seconds, rest, Arrival::Snapping}});
}

Clip FallBackClip(const Stance& rest) {
    constexpr Stance kSitting{.hips{0, 0.17f, -0.42f},
                              .hipsTurn{-48, 0, 0},
                              .chest{-32, 6, 0},
                              .head{0, 0, 0},
                              .leftArm{{0.2f, 0.1f, 0.4f}, {1, -1, 0}},
                              .rightArm{{0.25f, 0, 0.36f}, {1, -1, 0}},
                              .leftLeg{{0.15f, 0.04f, 0.3f}, -35, 10, {0, 1, 0.3f}},
                              .rightLeg{{0.17f, 0, 0.05f}, 0, 20, {0, 1, 0.3f}}};
    constexpr Stance kLying{.hips{0, 0.12f, -0.48f},
                            .hipsTurn{-90, 0, 0},
                            .chest{-90, 0, 0},
                            .head{-80, 0, 14},
                            .leftArm{{0.42f, -0.07f, -0.2f}, {0.5f, 0, 1}},
                            .rightArm{{0.3f, -0.07f, 0.38f}, {1, 0, -0.5f}},
                            .leftLeg{{0.24f, 0.02f, 0.5f}, -68, 25, {0, 1, 0}},
                            .rightLeg{{0.17f, 0, 0.27f}, -30, 25, {0.5f, 1, 0}}};
    // A small rebound from the ground: 14% back towards sitting lifts the chest from -90 to about
    // -82 degrees, and the feet are thrown up further, the left one more than the right.
    Stance bouncing = Mix(kLying, kSitting, 0.14f);
    bouncing.leftLeg.foot.y += 0.2f;
    bouncing.rightLeg.foot.y += 0.1f;
    // The keys before the last are at fixed times, so `kDeathSeconds` must stay above 0.87.
    return KeyedClip({{0, rest},
                      {0.2f, kReeling, Arrival::Snapping},
                      {0.58f, kSitting, Arrival::Falling},
                      {0.74f, kLying, Arrival::Snapping},
                      {0.87f, bouncing, Arrival::Snapping},
                      {character_animation::kDeathSeconds, kLying, Arrival::Falling}});
}

Clip CollapseClip(const Stance& rest) {
    // For limbs, x counts outwards on either side, so one constant can serve both legs without
    // putting them in the same place.
    constexpr Leg kKneeling{{0.12f, 0, -0.3f}, 75, 0, {0, -0.5f, 1}};
    constexpr Stance kOnKnees{.hips{0, 0.53f, 0.14f},
                              .hipsTurn{0, 6, 0},
                              .chest{4, 10, 6},
                              .head{-20, 10, 14},
                              .leftLeg = kKneeling,
                              .rightLeg = kKneeling};
    constexpr Leg kTrailing{{0.16f, 0, -0.44f}, 110, -10, {0, -1, 0}};
    constexpr Stance kProne{.hips{0, 0.14f, 0.56f},
                            .hipsTurn{88, 0, 0},
                            .chest{92, 0, 0},
                            .head{80, 0, -15},
                            .leftArm{{0.2f, -0.08f, 0.36f}, {1, 0.2f, -0.5f}},
                            .rightArm{{0.2f, -0.08f, -0.44f}, {1, 0.3f, 0}},
                            .leftLeg = kTrailing,
                            .rightLeg = kTrailing};
    // The hips swing over the knees, above the straight way down.
    Stance toppling = Mix(kOnKnees, kProne, 0.45f);
    // Without this the mix alone would have the hips at a height of about 0.35 and 0.33 forward;
    // they pass through 0.42 and 0.41 instead.
    toppling.hips += Vec3{0, 0.07f, 0.08f};
    // The repeated `kOnKnees` holds the figure on its knees for a tenth of a second before it
    // topples. After landing, 6% back towards kneeling makes a slight bounce, and the clip ends
    // prone at 1.4 s.
    return KeyedClip({{0, rest},
                      {0.18f, Mix(rest, kReeling, 0.7f), Arrival::Snapping},
                      {0.55f, kOnKnees, Arrival::Falling},
                      {0.65f, kOnKnees},
                      {1.02f, toppling, Arrival::Falling},
                      {1.15f, kProne, Arrival::Steadily},
                      {1.25f, Mix(kProne, kOnKnees, 0.06f), Arrival::Snapping},
                      {1.4f, kProne, Arrival::Falling}});
}

}  // namespace halvex::human
