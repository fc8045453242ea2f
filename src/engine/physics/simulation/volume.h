#pragma once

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
    /// Brings a rigid volume to where the running collider now stands, the same to the bit as `Of`. False, and
    /// unchanged, when it is not rigid or its object is no longer at a scale of one.
    bool Follow(const Collider& collider);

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
    Vec3 ClosestPoint(const Vec3& point) const;

    std::shared_ptr<btCollisionShape> MakeShape() const;
};

TriangleList ConvexHullOf(const std::vector<Vec3>& corners);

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
