/*
 * Turns stances into skeleton poses and wraps functions that give stances as clips. StillClip and
 * KeyedClip both go through StanceClip, whose clip calls Assume at each moment. The clips hold
 * their own stances and keys, so they do not depend on the caller's.
 */
#include "content/models/people/clips/stance.h"

#include <utility>

namespace halvex::human {
namespace {

constexpr float kHalfSole = 0.11f;  ///< Metres from the middle of the sole to the heel, and to the ball of the foot.

Arm Mix(const Arm& from, const Arm& to, float t) {
    return {Lerp(from.wrist, to.wrist, t), Lerp(from.elbow, to.elbow, t), Lerp(from.twist, to.twist, t)};
}

Leg Mix(const Leg& from, const Leg& to, float t) {
    return {Lerp(from.foot, to.foot, t), Lerp(from.pitch, to.pitch, t), Lerp(from.yaw, to.yaw, t),
            Lerp(from.knee, to.knee, t)};
}

void PlaceLeg(const Side& side, const Leg& leg, SkeletonPose& pose) {
    const Quat heading = Yaw(side.sign * leg.yaw);
    const Quat rotation = heading * AngleAxis(leg.pitch, kRight);
    // The foot turns about the ball when pitched up and about the heel when pitched back, and that
    // point stays put while the middle of the sole moves. At a pitch of 30 the middle rises by
    // 0.11 * sin(30) = 0.055 m; without this the toe would sink into the ground.
    const Vec3 pivot = kForward * (leg.pitch > 0 ? kHalfSole : -kHalfSole);
    const Vec3 sole = side.Mirror(leg.foot) + heading * pivot - rotation * pivot;
    HumanSkeleton().Reach(side.foot, {sole, rotation}, heading * side.Mirror(leg.knee), pose);
}

float Eased(Arrival arrival, float t) {
    switch (arrival) {
        case Arrival::Snapping: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Arrival::Steadily: return t;
        case Arrival::Falling: return t * t;
        default: return SmoothStep(t);
    }
}

}  // namespace

// Turns are mixed number by number, not as rotations: a yaw going from 170 to -170 passes through
// 0, the long way round.
Stance Mix(const Stance& from, const Stance& to, float t) {
    return {Lerp(from.hips, to.hips, t),      Lerp(from.hipsTurn, to.hipsTurn, t), Lerp(from.chest, to.chest, t),
            Lerp(from.head, to.head, t),      Mix(from.leftArm, to.leftArm, t),    Mix(from.rightArm, to.rightArm, t),
            Mix(from.leftLeg, to.leftLeg, t), Mix(from.rightLeg, to.rightLeg, t)};
}

void PlaceArm(const Side& side, const Arm& arm, SkeletonPose& pose) {
    const Skeleton& skeleton = HumanSkeleton();
    const Pose& fist = skeleton.limbs[static_cast<std::size_t>(side.hand)].tip;
    const Vec3 wrist = pose[side.arm].position + side.Mirror(arm.wrist);
    skeleton.Reach(side.hand, {wrist + fist.position, fist.rotation}, side.Mirror(arm.elbow), pose);
    // Must follow Reach, which poses the forearm: the hand takes the forearm's rotation with the
    // twist added, in place of the fist's.
    pose[side.arm + 2].rotation = pose[side.arm + 1].rotation * Yaw(-side.sign * arm.twist);
}

// The limbs come after Connect because PlaceArm measures from the shoulder's position, which
// depends on the hips and chest.
void Assume(const Stance& stance, SkeletonPose& pose) {
    pose[kHips] = {stance.hips, Euler(stance.hipsTurn)};
    pose[kChest].rotation = Euler(stance.chest);
    pose[kHead].rotation = Euler(stance.head);
    HumanSkeleton().Connect(pose);
    PlaceArm(kLeftSide, stance.leftArm, pose);
    PlaceArm(kRightSide, stance.rightArm, pose);
    PlaceLeg(kLeftSide, stance.leftLeg, pose);
    PlaceLeg(kRightSide, stance.rightLeg, pose);
}

Clip StanceClip(std::function<Stance(const ClipMoment&)> stanceAt, float seconds, float speed) {
    return {
        [stanceAt = std::move(stanceAt)](const ClipMoment& now, SkeletonPose& pose) { Assume(stanceAt(now), pose); },
        seconds, speed};
}

Clip StillClip(const Stance& stance) {
    return StanceClip([stance](const ClipMoment&) { return stance; });
}

// Needs at least two keys in rising order of time, the last later than 0; the first one's arrival
// is not used. In LandClip a phase of 0.5 is 0.2 s, a third of the way from 0.1 to 0.4, which
// eases to 0.26.
Clip KeyedClip(std::vector<Key> keys) {
    // Read before the move below empties the vector.
    const float seconds = keys.back().time;
    const auto stanceAt = [keys = std::move(keys)](const ClipMoment& now) {
        const float time = now.phase * keys.back().time;
        std::size_t next = 1;
        while (next + 1 < keys.size() && keys[next].time < time) ++next;
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        return Mix(from.stance, to.stance, Eased(to.arrival, InverseLerp(from.time, to.time, time)));
    };
    return StanceClip(stanceAt, seconds);
}

}  // namespace halvex::human
