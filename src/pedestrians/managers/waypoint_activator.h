/*
 * Keeps a list of the waypoints it has disabled beside the shared data that holds the marks, so
 * both must change together.
 */
#pragma once

#include <optional>
#include <vector>

#include "pedestrians/data/pedestrian_waypoints_data_handler.h"
#include "urban/grid/grid_data_handler.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Closes areas to pedestrians and opens them again. Targets that somebody already has stay.
class WaypointActivator {
public:
    WaypointActivator(const std::optional<Urban::Area>& disableWaypointsArea,
                      PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler,
                      const Urban::GridDataHandler& gridDataHandler);

    void DisableAreaWaypoints(const Urban::Area& area);
    void AddDisabledWaypoint(int waypointIndex);
    // The reference shows later changes, and the list is empty after `EnableAllWaypoints`.
    const std::vector<int>& GetDisabledWaypoints() const { return _disabledWaypoints; }
    void EnableAllWaypoints();

private:
    std::vector<int> _disabledWaypoints;
    // Held by reference, as is the waypoint data, so both must outlive this object.
    const Urban::GridDataHandler& _gridDataHandler;
    PedestrianWaypointsDataHandler& _pedestrianWaypointsDataHandler;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
