/*
 * Blends skeleton poses and bends three-bone limbs towards goals. Blending works on rotations and
 * the first bone's position; `Connect` then derives the other joints from them. `TipOf` and
 * `Reach` rely on joints that are up to date, and `Reach` writes just the limb's own three bones.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

namespace halvex {
namespace {

/// The part of `direction` that is square to the unit vector `axis`, as a unit vector.
Vec3 Across(const Vec3& direction, const Vec3& axis) {
    return Normalized(direction - axis * glm::dot(direction, axis));
}

/// The cosine of a triangle's corner between the sides `a` and `b`.
float CornerCosine(float a, float b, float opposite) {
    // The clamp covers triangles that cannot close: a distance of 3 with two bones of length 1
    // gives 9 / 6 = 1.5, taken as 1, which leaves the limb straight.
    return Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1);
}

}  // namespace

void Blend(SkeletonPose& pose, const SkeletonPose& other, float weight, std::uint32_t bones) {
    if ((bones & 1u) != 0) pose[0].position = Lerp(pose[0].position, other[0].position, weight);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if ((bones >> i & 1u) == 0) continue;
        const Quat& to = other[i].rotation;
        Quat& from = pose[i].rotation;
        // A quaternion and its negative are the same rotation, so the sign is flipped on a
        // negative dot product to turn the short way.
        from = glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
    }
}

SkeletonPose Skeleton::RestPose() const {
    SkeletonPose pose;
    for (std::size_t i = 0; i < bones.size(); ++i) pose[i].position = bones[i].rest;
    return pose;
}

void Skeleton::Connect(SkeletonPose& pose) const {
    // Parents come earlier in the list, so one pass finds each parent already placed.
    for (std::size_t i = 1; i < bones.size(); ++i) {
        const int parent = bones[i].parent;
        pose[i].position = pose[parent].position + pose[parent].rotation * (bones[i].rest - bones[parent].rest);
    }
}

Pose Skeleton::TipOf(Limb limb, const SkeletonPose& pose) const {
    const Chain& chain = limbs.at(static_cast<std::size_t>(limb));
    const Pose& end = pose[chain.upper + 2];
    return {end.position + end.rotation * chain.tip.position, end.rotation * chain.tip.rotation};
}

Vec3 Skeleton::BendOf(Limb limb, const SkeletonPose& pose) const {
    const Chain& chain = limbs.at(static_cast<std::size_t>(limb));
    return pose[chain.upper].rotation * chain.bend + pose[chain.upper + 1].rotation * chain.bend;
}

void Skeleton::Reach(Limb limb, const Pose& goal, const Vec3& bend, SkeletonPose& pose) const {
    const Chain& chain = limbs.at(static_cast<std::size_t>(limb));
    Pose& upper = pose[chain.upper];
    Pose& lower = pose[chain.upper + 1];
    Pose& end = pose[chain.upper + 2];
    const Vec3 restDirection = bones[chain.upper + 1].rest - bones[chain.upper].rest;
    const float upperLength = Length(restDirection);
    const float lowerLength = Distance(bones[chain.upper + 2].rest, bones[chain.upper + 1].rest);

    // Undoes the tip's own turn, so that `TipOf` gives the goal's rotation afterwards.
    end.rotation = goal.rotation * Inverse(chain.tip.rotation);
    const Vec3 span = goal.position - end.rotation * chain.tip.position - upper.position;
    const Vec3 along = Normalized(span);
    Vec3 out = Across(bend, along);
    // With the bend in line with the span there is no side to bend to, so the upper bone's
    // direction, nudged a little, picks one.
    if (out == kZero) out = Across(upper.rotation * restDirection + kRight * 0.01f, along);

    // Keeps `CornerCosine` from dividing by zero when the goal lies on the upper joint.
    const float distance = std::max(Length(span), 1e-3f);
    const auto turnBone = [&](Pose& bone, float length, float otherLength, float side) {
        const float cosine = CornerCosine(distance, length, otherLength);
        const float sine = side * std::sqrt(1 - cosine * cosine);
        // With both bones and the distance at 1, the cosine is 0.5: the upper bone leans 60
        // degrees out, the lower 60 back, and together they span 0.5 + 0.5 = 1.
        const Vec3 direction = along * cosine + out * sine;
        bone.rotation =
            LookRotation(direction, out * cosine - along * sine) * Inverse(LookRotation(restDirection, chain.bend));
        return bone.position + direction * length;
    };
    // The lower bone starts from this joint, so the upper one must be turned first.
    lower.position = turnBone(upper, upperLength, lowerLength, 1);
    end.position = turnBone(lower, lowerLength, upperLength, -1);
}

}  // namespace halvex
