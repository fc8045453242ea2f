/*
 * Turns positions into waypoints near them and has the A* search join these into a route.
 * `GetPath` looks up a waypoint for both ends, while `GetPathToDestination` starts from a waypoint
 * that the caller already knows. An end without a waypoint stops the request before any search,
 * and each failure comes back as an empty optional.
 */
#include "pedestrians/managers/path_finding_manager.h"

#include "engine/core/log.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

using Urban::ToText;

int PathFindingManager::GetClosestPathFindingWaypoint(const Vec3& position, PedestrianTypes type) const {
    int closest = INVALID_WAYPOINT_INDEX;
    float least = std::numeric_limits<float>::max();
    for (const int index : _gridDataHandler.GetPedestrianWaypointsAroundPosition(position)) {
        const Urban::PathFindingWaypoint& node = _pedestrianPathFindingDataHandler.GetPathFindingWaypoint(index);
        // Squared distances sort in the same order as real ones, 9 before 16 as 3 before 4, and
        // need no square root.
        const float distance = SquaredLength(node._worldPosition - position);
        // A nearer waypoint that bars this type is passed over for a farther one that allows it.
        // Of two equally near, the first one listed wins.
        if (node.Allows(static_cast<int>(type)) && distance < least) {
            closest = index;
            least = distance;
        }
    }
    return closest;
}

std::optional<std::vector<int>> PathFindingManager::GetPath(const Vec3& startPosition, const Vec3& endPosition,
                                                            PedestrianTypes type) const {
    // The start is looked up first, so when both ends lack a waypoint only the start is warned
    // about.
    const int start = GetClosestPathFindingWaypoint(startPosition, type);
    if (start == INVALID_WAYPOINT_INDEX) {
        Log::Warning("No pedestrian waypoint found close to {}", ToText(startPosition));
        return std::nullopt;
    }
    const int target = GetClosestPathFindingWaypoint(endPosition, type);
    if (target == INVALID_WAYPOINT_INDEX) {
        Log::Warning("No pedestrian waypoint found closed to {}", ToText(endPosition));
        return std::nullopt;
    }
    auto path = FindPath(start, target, type);
    if (!path) Log::Warning("No path found from {} to {}", ToText(startPosition), ToText(endPosition));
    return path;
}

std::optional<std::vector<int>> PathFindingManager::GetPathToDestination(int pedestrianIndex, int currentWaypointIndex,
                                                                         const Vec3& position,
                                                                         PedestrianTypes type) const {
    // The search has to begin at a real waypoint. The id of a free position, such as -3, is
    // refused here as well, being below zero.
    if (currentWaypointIndex < 0) {
        Log::Warning(
            "Cannot find route to destination. Pedestrian at index {} is disabled or has an invalid target waypoint",
            pedestrianIndex);
        return std::nullopt;
    }
    const int target = GetClosestPathFindingWaypoint(position, type);
    if (target == INVALID_WAYPOINT_INDEX) {
        Log::Warning("No waypoint found closer to destination");
        return std::nullopt;
    }
    auto path = FindPath(currentWaypointIndex, target, type);
    if (!path) Log::Warning("No path found for pedestrian {} to {}", pedestrianIndex, ToText(position));
    return path;
}

// Logs nothing itself, so that each caller can word the warning with the positions or the slot it
// was given.
std::optional<std::vector<int>> PathFindingManager::FindPath(int start, int target, PedestrianTypes type) const {
    return _aStar.FindPath(start, target, static_cast<int>(type),
                           _pedestrianPathFindingDataHandler.GetPathFindingWaypoints());
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
