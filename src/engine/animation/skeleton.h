#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace halvex {

inline constexpr int kMaxSkeletonBones = 16;

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr std::array kLimbs{Limb::LeftHand, Limb::RightHand, Limb::LeftFoot, Limb::RightFoot};

/// Every bone's joint and rotation in the space of the animated object. A bone at rest is unturned.
using SkeletonPose = std::array<Pose, kMaxSkeletonBones>;

/// Moves `pose` towards `other`. The joints need connecting afterwards.
void Blend(SkeletonPose& pose, const SkeletonPose& other, float weight, std::uint32_t bones = ~0u);

struct Skeleton {
    struct Bone {
        int parent = -1;    ///< Comes earlier in the list. Only the first bone has none.
        Vec3 rest = kZero;  ///< Its joint at rest, in the space of the object.
    };
    /// Three bones in a row that are straight at rest and bend like an arm or a leg.
    struct Chain {
        int upper = 0;
        Vec3 bend = kForward;  ///< Where the middle joint points at rest.
        Pose tip;              ///< What is put on a goal (the palm, the sole), seen from the last bone.
    };

    std::vector<Bone> bones;
    std::vector<Chain> limbs;  ///< By `Limb`, or none.

    SkeletonPose RestPose() const;
    /// Works out the joints from the rotations and the first bone's position.
    void Connect(SkeletonPose& pose) const;
    Pose TipOf(Limb limb, const SkeletonPose& pose) const;
    /// Where the limb's middle joint points.
    Vec3 BendOf(Limb limb, const SkeletonPose& pose) const;
    /// Puts a limb of a connected pose on a goal, or as near as it gets, with its middle joint towards `bend`.
    void Reach(Limb limb, const Pose& goal, const Vec3& bend, SkeletonPose& pose) const;
};

}  // namespace halvex
