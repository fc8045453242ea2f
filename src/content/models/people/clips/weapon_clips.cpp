#include "content/models/people/clips/clips.h"
#include "kits/character/character_animation.h"

namespace halvex::human {
namespace {

using namespace character_animation;

/// How a weapon is held in both hands.
struct Grip {
    float chestYaw = 0;     ///< Degrees; it brings the left shoulder forward.
    Vec3 right = kZero;     ///< The right fist, from the right shoulder along the weapon's axes.
    Vec3 left = kZero;      ///< The left fist, from the right one.
    Vec3 leftTurn = kZero;  ///< Of the left fist on the weapon.
    float kick = 0;         ///< Degrees that a shot throws it up.
};

constexpr Grip kPistolGrip{8, {-0.12f, 0.06f, 0.54f}, {-0.04f, -0.025f, -0.005f}, {0, 20, 0}, 14};
constexpr Grip kRifleGrip{38, {-0.035f, -0.02f, 0.31f}, kRifleForeGrip - kUp * 0.02f, {-10, 35, 50}, 4};
constexpr Grip kLauncherGrip{30, {0.02f, 0, 0.29f}, kLauncherForeGrip, {0, 25, 0}, 10};

Hold HoldOf(const ClipMoment& now) {
    return static_cast<Hold>(now.animator.GetInteger(kWeapon));
}

const Grip& GripOf(Hold hold) {
    return hold == Hold::Pistol ? kPistolGrip : hold == Hold::Rifle ? kRifleGrip : kLauncherGrip;
}

void TakeHold(const Grip& grip, const Pose& weapon, SkeletonPose& pose) {
    const Pose support{weapon.position + weapon.rotation * grip.left, weapon.rotation * Euler(grip.leftTurn)};
    HumanSkeleton().Reach(Limb::RightHand, weapon, {0.7f, -1, -0.4f}, pose);
    HumanSkeleton().Reach(Limb::LeftHand, support, {-0.45f, -1, -0.1f}, pose);
}

void TurnUpperBody(const Quat& chest, const Quat& head, SkeletonPose& pose) {
    pose[kChest].rotation = chest;
    pose[kHead].rotation = head;
    HumanSkeleton().Connect(pose);
}

// A pistol just swings with the arm.
void Carry(const ClipMoment& now, SkeletonPose& pose) {
    const Hold hold = HoldOf(now);
    if (hold == Hold::Fists || hold == Hold::Pistol) return;
    const Quat chest = Slerp(pose[kChest].rotation, kUnturned, 0.35f);
    TurnUpperBody(chest * Yaw(18), pose[kHead].rotation, pose);
    const Pose held = hold == Hold::Rifle ? Pose{{-0.06f, -0.24f, 0.27f}, Euler(24, -42, 0)}
                                          : Pose{{0.03f, 0.06f, 0.23f}, Euler(-16, -6, 0)};
    TakeHold(GripOf(hold), {pose[kRightArm].position + chest * held.position, chest * held.rotation}, pose);
}

void RaiseFists(const ClipMoment& now, SkeletonPose& pose) {
    const Stance guard = Guard(now.time);
    TurnUpperBody(Euler(guard.chest), Euler(guard.head), pose);
    PlaceArm(kLeftSide, guard.leftArm, pose);
    PlaceArm(kRightSide, guard.rightArm, pose);
}

/// `recoil` goes from 0 to 1.
void Aim(const ClipMoment& now, float recoil, SkeletonPose& pose) {
    const Hold hold = HoldOf(now);
    if (hold == Hold::Fists) return RaiseFists(now, pose);
    const Grip& grip = GripOf(hold);
    const float pitch = Clamp(now.animator.GetFloat(kPitch), -60, 60);
    const float thrown = grip.kick * recoil;
    TurnUpperBody(Euler(5 + pitch * 0.45f - thrown * 0.5f, 0, 0) * Yaw(grip.chestYaw + 4 * recoil),
                  Euler(4 + pitch * 0.85f, 0, hold == Hold::Rifle ? -10 : 0), pose);
    const Vec3 fist = Euler(pitch - thrown * 0.4f, 0, 0) * (grip.right - kForward * (0.045f * recoil));
    TakeHold(grip, {pose[kRightArm].position + fist, Euler(pitch - thrown, 0, 0)}, pose);
}

/// Rises to 1 at `peak` and dies away.
float Jolt(float time, float peak) {
    return time / peak * std::exp(1 - time / peak);
}

}  // namespace

Clip CarryClip() {
    return {Carry};
}

Clip AimClip() {
    return {[](const ClipMoment& now, SkeletonPose& pose) { Aim(now, 0, pose); }};
}

// It lasts well beyond the kick, so that a weapon fired from the hip stays up between shots.
Clip RecoilClip() {
    return {[](const ClipMoment& now, SkeletonPose& pose) { Aim(now, Jolt(now.time, 0.04f), pose); }, 0.9f};
}

Clip FlinchClip() {
    const auto flinch = [](const ClipMoment& now, SkeletonPose& pose) {
        now.animator.GetBool(kAiming) ? Aim(now, 0, pose) : Carry(now, pose);
        const Quat blow = Euler(Vec3{-16, -12, 5} * Jolt(now.time, 0.08f));
        for (int bone = kChest; bone < kLeftLeg; ++bone) pose[bone].rotation = blow * pose[bone].rotation;
        pose[kHead].rotation = blow * pose[kHead].rotation;
    };
    return {flinch, kHitSeconds};
}

}  // namespace halvex::human
