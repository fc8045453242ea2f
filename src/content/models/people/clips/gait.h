#pragma once

#include "content/models/people/clips/stance.h"

namespace halvex::human {

/// A way of walking or running. The defaults are a stroll.
struct Gait {
    float speed = 1.4f;     ///< Metres a second, at which a foot on the ground stays where it is.
    float seconds = 1.02f;  ///< For two steps.
    float contact = 0.58f;  ///< The part of that time for which a foot is down; below a half it is a run.
    float ahead = 0.47f;    ///< The part of a foot's way under the body that lies ahead of the hips.
    float lift = 0.06f;     ///< Metres that a swinging foot rises.
    float pushOff = 38;     ///< Degrees that the heel has risen when the foot leaves.
    float height = 0.922f;  ///< Of the hips, on average.
    float bounce = 0.02f;   ///< Metres that they rise at mid-stance; a run sinks there instead.
    float lean = 3;         ///< Degrees.
    float armSwing = 22;    ///< Degrees to either side.
    float elbowBend = 20;   ///< Degrees.
};

inline constexpr Gait kAmble{.speed = 0.7f,
                             .seconds = 1.25f,
                             .contact = 0.6f,
                             .lift = 0.04f,
                             .pushOff = 22,
                             .height = 0.935f,
                             .bounce = 0.008f,
                             .lean = 1,
                             .armSwing = 11,
                             .elbowBend = 16};
inline constexpr Gait kStroll;
inline constexpr Gait kMarch{.speed = 2,
                             .seconds = 0.84f,
                             .contact = 0.55f,
                             .lift = 0.075f,
                             .pushOff = 44,
                             .height = 0.912f,
                             .bounce = 0.024f,
                             .lean = 5,
                             .armSwing = 30,
                             .elbowBend = 34};
inline constexpr Gait kJog{.speed = 3,
                           .seconds = 0.72f,
                           .contact = 0.36f,
                           .ahead = 0.42f,
                           .lift = 0.2f,
                           .pushOff = 48,
                           .height = 0.91f,
                           .bounce = -0.03f,
                           .lean = 8,
                           .armSwing = 30,
                           .elbowBend = 85};
inline constexpr Gait kRun{.speed = 4.5f,
                           .seconds = 0.66f,
                           .contact = 0.29f,
                           .ahead = 0.4f,
                           .lift = 0.32f,
                           .pushOff = 56,
                           .height = 0.905f,
                           .bounce = -0.036f,
                           .lean = 13,
                           .armSwing = 44,
                           .elbowBend = 90};
inline constexpr Gait kSprint{.speed = 7.5f,
                              .seconds = 0.54f,
                              .contact = 0.22f,
                              .ahead = 0.36f,
                              .lift = 0.43f,
                              .pushOff = 64,
                              .height = 0.895f,
                              .bounce = -0.032f,
                              .lean = 22,
                              .armSwing = 62,
                              .elbowBend = 88};

/// The left foot lands at phase 0. `direction` is that of travel, in degrees from the way that the figure faces.
Stance Stride(const Gait& gait, float phase, float direction = 0);

/// Standing about: breathing, shifting weight and glancing round.
Stance Idle(float time);

}  // namespace halvex::human
