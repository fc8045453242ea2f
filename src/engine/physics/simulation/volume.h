#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace halvex::simulation {

/// A collider's shape as it stands in the world.
struct Volume {
    enum class Kind : std::uint8_t { Round, Box, Hull, Mesh };

    Pose pose;
    /// A box's half extents. Of a round volume, y is half the line that it surrounds. A hull's or a mesh's scale.
    Vec3 half = kZero;
    float radius = 0;
    Kind kind = Kind::Box;
    bool unscaled = false;  ///< Made from an object at a scale of one.
    /// A box or an upright capsule made at a scale of one: while the scale stays one, a move changes its pose alone.
    bool rigid = false;
    /// Its centre lies on its object's vertical axis, where a turn about that axis leaves it.
    bool centredOnAxis = false;
    const TriangleList* triangles = nullptr;  ///< Of a hull or a mesh.

    static Volume Of(const Collider& collider);
    /// Brings a rigid volume to where a running collider with that centre on that object now stands, the same to the
    /// bit as `Of`. False, and unchanged, when it is not rigid or the object is no longer at a scale of one.
    bool Follow(const SceneObject& object, const Vec3& centre);

    bool IsPrimitive() const { return kind == Kind::Round || kind == Kind::Box; }
    /// A primitive that is turned about the vertical only, to within a degree or so.
    bool IsUpright() const {
        return IsPrimitive() && std::abs(pose.rotation.x) < 0.01f && std::abs(pose.rotation.z) < 0.01f;
    }
    bool HasSizeOf(const Volume& other) const { return half == other.half && radius == other.radius; }
    Vec3 ToWorld(const Vec3& point) const { return pose.position + pose.rotation * point; }
    Vec3 ToLocal(const Vec3& point) const { return Inverse(pose.rotation) * (point - pose.position); }
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    /// Of a volume that is not a primitive turned about the vertical only.
    Bounds TiltedBounds() const;

public:
    Vec3 ClosestPoint(const Vec3& point) const;

    std::shared_ptr<btCollisionShape> MakeShape() const;
};

TriangleList ConvexHullOf(const std::vector<Vec3>& corners);

// These run for every moving collider at every step, so they are here to be built into their callers. Their tests of
// exact values compare bits, which gives the same answers as comparing floats with fewer instructions and no branches.

/// Whether both are zeros of either sign.
inline bool AreZeros(float a, float b) {
    return ((std::bit_cast<std::uint32_t>(a) | std::bit_cast<std::uint32_t>(b)) << 1) == 0;
}
/// Whether each is exactly one, which only one pattern of bits is.
inline bool AreOnes(const Vec3& v) {
    constexpr std::uint32_t kOneBits = std::bit_cast<std::uint32_t>(1.0f);
    return ((std::bit_cast<std::uint32_t>(v.x) ^ kOneBits) | (std::bit_cast<std::uint32_t>(v.y) ^ kOneBits) |
            (std::bit_cast<std::uint32_t>(v.z) ^ kOneBits)) == 0;
}

// A running collider keeps its shape and centre, so at a scale of one its move changes the pose alone: that of its
// object, for a box or an upright capsule. A walker's capsule stands on its vertical axis and turns about it.
[[gnu::always_inline]] inline bool Volume::Follow(const SceneObject& object, const Vec3& centre) {
    if (!rigid || !AreOnes(object.Scale())) return false;
    const Pose& now = object.WorldPose();
    const Quat& turn = now.rotation;
    const bool unmoved = centredOnAxis && AreZeros(turn.x, turn.z);
    pose = {now.position + (unmoved ? centre : turn * centre), turn};
    return true;
}

inline Bounds Volume::WorldBounds() const {
    const Quat& q = pose.rotation;
    if (!IsPrimitive() || !AreZeros(q.x, q.z)) return TiltedBounds();
    // So is a capsule's, whose box its turn cannot change.
    if (AreZeros(half.x, half.z)) {
        const Vec3 extent{radius, half.y + radius, radius};
        return {pose.position - extent, pose.position + extent};
    }
    // Turned about the vertical only, as walkers and most scenery are: the terms of the general case that vanish are
    // left out, which changes no bit of the result.
    const float cosine = 1 - 2 * (q.y * q.y);
    const float sine = std::abs(2 * (q.w * q.y));
    const Vec3 extent{std::abs(cosine) * half.x + sine * half.z + radius, half.y + radius,
                      sine * half.x + std::abs(cosine) * half.z + radius};
    return {pose.position - extent, pose.position + extent};
}

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}
inline bool Encloses(const Bounds& outer, const Bounds& inner) {
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x && outer.min.z <= inner.min.z &&
           inner.max.z <= outer.max.z && outer.min.y <= inner.min.y && inner.max.y <= outer.max.y;
}
/// Grown by `margin` all round, and drawn out along `motion`.
inline Bounds Swept(const Bounds& bounds, float margin, const Vec3& motion = kZero) {
    return {bounds.min - margin + glm::min(motion, kZero), bounds.max + margin + glm::max(motion, kZero)};
}
inline bool IsSame(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace halvex::simulation
