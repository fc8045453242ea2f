#include "pedestrians/behaviours/has_collided.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "pedestrians/api.h"
#include "pedestrians/behaviours/simple_behaviours.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

constexpr float kDeadlyImpact = 9'000'000;      ///< A car of 1,500 kg at 4 m/s.
constexpr float kStaggeringImpact = 6'000'000;  ///< The same at 2.7 m/s.
constexpr float kStepBack = 0.1f;               ///< Metres.
constexpr int kBumpsBeforeGivingUp = 3;         ///< In one place.
constexpr float kOnePlace = 1;                  ///< Metres.
constexpr float kFacingAngle = 20;              ///< Degrees within which the target counts as faced.
constexpr float kSameWayAngle = 30;             ///< Degrees within which two walk the same way.
constexpr float kFollowingSpeed = 0.8f;         ///< Of the speed of the one ahead.

}  // namespace

void HasCollided::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    PedestrianBehaviour::Initialize(characterAnimator, pedestrianIndex, priority);
    _pedestrianTransform = characterAnimator.Object();
    Events::OnContactEnter.SubscribeTo<&HasCollided::CollidedWithSomething>(pedestrianIndex, this);
}

void HasCollided::OnRelease() {
    Events::OnContactEnter.UnsubscribeFrom(PedestrianIndex, this);
}

void HasCollided::Execute(float /*turnAngle*/, float /*moveSpeed*/) {
    const Vec3 forward = _pedestrianTransform->Forward();
    Vec3 toTarget = kZero;
    if (API::GetPathLength(PedestrianIndex) > 0) {
        // On the horizontal plane, as no turn faces a target that lies higher up.
        toTarget = Flat(API::GetCurrentWaypointPosition(PedestrianIndex) - _pedestrianTransform->Position());
    }
    _time -= Time::Delta();
    if (_time < 0 && Angle(Flat(forward), toTarget) < kFacingAngle) Stop();
    AnimatorMethods->StopMoving();
    AnimatorMethods->LookAtTarget(forward, toTarget);
}

float HasCollided::CalculateImpactForce(const Collision& collision) {
    return collision.body ? Length(collision.relativeVelocity) * collision.body->mass * collision.body->mass : 0;
}

void HasCollided::CollidedWithSomething(int /*pedestrianIndex*/, const Collision& collision,
                                        ObstacleTypes obstacleType) {
    if (obstacleType == ObstacleTypes::Pedestrian) {
        CollidedWithPedestrian(*collision.collider);
    } else {
        CollidedWithObject(collision);
    }
}

void HasCollided::CollidedWithObject(const Collision& collision) {
    const float impact = CalculateImpactForce(collision);
    if (impact >= kDeadlyImpact) return API::StartBehavior<Internal::Dead>(PedestrianIndex);
    if (impact >= kStaggeringImpact) return API::StartBehavior<Internal::Hit>(PedestrianIndex);

    if (const Ref<Rigidbody> body = _pedestrianTransform->GetComponent<Rigidbody>()) {
        body->MovePosition(_pedestrianTransform->Position() + collision.normal * kStepBack);
        body->SetVelocity(kZero);
    }
    Start();

    const Vec3 position = _pedestrianTransform->Position();
    if (_bumps == 0 || Distance(position, _firstBumpPosition) > kOnePlace) {
        _firstBumpPosition = position;
        _bumps = 0;
    }
    if (++_bumps == kBumpsBeforeGivingUp) {
        _bumps = 0;
        WalkAlong(Normalized(Flat(collision.normal)));
    }
}

// Detours are chosen blindly and may lie behind what is in the way, and turning back to a target that does only leads
// to the next bump. So the detours in front of the next waypoint are dropped, and the surface is followed for a few
// steps. A point that a caller put in is where the caller wants the pedestrian to go, and stays.
void HasCollided::WalkAlong(const Vec3& surfaceNormal) {
    constexpr float kAlong = 2.5f;
    constexpr float kAway = 0.5f;
    const std::optional<std::vector<int>> targets = API::GetWaypointList(PedestrianIndex);
    if (!targets || targets->empty()) return;
    const Ref<Pedestrian> pedestrian = API::GetPedestrian(PedestrianIndex);
    for (const int id : *targets) {
        if (id >= 0 || API::GetPathLength(PedestrianIndex) == 1) break;
        if (pedestrian->IsDetour(id)) API::RemoveWaypointFromPath(PedestrianIndex, id);
    }
    const Vec3 position = _pedestrianTransform->Position();
    const Vec3 along = glm::cross(kUp, surfaceNormal);
    const float side = glm::dot(along, API::GetCurrentWaypointPosition(PedestrianIndex) - position);
    _alongWall = API::InsertPositionAsTarget(PedestrianIndex, 0,
                                             position + along * std::copysign(kAlong, side) + surfaceNormal * kAway);
    AnnounceTarget();
}

void HasCollided::CollidedWithPedestrian(const Collider& collider) const {
    const SceneObject& object = collider.Object();
    const Ref<Rigidbody> body = collider.AttachedBody();
    const Ref<Pedestrian> other = body ? body->GetComponent<Pedestrian>() : nullptr;
    if (!other) {
        return Log::Warning("{} is on the wrong layer. Only walking pedestrians should be on this layer",
                            (body ? body->Object() : object).name);
    }
    if (!other->CurrentBehaviour || Priority >= other->CurrentBehaviour->Priority) return;

    const Vec3 forward = _pedestrianTransform->Forward();
    if (Angle(forward, object.Forward()) >= kSameWayAngle) return;
    if (Angle(forward, object.Position() - _pedestrianTransform->Position()) >= 90) return;
    const auto seconds = static_cast<float>(Random().Range(2, 5));
    API::GetPedestrian(PedestrianIndex)->SloWDown(other->WalkSpeed * kFollowingSpeed, seconds);
}

}  // namespace halvex::Tarnel::PedestrianSystem
