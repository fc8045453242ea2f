/*
 * Leads a pedestrian round an obstacle that may move. Trigger reports start the behaviour and note
 * the obstacle, and the exit report stops it. While it runs, each `Execute` takes the old detour
 * point out of the path and chooses a new one from where both stand now. The subscriptions made in
 * `Initialize` last until `OnRelease`.
 */
#include "pedestrians/behaviours/avoid_dynamic_obstacles.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "pedestrians/api.h"
#include "pedestrians/behaviours/obstacle_corners.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

void AvoidDynamicObstacles::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    PedestrianBehaviour::Initialize(characterAnimator, pedestrianIndex, priority);
    _pedestrianTransform = characterAnimator.Object();
    Events::OnObjectTriggerStay.SubscribeTo<&AvoidDynamicObstacles::SomethingInTrigger>(pedestrianIndex, this);
    Events::OnObjectTriggerExit.SubscribeTo<&AvoidDynamicObstacles::NothingInTrigger>(pedestrianIndex, this);
}

void AvoidDynamicObstacles::OnRelease() {
    Events::OnObjectTriggerStay.UnsubscribeFrom(PedestrianIndex, this);
    Events::OnObjectTriggerExit.UnsubscribeFrom(PedestrianIndex, this);
}

void AvoidDynamicObstacles::SomethingInTrigger(int /*pedestrianIndex*/, Collider& collider,
                                               ObstacleTypes obstacleType) {
    if (obstacleType != ObstacleTypes::Player && obstacleType != ObstacleTypes::DynamicObject) return;
    Start();
    // With several obstacles inside, the one reported last is the one walked round.
    _oldObstacle = collider;
}

void AvoidDynamicObstacles::Execute(float turnAngle, float moveSpeed) {
    AnimatorMethods->FreeWalk(turnAngle, moveSpeed);
    SetAvoidingPoint(_oldObstacle);
}

void AvoidDynamicObstacles::SetAvoidingPoint(Ref<Collider> collider) {
    // An obstacle that no longer exists leaves the path as it is.
    if (!collider) return;
    const bool hadDetour = API::HasTarget(PedestrianIndex, _addedWaypoint);
    // Taken out before the length is checked, so that the old detour does not itself count as a
    // path.
    if (hadDetour) API::RemoveWaypointFromPath(PedestrianIndex, _addedWaypoint);
    if (API::GetPathLength(PedestrianIndex) == 0) return;

    const std::optional<Vec3> corner = ChooseCorner(*collider);
    if (corner) {
        // The corner is at the height of the box's centre; the point to walk to is at the
        // pedestrian's own.
        const Vec3 point{corner->x, _pedestrianTransform->Position().y, corner->z};
        _addedWaypoint = API::InsertPositionAsTarget(PedestrianIndex, 0, point);
    }
    // Also needed when a detour was removed and none replaces it, as the target has changed then
    // too.
    if (corner || hadDetour) AnnounceTarget();
}

std::optional<Vec3> AvoidDynamicObstacles::ChooseCorner(const Collider& collider) const {
    constexpr float kClearance = 1;
    const Bounds box = collider.WorldBounds();
    const Vec3 center = box.Centre();
    const Vec3 position = _pedestrianTransform->Position();
    // Raised or lowered to the centre of the box, so that the line to each corner runs level.
    const Vec3 eye{position.x, center.y, position.z};
    // Only colliders on the obstacle's own layer can block the line to a corner.
    const QueryFilter itsLayer{LayerMask{collider.Object().layer}};

    std::optional<Vec3> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec3& corner : CornersOf(box, center.y)) {
        const Vec3 point = PushedOut(corner, center, kClearance);
        if (Physics::Linecast(eye, point, itsLayer)) continue;
        // The first free corner is a fallback and leaves `nearest` infinite, so any free one ahead
        // replaces it. Take free corners at squared distances 4 (behind), 9 and 6 (both ahead):
        // the choice goes from 4 to 9 to 6.
        if (!best) best = point;
        const float distance = SquaredLength(Flat(point - position));
        if (distance < nearest && Angle(_pedestrianTransform->Forward(), point - position) < 90) {
            best = point;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
