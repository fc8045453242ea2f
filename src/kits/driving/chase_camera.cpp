#include "kits/driving/chase_camera.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kits/combat/camera_lens.h"
#include "kits/combat/tremor.h"

namespace halvex {
namespace {

constexpr float kBareClearance = 0.45f;  ///< Metres from a wall, for an object that carries no `Camera`.
constexpr float kHeightRate = 9;         ///< Per second, as are the next two.
constexpr float kRushRate = 2.5f;
constexpr float kBackOutRate = 3;
constexpr float kMostHeightLag = 0.9f;  ///< Metres.
constexpr float kWidestPost = 1.3f;     ///< Metres.

/// How much of the arm is free of walls, in two sweeps at most. Posts and trunks flit past too quickly to be worth
/// ducking for, so it looks past one as long as the camera's own place beyond it is clear: it never ends inside
/// anything, nor behind anything but that post.
float ClearShare(const Vec3& focus, const Vec3& arm, float radius, const QueryFilter& filter) {
    const float length = Length(arm);
    const std::optional<RayHit> first = Physics::SphereCast(focus, radius, arm, length, filter);
    if (!first) return 1;
    const float ducked = first->distance / length;
    const Vec3 size = first->collider->WorldBounds().Size();
    if (std::max(size.x, size.z) > kWidestPost) return ducked;

    const Vec3 place = focus + arm;
    if (!Physics::OverlapSphere(place, radius, filter).empty()) return ducked;
    const std::optional<RayHit> back = Physics::SphereCast(place, radius, -arm, length - first->distance, filter);
    return back && back->collider != first->collider ? ducked : 1;
}

}  // namespace

void ChaseCamera::OnCreate() {
    Tremor::started.Subscribe(this, &ChaseCamera::OnTremor);
}

void ChaseCamera::OnTremor(const Tremor& tremor) {
    if (IsRunning() && target) shake.Add(tremor.StrengthAt(target->Position()));
}

// Between the nose and the way that it is going, so that a drift is seen from the side.
float ChaseCamera::WantedYaw(const Vec3& velocity) const {
    if (const auto heading = target->GetComponent<CameraHeading>()) return YawOf(heading->part->Forward());
    const Vec3 nose = Flat(target->Forward());
    if (Length(nose) < 0.3f) return yaw;
    const float ahead = 0.6f * InverseLerp(3, 12, glm::dot(velocity, Normalized(nose)));
    return YawOf(Normalized(nose) + Normalized(Flat(velocity)) * ahead);
}

void ChaseCamera::OnLateUpdate() {
    if (!target) return;
    const bool cut = std::exchange(followed, target) != target;
    const auto ease = [cut](float rate) { return cut ? 1 : Approach(rate, Time::Delta()); };
    const Ref<Rigidbody> body = target->GetComponent<Rigidbody>();
    const Vec3 velocity = body ? body->Velocity() : kZero;

    Vec3 focus = target->Position() + kUp * focusHeight;
    focus.y = std::max(focus.y, lowestFocus);
    height = Clamp(Lerp(height, focus.y, ease(kHeightRate)), focus.y - kMostHeightLag, focus.y + kMostHeightLag);
    focus.y = height;
    yaw = DeltaAngle(0, yaw + DeltaAngle(yaw, WantedYaw(velocity)) * ease(swingRate));
    rush = Lerp(rush, Clamp01(Length(velocity) / fullSpeed), ease(kRushRate));

    const Ref<Camera> camera = Object().GetComponentInChildren<Camera>();
    if (camera) camera->fieldOfView = fieldOfView + speedWidening * rush;

    // It ducks in front of a wall at once, and backs out at leisure.
    const Vec3 arm = Yaw(yaw) * Vec3{offset.x, offset.y, -offset.z};
    const float radius = camera ? LensRadius(*camera) : kBareClearance;
    const float clear = ClearShare(focus, arm, radius, {.layers = obstacles, .ignore = target.Get()});
    reach = std::min(clear, Lerp(reach, clear, ease(kBackOutRate)));

    const float lookDown = std::atan2(offset.y, offset.z) * kRadToDeg + pitch;
    shake.Settle(cut ? 1 : Time::Delta());
    Object().SetPose({focus + arm * reach, Euler(lookDown, yaw, 0) * shake.Wobble()});
}

}  // namespace halvex
