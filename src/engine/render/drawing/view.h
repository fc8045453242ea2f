#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/bounds.h"

namespace halvex {

class Camera;

/// A point of view: the camera's or the sun's. This is the one place where the game's space becomes OpenGL's.
struct View {
    Pose pose;
    glm::mat4 toClip{1};
    Frustum frustum;
    bool parallel = false;  ///< Everything is seen along the pose's +z, not from its position.

    static View Of(const Camera& camera);
    /// Sees a box of that size round the pose.
    static View Parallel(const Pose& pose, const Vec3& size);

    /// What shows within a rectangle of the window, whose corners run from -1 to 1.
    Frustum Within(const Vec2& low, const Vec2& high) const;
};

}  // namespace halvex
