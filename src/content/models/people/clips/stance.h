#pragma once

#include <vector>

#include "content/models/people/human_skeleton.h"
#include "engine/animation/animator_design.h"

namespace halvex::human {

// In an arm and a leg, x and yaw count outwards, so that the same numbers serve both sides.

struct Arm {
    Vec3 wrist{0.055f, -0.525f, 0.035f};  ///< From the shoulder; it reaches 0.54.
    Vec3 elbow{0.3f, 0, -1};              ///< Where the elbow points.
    float twist = 0;                      ///< Degrees that the palm is turned down.
};

struct Leg {
    Vec3 foot{0.115f, 0, 0.04f};  ///< The middle of the sole, were it flat.
    float pitch = 0;              ///< Degrees: up on the toe, or back on the heel when negative.
    float yaw = 8;
    Vec3 knee{0, 0.3f, 1};  ///< Where the knee points, before the yaw.
};

/// A pose as an animator would set it up: where the hips, hands and feet are, with the joints left to follow. All of
/// it is in the figure's space, the turns as (pitch, yaw, roll). The defaults stand at ease.
struct Stance {
    Vec3 hips{0, 0.945f, 0};
    Vec3 hipsTurn = kZero;
    Vec3 chest = kZero;
    Vec3 head = kZero;
    Arm leftArm;
    Arm rightArm;
    Leg leftLeg;
    Leg rightLeg;

    Arm& ArmOn(const Side& side) { return side.sign < 0 ? leftArm : rightArm; }
    Leg& LegOn(const Side& side) { return side.sign < 0 ? leftLeg : rightLeg; }
};

Stance Mix(const Stance& from, const Stance& to, float fraction);

void Assume(const Stance& stance, SkeletonPose& pose);
/// Only an arm of a connected pose.
void PlaceArm(const Side& side, const Arm& arm, SkeletonPose& pose);

/// How a key is come to.
enum class Arrival { Gently, Steadily, Snapping, Falling };

struct Key {
    float time = 0;  ///< Seconds.
    Stance stance;
    Arrival arrival = Arrival::Gently;
};

/// Lasts until its last key.
Clip KeyedClip(std::vector<Key> keys);
Clip StillClip(const Stance& stance);
/// A clip from a function that gives a stance for each moment.
Clip StanceClip(std::function<Stance(const ClipMoment&)> stanceAt, float seconds = 1, float speed = 0);

/// A sine and a cosine of whole turns.
inline float Wave(float turns) {
    return std::sin(2 * kPi * turns);
}
inline float Swell(float turns) {
    return std::cos(2 * kPi * turns);
}

}  // namespace halvex::human
