/*
 * Builds the matrix and the culling planes of a view, either through the camera's lens or in
 * parallel. Both kinds first bring the world into the pose's own space, then scale it to clip
 * space. `Within` narrows a finished view to a part of its window.
 */
#include "engine/render/drawing/view.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"

namespace halvex {
namespace {

glm::mat4 ToLocal(const Pose& pose) {
    // `glm::translate` multiplies on the right, so a point is first moved by the negated position
    // and then turned back.
    return glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
}

}  // namespace

View View::Of(const Camera& camera) {
    const Pose& pose = camera.Object().WorldPose();
    const Vec2 half = camera.HalfExtent() * camera.nearClip;
    const glm::mat4 lens = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, camera.nearClip, camera.farClip);
    return {pose, lens * ToLocal(pose), camera.GetFrustum()};
}

View View::Parallel(const Pose& pose, const Vec3& size) {
    View view{.pose = pose, .toClip = glm::scale(glm::mat4(1), 2.0f / size) * ToLocal(pose), .parallel = true};
    auto plane = view.frustum.planes.begin();
    // Normals point inwards, and a plane's value is the distance to it: half the box's size at the
    // centre, 0 on the side.
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        for (const Vec3& normal : {pose.rotation * axis, pose.rotation * -axis}) {
            *plane++ = {normal, glm::dot(size, axis) / 2 - glm::dot(normal, pose.position)};
        }
    }
    return view;
}

Frustum View::Within(const Vec2& low, const Vec2& high) const {
    // A point is right of the window's x = a where its clip x less a times its clip w is positive.
    const glm::mat4 rows = glm::transpose(toClip);
    // Unit normals keep the fourth component a distance.
    const auto plane = [](const Vec4& side) { return side / Length(Vec3(side)); };
    Frustum within = frustum;
    within.planes[0] = plane(rows[0] - low.x * rows[3]);
    within.planes[1] = plane(high.x * rows[3] - rows[0]);
    within.planes[2] = plane(rows[1] - low.y * rows[3]);
    within.planes[3] = plane(high.y * rows[3] - rows[1]);
    return within;
}

}  // namespace halvex
