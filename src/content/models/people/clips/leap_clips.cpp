/*
 * Builds the clips for being in the air, landing and dashing. Four stances, three still and one
 * computed, span the airborne range; three keys make the landing; the dash runs Stride on an
 * altered kSprint and then overrides hips and arms. Bones are left to the stance functions.
 */
#include "content/models/people/clips/clips.h"
#include "content/models/people/clips/gait.h"
#include "kits/character/character_animation.h"

namespace halvex::human {
namespace {

constexpr Stance kRising{.hips{0, 0.96f, 0},
                         .hipsTurn{0, 8, 0},
                         .chest{4, -10, 0},
                         .head{-6, 0, 0},
                         .leftArm{{0.14f, -0.3f, -0.26f}, {0.4f, 0.4f, -1}},
                         .rightArm{{0.04f, 0.1f, 0.34f}, {0.4f, -1, 0}},
                         .leftLeg{{0.1f, 0.4f, 0.2f}, 25},
                         .rightLeg{{0.1f, 0.03f, -0.22f}, 55}};

constexpr Stance kFloating{.hips{0, 0.96f, 0},
                           .hipsTurn{4, 5, 0},
                           .chest{12, -5, 0},
                           .head{4, 0, 0},
                           .leftArm{{0.36f, -0.2f, -0.08f}, {0.2f, 0, -1}},
                           .rightArm{{0.3f, -0.08f, 0.24f}, {0.5f, -0.6f, -1}},
                           .leftLeg{{0.11f, 0.38f, 0.22f}, 15},
                           .rightLeg{{0.11f, 0.3f, -0.2f}, 55}};

constexpr Stance kDropping{.hips{0, 0.95f, 0},
                           .chest{7, 0, 0},
                           .head{16, 0, 0},
                           .leftArm{{0.42f, 0.1f, 0.1f}, {0.3f, -1, -1}},
                           .rightArm{{0.42f, 0.12f, 0.14f}, {0.3f, -1, -1}},
                           .leftLeg{{0.13f, 0.08f, 0.2f}, 12},
                           .rightLeg{{0.13f, 0.08f, -0.04f}, 28}};

/// Arms and legs paddle the air on a long fall.
Stance Flailing(const ClipMoment& now) {
    Stance stance = kDropping;
    for (const Side& side : kSides) {
        // Runs on time, not phase: 2.2 turns do not close within the clip's default second, so a
        // phase that wrapped would jump by a fifth of a turn. Hand and foot circle opposite ways,
        // as their Swell terms differ in sign.
        const float turns = now.time * 2.2f + side.sign / 4;
        stance.ArmOn(side).wrist += Vec3{-0.05f, 0.1f + 0.13f * Wave(turns), 0.15f * Swell(turns)};
        stance.LegOn(side).foot += Vec3{0, 0.14f + 0.1f * Wave(turns), -0.16f * Swell(turns)};
    }
    return stance;
}

}  // namespace

std::vector<BlendPoint> AirborneClips() {
    return {{-12, StanceClip(Flailing)},
            {-4.5f, StillClip(kDropping)},
            {0, StillClip(kFloating)},
            {3.5f, StillClip(kRising)}};
}

Clip LandClip() {
    constexpr Arm kBalancing{{0.2f, -0.38f, 0.2f}};
    constexpr Stance kCrouching{.hips{0, 0.7f, -0.08f},
                                .hipsTurn{20, 0, 0},
                                .chest{30, 0, 0},
                                .head{14, 0, 0},
                                .leftArm = kBalancing,
                                .rightArm = kBalancing};
    // Starts partly crouched, with the hips at 0.945 - 0.3 * 0.245 = 0.87 m, and drops to 0.7 m
    // within 0.1 s before easing upright. The feet keep their default places, so the knees take up
    // the drop.
    return KeyedClip({{0, Mix(Stance{}, kCrouching, 0.3f)}, {0.1f, kCrouching, Arrival::Snapping}, {0.4f, Stance{}}});
}

Clip DashClip() {
    using namespace character_animation;
    Gait flatOut = kSprint;
    flatOut.speed = kDashSpeed;
    flatOut.seconds = 0.375f;
    flatOut.contact = 0.19f;
    flatOut.height = 0.83f;
    flatOut.lean = 42;
    const auto stanceAt = [flatOut](const ClipMoment& now) {
        // The clip lasts kDashSeconds, not one cycle of the gait, so the phase comes from time and
        // starts again every 0.375 s.
        Stance stance = Stride(flatOut, glm::fract(now.time / flatOut.seconds));
        // The feet are already placed, so moving the hips forward leaves them trailing. The arms
        // must also be set after Stride, which fills in swinging ones.
        stance.hips.z += 0.12f;
        stance.chest.y *= 0.4f;
        stance.leftArm = stance.rightArm = {{0.16f, -0.1f, -0.49f}, {0.3f, 1, 0}};
        return stance;
    };
    return StanceClip(stanceAt, kDashSeconds, kDashSpeed);
}

}  // namespace halvex::human
