#pragma once

#include <array>

#include "engine/render/bounds.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// The corners of an obstacle's box at one height, clockwise from the north-east one.
inline std::array<Vec3, 4> CornersOf(const Bounds& box, float height) {
    return {{{box.max.x, height, box.max.z},
             {box.max.x, height, box.min.z},
             {box.min.x, height, box.min.z},
             {box.min.x, height, box.max.z}}};
}

/// A corner, moved that much farther from the obstacle's centre on the horizontal plane.
inline Vec3 PushedOut(const Vec3& corner, const Vec3& center, float distance) {
    return corner + Normalized(Flat(corner - center)) * distance;
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
