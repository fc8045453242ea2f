/*
 * Keeps the targets of one slot as a queue whose front is the one being walked to. Targets join at
 * the back or are inserted before an existing one, and a passed target leaves from the front after
 * its data has moved into the old waypoint and position. Waypoints and free positions share the
 * queue and are told apart by the sign of their id.
 */
#include "pedestrians/managers/movement_params.h"

#include <algorithm>

#include "engine/core/log.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

bool MovementParams::IsPathPositionValid(int pathPosition) const {
    if (pathPosition < 0) {
        Log::Error("Path position {} should be >= 0", pathPosition);
        return false;
    }
    if (pathPosition >= PathLength()) {
        Log::Error("Path position {} should be < {}", pathPosition, PathLength());
        return false;
    }
    return true;
}

int MovementParams::GetWaypointIndex(int pathPosition) const {
    return IsPathPositionValid(pathPosition) ? _targetWaypoints[pathPosition].WaypointIndex : INVALID_WAYPOINT_INDEX;
}

Vec3 MovementParams::GetWaypointPosition(int pathPosition) const {
    if (!IsPathPositionValid(pathPosition)) return INVALID_WAYPOINT_POSITION;
    return _targetWaypoints[pathPosition].WaypointPosition;
}

std::vector<int> MovementParams::GetAllPathWaypoints() const {
    std::vector<int> indices(_targetWaypoints.size());
    std::ranges::transform(_targetWaypoints, indices.begin(), &PositionWaypoint::WaypointIndex);
    return indices;
}

std::vector<Vec3> MovementParams::GetAllPathPositions() const {
    std::vector<Vec3> positions(_targetWaypoints.size());
    std::ranges::transform(_targetWaypoints, positions.begin(), &PositionWaypoint::WaypointPosition);
    return positions;
}

void MovementParams::SetPath(std::vector<PositionWaypoint> targets) {
    SetTargetWaypoints(std::move(targets));
    HasPath = true;
}

// Ids below zero belong to free positions, so they are refused here; `InsertPositionAsTarget` is
// what hands them out.
void MovementParams::AddWaypointAsTarget(int waypointIndex, const Vec3& position) {
    if (waypointIndex < 0) return Log::Error("Cannot add {} as target", waypointIndex);
    _targetWaypoints.push_back({waypointIndex, position});
}

int MovementParams::InsertPositionAsTarget(int positionInCurrentPath, const Vec3& point) {
    if (positionInCurrentPath < 0 || positionInCurrentPath >= PathLength() || !IsFinite(point)) {
        Log::Error("Cannot add target position {} on list position {}", Urban::ToText(point), positionInCurrentPath);
        return INVALID_WAYPOINT_INDEX;
    }
    // Ids count down, so the first is -1 and the next -2. On meeting the invalid index the count
    // starts again at -1, because that index is the answer for a refused insert.
    if (--_negativePositionIndex == INVALID_WAYPOINT_INDEX) _negativePositionIndex = -1;
    // An insert at 0 makes the point the current target and moves the others back by one. An empty
    // path has no place to insert at, so it refuses.
    _targetWaypoints.insert(_targetWaypoints.begin() + positionInCurrentPath, {_negativePositionIndex, point});
    return _negativePositionIndex;
}

void MovementParams::RemoveWaypointFromTarget(int waypointIndex) {
    // Takes out the first match only; if the path visits the waypoint again later, that visit
    // stays.
    const auto found = std::ranges::find(_targetWaypoints, waypointIndex, &PositionWaypoint::WaypointIndex);
    if (found != _targetWaypoints.end()) _targetWaypoints.erase(found);
}

void MovementParams::TargetPassed() {
    if (_targetWaypoints.empty()) return;
    const PositionWaypoint& passed = _targetWaypoints.front();
    // After waypoint 7 and then free position -3, the old index is still 7 while the old position
    // is that of -3.
    if (passed.WaypointIndex >= 0) OldWaypointIndex = passed.WaypointIndex;
    OldPosition = passed.WaypointPosition;
    _targetWaypoints.erase(_targetWaypoints.begin());
    // Both flags describe the target that has just gone, so the next one starts without them.
    CannotPass = IsCrossing = false;
}

void MovementParams::ClearTarget() {
    _targetWaypoints.clear();
    OldPosition = kZero;
    OldWaypointIndex = INVALID_WAYPOINT_INDEX;
    CannotPass = HasPath = IsCrossing = false;
}

void MovementParams::ClearPath() {
    // The length check keeps `resize` from growing an empty path by a default target, which would
    // read as waypoint 0. `IsCrossing` is left as it is, since the current target stays.
    if (PathLength() > 1) _targetWaypoints.resize(1);
    HasPath = CannotPass = false;
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
