/*
 * Builds the skeleton once, on first use, and shares it with everyone.
 */
#include "content/models/people/human_skeleton.h"

namespace halvex::human {
namespace {

// Bones have to be added in the order of the indices in the header: both arms (3 to 8), then both
// legs (9 to 14), hence two loops.
Skeleton MakeSkeleton() {
    const Pose fist{{0, -0.065f, 0}, Euler(90, 0, 0)};
    // Cancels the ankle's height, so the sole rests on the floor at y 0.
    const Pose sole{{0, -kAnkle.y, 0.05f}};
    Skeleton skeleton{.bones{{-1, kPelvis}, {kHips, kWaist}, {kChest, kNeck}}};
    for (const Side& side : kSides) {
        skeleton.bones.push_back({kChest, side.Mirror(kShoulder)});
        skeleton.bones.push_back({side.arm, side.Mirror(kElbow)});
        skeleton.bones.push_back({side.arm + 1, side.Mirror(kWrist)});
        skeleton.limbs.push_back({side.arm, -kForward, fist});
    }
    for (const Side& side : kSides) {
        skeleton.bones.push_back({kHips, side.Mirror(kHip)});
        skeleton.bones.push_back({side.leg, side.Mirror(kKnee)});
        skeleton.bones.push_back({side.leg + 1, side.Mirror(kAnkle)});
        skeleton.limbs.push_back({side.leg, kForward, sole});
    }
    return skeleton;
}

}  // namespace

const Skeleton& HumanSkeleton() {
    static const Skeleton skeleton = MakeSkeleton();
    return skeleton;
}

}  // namespace halvex::human
