#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace halvex {

/// A box along the axes. A default one is empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& centre, const Vec3& size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// `index` from 0 to 7.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    float DistanceTo(const Vec3& point) const { return Distance(glm::clamp(point, min, max), point); }
    void Include(const Vec3& point) { Include({point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box round this one once that is scaled, turned and moved.
    Bounds Transformed(const Pose& pose, const Vec3& scale) const;
};

/// What a camera sees, as planes that face inwards.
struct Frustum {
    std::array<Vec4, 6> planes{};

    /// Metres from the point to the nearest plane; negative outside.
    float DepthOf(const Vec3& point) const {
        float depth = std::numeric_limits<float>::max();
        for (const Vec4& plane : planes) depth = glm::min(depth, glm::dot(Vec3(plane), point) + plane.w);
        return depth;
    }
    bool Touches(const Vec3& centre, float radius) const { return DepthOf(centre) >= -radius; }
    bool Touches(const Bounds& bounds) const;
};

}  // namespace halvex
