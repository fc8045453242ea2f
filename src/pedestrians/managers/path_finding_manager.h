#pragma once

#include <optional>
#include <vector>

#include "pedestrians/pedestrian_system.h"
#include "urban/grid/grid_data_handler.h"
#include "urban/path_finding/a_star.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Finds routes between places. A route leaves out the waypoint that it starts from; where there is none, a warning
/// says why.
class PathFindingManager {
public:
    PathFindingManager(const Urban::GridDataHandler& gridDataHandler,
                       const Urban::PathFindingDataHandler& pedestrianPathFindingDataHandler)
        : _gridDataHandler(gridDataHandler), _pedestrianPathFindingDataHandler(pedestrianPathFindingDataHandler) {}

    /// `INVALID_WAYPOINT_INDEX` when the cells round the position have none for that type.
    int GetClosestPathFindingWaypoint(const Vec3& position, PedestrianTypes type) const;
    std::optional<std::vector<int>> GetPath(const Vec3& startPosition, const Vec3& endPosition,
                                            PedestrianTypes type) const;
    std::optional<std::vector<int>> GetPathToDestination(int pedestrianIndex, int currentWaypointIndex,
                                                         const Vec3& position, PedestrianTypes type) const;

private:
    std::optional<std::vector<int>> FindPath(int start, int target, PedestrianTypes type) const;

    const Urban::GridDataHandler& _gridDataHandler;
    const Urban::PathFindingDataHandler& _pedestrianPathFindingDataHandler;
    Urban::AStar _aStar;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
