#pragma once

#include "engine/animation/skeleton.h"

/// The one skeleton that every figure is modelled on and posed by. At rest it stands with its arms hanging.
namespace halvex::human {

inline constexpr int kHips = 0;
inline constexpr int kChest = 1;
inline constexpr int kHead = 2;
// Each of these is followed by the rest of its limb: forearm and hand, or shin and foot.
inline constexpr int kLeftArm = 3;
inline constexpr int kRightArm = 6;
inline constexpr int kLeftLeg = 9;
inline constexpr int kRightLeg = 12;
inline constexpr int kBoneCount = 15;

/// A bit for each bone from the chest up and out.
inline constexpr std::uint32_t kUpperBody = (1u << kLeftLeg) - (1u << kChest);

// The joints at rest; of a pair, the right one.
inline constexpr Vec3 kPelvis{0, 0.95f, 0};
inline constexpr Vec3 kWaist{0, 1.04f, 0};
inline constexpr Vec3 kNeck{0, 1.5f, 0};
inline constexpr Vec3 kShoulder{0.195f, 1.41f, 0};
inline constexpr Vec3 kElbow{0.195f, 1.13f, 0};
inline constexpr Vec3 kWrist{0.195f, 0.87f, 0};
inline constexpr Vec3 kHip{0.088f, 0.9f, 0};
inline constexpr Vec3 kKnee{0.088f, 0.49f, 0};
inline constexpr Vec3 kAnkle{0.088f, 0.08f, 0};

/// One half of the body.
struct Side {
    float sign;  ///< Of x.
    int arm;
    int leg;
    Limb hand;
    Limb foot;

    /// Takes a point or direction of the right side to this one.
    constexpr Vec3 Mirror(const Vec3& right) const { return {sign * right.x, right.y, right.z}; }
};

inline constexpr Side kLeftSide{-1, kLeftArm, kLeftLeg, Limb::LeftHand, Limb::LeftFoot};
inline constexpr Side kRightSide{1, kRightArm, kRightLeg, Limb::RightHand, Limb::RightFoot};
inline constexpr std::array kSides{kLeftSide, kRightSide};

const Skeleton& HumanSkeleton();

}  // namespace halvex::human
