/*
 * Makes the zombie's clips in two ways. Walking, chasing and lurching take a Stride from an
 * altered gait and spoil it in Shambling with a limp, a hanging head and fixed arms that sway;
 * rising and attacking are keyed stances. Rising, idling and attacking share kSlouch as their
 * resting stance, so a change to it moves the ends of those clips together.
 */
#include "content/models/people/clips/clips.h"
#include "content/models/people/clips/gait.h"

namespace halvex::human {
namespace {

constexpr Arm kDangling{{0.04f, -0.52f, 0.08f}};
constexpr Arm kGroping{{0, -0.04f, 0.5f}, {0.6f, -1, 0}, 70};
constexpr Arm kClawing{{0.06f, -0.2f, 0.3f}, {0.6f, -1, -0.4f}, 70};

constexpr Stance kSlouch{.hips{0, 0.89f, -0.02f},
                         .hipsTurn{6, 8, 3},
                         .chest{20, -6, -7},
                         .head{6, 6, 18},
                         .leftArm = kClawing,
                         .rightArm = kDangling,
                         .leftLeg{{0.14f, 0, 0.12f}, 0, -10},
                         .rightLeg{{0.16f, 0, -0.1f}, 10, 25}};

/// A gait gone wrong.
struct Shamble {
    Gait gait;
    float limp = 0;  ///< From 0 to 1: how badly the right leg drags.
    float tilt = 0;  ///< Degrees that the head hangs to one side.
    Arm leftArm;
    Arm rightArm;
};

Stance Shambling(const Shamble& shamble, float phase) {
    Stance stance = Stride(shamble.gait, phase);
    // The reverse of Stride's onLeft: 1 at the middle of the right foot's contact, -1 at the
    // left's. At a limp of 1 the hips therefore sink 0.06 m on the right leg and not at all on the
    // left.
    const float onRight = -Swell(phase - shamble.gait.contact / 2);
    stance.hips += Vec3{0.02f * onRight, -0.03f * shamble.limp * (1 + onRight), 0};
    stance.chest += Vec3{6 * shamble.limp * onRight, 0, -7 * onRight - shamble.tilt * 0.3f};
    // Replaces Stride's head instead of adding to it. Turns are in the figure's space, so the head
    // does not take on the chest's lean.
    stance.head = {6 * Wave(2 * phase - 0.4f), 7 * Wave(phase), shamble.tilt + 8 * Swell(phase - 0.45f)};
    // A factor leaves a grounded foot at 0 and flattens only its swing: at a limp of 1, kAmble's
    // lift of 0.04 m becomes 0.006 m.
    stance.rightLeg.foot.y *= 1 - shamble.limp * 0.85f;
    stance.rightLeg.foot.x += 0.04f;
    stance.rightLeg.yaw += 32 * shamble.limp;
    stance.leftLeg.yaw -= 12;
    stance.leftArm = shamble.leftArm;
    stance.rightArm = shamble.rightArm;
    for (const Side& side : kSides) {
        Vec3& wrist = stance.ArmOn(side).wrist;
        // As x counts outwards, the sign makes both hands sway to the same side of the body, while
        // in z one goes forward as the other goes back. Rescaling afterwards keeps each wrist's
        // distance from the shoulder, so the sway does not stretch the arm.
        const Vec3 sway{0.04f * Wave(phase) * side.sign, 0.06f * Swell(phase + side.sign * 0.2f),
                        0.1f * Swell(phase) * side.sign};
        wrist = Normalized(wrist + sway) * Length(wrist);
    }
    return stance;
}

Clip ShambleClip(const Shamble& shamble) {
    return StanceClip([shamble](const ClipMoment& now) { return Shambling(shamble, now.phase); }, shamble.gait.seconds,
                      shamble.gait.speed);
}

constexpr Gait Hunched(Gait gait, float speed, float seconds, float lean) {
    gait.speed = speed;
    gait.seconds = seconds;
    gait.lean = lean;
    gait.height -= 0.025f;
    return gait;
}

Clip AttackClip(const Stance& raised, const Stance& struck) {
    // Falling gathers speed up to the blow at 0.5 s. The fraction of -0.15 asks for a stance
    // beyond struck, away from raised, as a follow-through, and so counts on a Lerp that accepts
    // fractions below 0.
    return KeyedClip({{0, kSlouch},
                      {0.34f, raised},
                      {0.5f, struck, Arrival::Falling},
                      {0.62f, Mix(struck, raised, -0.15f), Arrival::Snapping},
                      {1.1f, kSlouch}});
}

}  // namespace

Stance ZombieStance() {
    return kSlouch;
}

Clip ZombieRiseClip() {
    const auto sunk = [](Stance stance, float depth) {
        // Hands count from the shoulders and follow by themselves, so lowering just the hips and
        // feet by one depth sinks the whole body with its pose unchanged. At 2.1 the hips of
        // reaching are at 0.945 - 2.1 = -1.155 m.
        for (Vec3* point : {&stance.hips, &stance.leftLeg.foot, &stance.rightLeg.foot}) point->y -= depth;
        return stance;
    };
    Stance reaching{.chest{-8, 0, 8}, .head{-30, 0, 0}};
    reaching.leftArm = {{0.1f, 0.36f, 0.2f}, {1, 0, 0}};
    reaching.rightArm = {{0.06f, 0.52f, 0.06f}, {1, 0, 0}};
    Stance heaving = kSlouch;
    heaving.chest = {42, 8, -6};
    heaving.head = {-10, 0, -12};
    heaving.leftArm = heaving.rightArm = {{0.2f, -0.38f, 0.2f}, {1, 0.5f, -0.5f}, 70};
    return KeyedClip({{0, sunk(reaching, 2.1f)},
                      {0.7f, sunk(reaching, 1.4f), Arrival::Snapping},
                      {1.2f, sunk(reaching, 1.25f)},
                      {2, sunk(heaving, 0.75f)},
                      {2.3f, sunk(heaving, 0.7f)},
                      {3.2f, kSlouch}});
}

Clip ZombieIdleClip() {
    const auto swaying = [](const ClipMoment& now) {
        Stance stance = kSlouch;
        stance.hips.x += 0.03f * Wave(now.phase);
        // The waves take whole multiples of the phase, so the end of the 2.4 s meets the start; a
        // factor such as 1.5 would make the loop jump.
        stance.chest += Vec3{4 * Wave(2 * now.phase), 7 * Swell(now.phase), -5 * Wave(now.phase)};
        stance.head += Vec3{6 * Swell(2 * now.phase), 0, -10 * Wave(now.phase - 0.15f)};
        stance.rightArm.wrist.x += 0.05f * Wave(now.phase - 0.2f);
        return stance;
    };
    return StanceClip(swaying, 2.4f);
}

Clip ZombieLurchClip() {
    const Shamble lurch{Hunched(kAmble, 0.7f, 1, 20), 0.6f, 14, kClawing, kClawing};
    // Half the phase over half the seconds plays a single step at the gait's own pace: 0.5 s from
    // the left foot's landing to the right's, covering 0.35 m.
    return StanceClip([lurch](const ClipMoment& now) { return Shambling(lurch, now.phase / 2); },
                      lurch.gait.seconds / 2, lurch.gait.speed);
}

std::vector<BlendPoint> ZombieWalkClips() {
    return {{0, ShambleClip({Hunched(kAmble, 0.8f, 1.25f, 18), 1, 20, kDangling, kDangling})},
            {1, ShambleClip({Hunched(kAmble, 1.05f, 1.1f, 6), 0.3f, -14, kGroping, kGroping})},
            {2, ShambleClip({Hunched(kAmble, 0.92f, 1.2f, 26), 0.7f, -22, kClawing, kDangling})}};
}

std::vector<BlendPoint> ZombieChaseClips() {
    // With kJog's contact of 0.36 the last two take the run's branches in Stride, while kMarch's
    // 0.55 keeps the first a walk. Hunched leaves contact as it is.
    return {{0, ShambleClip({Hunched(kMarch, 1.4f, 1.05f, 16), 0.8f, 16, kGroping, kGroping})},
            {1, ShambleClip({Hunched(kJog, 2, 0.86f, 24), 0.6f, -18, kGroping, kDangling})},
            {2, ShambleClip({Hunched(kJog, 2.7f, 0.74f, 30), 0.2f, 10, kGroping, kGroping})}};
}

// From above, from the side and with both arms. The right hand, which has the hit box, strikes in all of them.
std::vector<BlendPoint> ZombieAttackClips() {
    constexpr Arm kRaised{{0.2f, 0.36f, -0.05f}, {1, -0.3f, 0.2f}, 40};
    constexpr Arm kSlashing{{-0.12f, -0.1f, 0.52f}, {1, -0.5f, 0}, 50};
    constexpr Stance kWindUp{.hips{0.02f, 0.9f, -0.06f},
                             .hipsTurn{0, 18, 0},
                             .chest{-8, 36, 6},
                             .head{0, 8, 10},
                             .leftArm = kDangling,
                             .rightArm = kRaised,
                             .leftLeg = kSlouch.leftLeg,
                             .rightLeg = kSlouch.rightLeg};
    constexpr Stance kSwipe{.hips{-0.02f, 0.85f, 0.1f},
                            .hipsTurn{12, -12, 0},
                            .chest{28, -34, -4},
                            .head{0, -8, -8},
                            .leftArm{{0.12f, -0.46f, -0.16f}},
                            .rightArm = kSlashing,
                            .leftLeg = kSlouch.leftLeg,
                            .rightLeg{kSlouch.rightLeg.foot, 35, 15}};
    // Ends in the same kSwipe as the blow from above; starting with the hand out at the side and
    // behind is what makes it a sideways one.
    Stance drawnBack = kWindUp;
    drawnBack.chest = {22, 45, -8};
    drawnBack.rightArm = {{0.42f, -0.12f, -0.24f}, {0, -0.4f, -1}};
    // The right arm's numbers give the left its mirror image. The yaws go to 0 because a turned
    // chest would carry one shoulder ahead of the other.
    const auto withBothArms = [](Stance stance) {
        stance.leftArm = stance.rightArm;
        stance.hipsTurn.y = stance.chest.y = 0;
        return stance;
    };
    return {{0, AttackClip(kWindUp, kSwipe)},
            {1, AttackClip(drawnBack, kSwipe)},
            {2, AttackClip(withBothArms(kWindUp), withBothArms(kSwipe))}};
}

}  // namespace halvex::human
