#pragma once

#include <cmath>

#include "engine/render/camera.h"

namespace halvex {

/// Metres round a camera's eye that walls must keep out of: a sphere that holds the corners of its near plane at the
/// window's shape and the lens's width of this moment, and a little more, so that nothing is ever seen from inside.
inline float LensRadius(const Camera& camera) {
    const Vec2 half = camera.HalfExtent();
    return camera.nearClip * std::sqrt(1 + half.x * half.x + half.y * half.y) * 1.1f + 0.02f;
}

}  // namespace halvex
