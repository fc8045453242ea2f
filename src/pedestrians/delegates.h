#pragma once

#include <functional>
#include <vector>

#include "pedestrians/pedestrian_system.h"
#include "urban/grid/grid_data.h"

namespace halvex::Tarnel::PedestrianSystem {

/// Picks a spawn waypoint from cells that all have some, given the camera's position and direction; or answers
/// `INVALID_WAYPOINT_INDEX`.
using PedestrianSpawnWaypointSelector =
    std::function<int(const std::vector<Urban::CellIndex>& neighbors, const Vec3& position, const Vec3& direction,
                      PedestrianTypes pedestrianType, bool useWaypointPriority)>;

namespace Delegates {

void SetSpawnWaypointSelector(PedestrianSpawnWaypointSelector spawnWaypointSelectorDelegate);

}  // namespace Delegates

namespace DefaultPedestrianDelegates {

/// From any of the cells.
int GetRandomSpawnWaypoint(const std::vector<Urban::CellIndex>& neighbors, const Vec3& position, const Vec3& direction,
                           PedestrianTypes pedestrianType, bool useWaypointPriority);
/// From the cell that lies most nearly in that direction.
int GetForwardSpawnWaypoint(const std::vector<Urban::CellIndex>& neighbors, const Vec3& position, const Vec3& direction,
                            PedestrianTypes pedestrianType, bool useWaypointPriority);
/// One of a cell's spawn waypoints for that type: each as likely, or weighted by their priorities.
int GetPossibleWaypoint(Urban::CellIndex selectedNeighbor, PedestrianTypes pedestrianType, bool usePriority);

}  // namespace DefaultPedestrianDelegates
}  // namespace halvex::Tarnel::PedestrianSystem
