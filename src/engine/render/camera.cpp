/*
 * Turns a camera's pose and field of view into six inward world-space planes, and keeps the
 * stage's list of enabled cameras, whose last entry is the main one.
 */
#include "engine/render/camera.h"

#include "engine/render/stage.h"

namespace halvex {

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Stage::Get().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Vec2 Camera::HalfExtent() const {
    const float height = std::tan(fieldOfView / 2 * kDegToRad);
    return {height * Stage::Get().aspect, height};
}

Frustum Camera::GetFrustum() const {
    const Pose& pose = Object().WorldPose();
    const auto plane = [&](const Vec3& localNormal, float offset) {
        const Vec3 normal = pose.rotation * Normalized(localNormal);
        return Vec4(normal, offset - glm::dot(normal, pose.position));
    };
    const Vec2 half = HalfExtent();
    // With half at (1, 1) the first normal is (1, 0, 1) before normalising, 45 degrees off the
    // axis. Near and far stand at 4 and 5, and DrawSky counts on that.
    return {{plane({1, 0, half.x}, 0), plane({-1, 0, half.x}, 0), plane({0, 1, half.y}, 0), plane({0, -1, half.y}, 0),
             plane(kForward, -nearClip), plane(-kForward, farClip)}};
}

void Camera::OnEnable() {
    Stage::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Stage::Get().cameras, this);
}

}  // namespace halvex
