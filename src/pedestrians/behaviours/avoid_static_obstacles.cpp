/*
 * Leads a pedestrian round a fixed obstacle by way of up to two points beside its corners. A
 * trigger report starts it, finds the side on which the obstacle lies, and puts points from the
 * other side at the front of the path. Further reports of the same obstacle change nothing while
 * one of these points is still to be reached. The ids of the points link the steps, as they tell
 * whether a detour is still under way.
 */
#include "pedestrians/behaviours/avoid_static_obstacles.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "pedestrians/api.h"
#include "pedestrians/behaviours/obstacle_corners.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

constexpr float kClearance = 1.2f;  ///< Metres from a corner to the point that is walked to.

// Straight ahead, at an angle of 0, counts as the positive side.
int SideOf(float signedAngle) {
    return signedAngle >= 0 ? 1 : -1;
}

// Measured from above, so height plays no part. Without a path there is no target and the answer
// is no.
bool IsTargetUnder(int pedestrianIndex, const Collider& obstacle) {
    constexpr float kRoomToStand = 0.5f;
    if (API::GetPathLength(pedestrianIndex) == 0) return false;
    const Vec3 target = API::GetCurrentWaypointPosition(pedestrianIndex);
    return Length(Flat(obstacle.ClosestPoint(target) - target)) < kRoomToStand;
}

}  // namespace

void AvoidStaticObstacles::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    PedestrianBehaviour::Initialize(characterAnimator, pedestrianIndex, priority);
    _pedestrianTransform = characterAnimator.Object();
    Events::OnObjectTriggerStay.SubscribeTo<&AvoidStaticObstacles::SomethingInTrigger>(pedestrianIndex, this);
    Events::OnObjectTriggerExit.SubscribeTo<&AvoidStaticObstacles::NothingInTrigger>(pedestrianIndex, this);
}

void AvoidStaticObstacles::OnRelease() {
    Events::OnObjectTriggerStay.UnsubscribeFrom(PedestrianIndex, this);
    Events::OnObjectTriggerExit.UnsubscribeFrom(PedestrianIndex, this);
}

void AvoidStaticObstacles::SomethingInTrigger(int pedestrianIndex, Collider& collider, ObstacleTypes obstacleType) {
    if (obstacleType != ObstacleTypes::StaticObject || CanRun()) return;
    Start();
    if (_oldObstacle.Get() == &collider) {
        // Reports go on while the obstacle is inside; without this, each could add the points
        // again.
        if (std::ranges::any_of(_addedWaypoints, [&](int id) { return API::HasTarget(pedestrianIndex, id); })) return;
        // It has been round once already, and would circle on if what it is heading for lies under the obstacle.
        if (IsTargetUnder(pedestrianIndex, collider)) API::RequestNewWaypoint(pedestrianIndex);
    }
    // Checked after the request above, as the steps below need a current target.
    if (API::GetPathLength(pedestrianIndex) == 0) return;

    const Vec3 toObstacle = collider.Object().Position() - _pedestrianTransform->Position();
    // The sign says where the obstacle is, not where to go: the corners are taken from the other
    // side.
    AddAvoidanceWaypoints(collider, SideOf(SignedAngle(_pedestrianTransform->Forward(), toObstacle)));
}

void AvoidStaticObstacles::AddAvoidanceWaypoints(Collider& collider, int sign) {
    // Remembered even if no corner suits, so the next report knows the obstacle.
    _oldObstacle = collider;
    const Bounds box = collider.WorldBounds();
    const std::vector<Vec3> chosen =
        GetCornersInMovingDirection(Internal::CornersOf(box, _pedestrianTransform->Position().y), sign,
                                    API::GetCurrentWaypointPosition(PedestrianIndex), box.Centre());
    _addedWaypoints.clear();
    // Each goes in at place 0, ahead of the one before, so the last of the sorted points is the
    // first to be walked to.
    for (const Vec3& point : chosen) _addedWaypoints.push_back(API::InsertPositionAsTarget(PedestrianIndex, 0, point));
    // Ids from earlier detours stay as long as they are in the path, although `_addedWaypoints`
    // has just dropped them. Clearing out the rest keeps the list from growing with each obstacle.
    std::erase_if(_putIn, [this](int id) { return !API::HasTarget(PedestrianIndex, id); });
    _putIn.insert(_putIn.end(), _addedWaypoints.begin(), _addedWaypoints.end());
    if (!chosen.empty()) AnnounceTarget();
}

std::vector<Vec3> AvoidStaticObstacles::GetCornersInMovingDirection(const std::array<Vec3, 4>& corners, int sign,
                                                                    const Vec3& currentWaypoint,
                                                                    const Vec3& center) const {
    const Vec3 position = _pedestrianTransform->Position();
    std::vector<Vec3> chosen;
    for (const Vec3& corner : corners) {
        const Vec3 point = Internal::PushedOut(corner, center, kClearance);
        // Measured from the way to the current target, whereas `sign` was measured from where the
        // pedestrian faces.
        const float angle = SignedAngle(currentWaypoint - position, point - position);
        // Keeps the first two that suit in the order of the corners, not the nearest two. With
        // `sign` 1 and angles of 30, -20, -50 and 100, those at -20 and -50 are kept; with -1,
        // only the one at 30, as 100 would lead back.
        if (chosen.size() < 2 && std::abs(angle) < 90 && SideOf(angle) != sign) chosen.push_back(point);
    }
    // Only orders what was kept. The result may hold two points, one or none.
    std::stable_sort(chosen.begin(), chosen.end(), DistanceComparer{position});
    return chosen;
}

}  // namespace halvex::Tarnel::PedestrianSystem
