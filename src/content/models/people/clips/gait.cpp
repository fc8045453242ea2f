/*
 * Computes the stance of a walking, running or idling figure from numbers alone. Stride sets the
 * feet half a cycle apart, asks FootAt where each one is, and derives hips, chest and arms from
 * cosines of the same phase, so that all stay in step. Nothing is kept between calls: equal
 * arguments give equal stances.
 */
#include "content/models/people/clips/gait.h"

#include <algorithm>

namespace halvex::human {
namespace {

struct Footfall {
    float along = 0;  ///< Metres from under the hips, in the direction of travel.
    float height = 0;
    float pitch = 0;
};

bool IsRun(const Gait& gait) {
    return gait.contact < 0.5f;
}

// Contact and swing join without a jump: both give front - reach and a pitch of pushOff where they
// meet, and the swing ends at front with heelStrike. For kStroll, reach is 1.4 * 1.02 * 0.58 =
// 0.83 m, so the foot lands 0.39 m ahead and leaves 0.44 m behind.
Footfall FootAt(const Gait& gait, float phase, float ahead) {
    const float reach = gait.speed * gait.seconds * gait.contact;
    const float front = reach * ahead;
    const float heelStrike = IsRun(gait) ? -8 : -gait.pushOff * 0.45f;
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        const float rise = InverseLerp(0.55f, 1, t);
        return {front - reach * t, 0, heelStrike * (1 - SmoothStep(t / 0.22f)) + gait.pushOff * rise * rise};
    }
    // The foot trails on after it leaves, and overshoots before it lands, so that it meets the ground at its speed.
    const float t = (phase - gait.contact) / (1 - gait.contact);
    // The cubic below has a slope of carry at both ends, where SmoothStep is flat, which gives the
    // foot the ground's backward speed. The cap limits the sweep of fast gaits: kSprint's 3.16 m
    // becomes 1.7.
    const float carry = std::min(gait.speed * gait.seconds * (1 - gait.contact), 1.7f);
    const float along = front - reach * (1 - SmoothStep(t)) - carry * t * (1 - t) * (1 - 2 * t);
    const float arc = std::sin(kPi * std::pow(t, IsRun(gait) ? 0.8f : 1));
    const float trail = IsRun(gait) ? gait.lift * 130 * std::sin(kPi * Clamp01(t / 0.7f)) : 0;
    return {along, gait.lift * arc, Lerp(gait.pushOff, heelStrike, SmoothStep(t)) + trail};
}

/// `swing` goes from -1, behind, to 1, ahead.
Arm SwingingArm(const Gait& gait, float swing) {
    const float upper = gait.armSwing * (swing * 0.85f - (IsRun(gait) ? 0.3f : 0.2f));
    const float lower = upper + gait.elbowBend + swing * 12;
    const auto hanging = [](float degrees) { return AngleAxis(-degrees, kRight) * -kUp; };
    const Vec3 elbow = hanging(upper) * (kShoulder.y - kElbow.y);
    const Vec3 wrist = elbow + hanging(lower) * (kElbow.y - kWrist.y);
    const float out = IsRun(gait) ? 0.01f - 0.06f * swing : 0.055f - 0.012f * swing;
    return {wrist * 0.99f + kRight * out, hanging((upper + lower) / 2 - 90) + kRight * 0.3f};
}

/// The hips turn part of the way into a side step, and swing round for walking backwards.
float HipsYawFor(float direction) {
    // The pieces meet at 110 (55) and 130 (-35), so the hips don't snap round: 45 gives 31.5, 120
    // gives 10 and 180 gives 0. Expects -180 to 180.
    const float angle = std::abs(direction);
    const float yaw = angle < 110   ? std::min(angle * 0.7f, 55.0f)
                      : angle < 130 ? Lerp(55.0f, -35.0f, InverseLerp(110, 130, angle))
                                    : (angle - 180) * 0.7f;
    return direction < 0 ? -yaw : yaw;
}

}  // namespace

Stance Stride(const Gait& gait, float phase, float direction) {
    direction = DeltaAngle(0, direction);
    const float hipsYaw = HipsYawFor(direction);
    const Vec3 travel = Yaw(direction) * kForward;
    const Vec3 across = Yaw(hipsYaw) * kRight;
    const float forwardness = std::cos((direction - hipsYaw) * kDegToRad);
    const float leftLeads = Swell(phase + (IsRun(gait) ? 0.1f : 0));
    const float onLeft = Swell(phase - gait.contact / 2);
    const float midStance = Swell(2 * phase - gait.contact);
    const float twist = gait.armSwing * 0.26f * leftLeads * forwardness;
    const float lean = gait.lean * travel.z;

    Stance stance{
        .hips = across * (-onLeft * (IsRun(gait) ? 0.008f : 0.02f)) + kUp * (gait.height + gait.bounce * midStance),
        .hipsTurn{lean * 0.6f, hipsYaw + twist * 0.8f, -3 * onLeft},
        .chest{lean - gait.bounce * 50 * midStance, hipsYaw * 0.35f - twist, 1.5f * onLeft},
        .head{lean * 0.3f, -twist * 0.15f, 0},
        .leftArm = SwingingArm(gait, -leftLeads * forwardness),
        .rightArm = SwingingArm(gait, leftLeads * forwardness)};
    for (const Side& side : kSides) {
        const Footfall foot =
            FootAt(gait, glm::fract(phase + (side.sign < 0 ? 0 : 0.5f)), Lerp(0.5f, gait.ahead, forwardness));
        const Vec3 place = across * (side.sign * 0.082f) + travel * foot.along + kUp * foot.height;
        // PlaceLeg mirrors the foot and multiplies the yaw by the sign again, so both are applied
        // here in advance: with hipsYaw at 55, yaws of -51 and 59 end as 51 and 59, both feet
        // turned with the hips.
        stance.LegOn(side) = {side.Mirror(place), foot.pitch * std::max(forwardness, 0.3f), 4 + side.sign * hipsYaw,
                              kForward};
    }
    return stance;
}

Stance Idle(float time) {
    const float breath = Wave(time / 3.4f);
    // Flattened by tanh, the sine rests on one leg and passes quickly to the other. The cube of
    // glance keeps the head near the front: half a wave gives just 3 of the 24 degrees.
    const float weight = std::tanh(2 * Wave(time / 9));
    const float glance = Wave(time / 13);
    Stance stance{.hips{0.022f * weight, 0.944f + 0.001f * breath, 0},
                  .hipsTurn{0, 3 * weight, 2 * weight},
                  .chest{-1 - breath, -2 * weight, -weight},
                  .head{1 + breath, 24 * glance * glance * glance, 0}};
    stance.leftArm.wrist.z += 0.008f * breath;
    stance.rightArm.wrist.z += 0.008f * breath;
    stance.leftLeg.foot.z += 0.04f;
    return stance;
}

}  // namespace halvex::human
