/*
 * Moves boxes into another space and tests them against a frustum, dealing with empty boxes before
 * their extreme limits reach the arithmetic.
 */
#include "engine/render/bounds.h"

namespace halvex {

Bounds Bounds::Transformed(const Pose& pose, const Vec3& scale) const {
    if (IsEmpty()) return *this;
    const Vec3 size = Size() * glm::abs(scale);
    const Vec3 turnedSize = glm::abs(pose.rotation * kRight) * size.x + glm::abs(pose.rotation * kUp) * size.y +
                            glm::abs(pose.rotation * kForward) * size.z;
    return Around(pose.position + pose.rotation * (Centre() * scale), turnedSize);
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 centre = bounds.Centre();
    const Vec3 half = bounds.max - centre;
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // The right side is the box's reach along the normal, so a box that straddles the plane
        // stays.
        if (glm::dot(normal, centre) + plane.w < -glm::dot(glm::abs(normal), half)) return false;
    }
    return true;
}

}  // namespace halvex
