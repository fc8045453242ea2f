/*
 * Marks waypoints as disabled in the shared waypoint data and remembers which ones, so that
 * `EnableAllWaypoints` can lift those marks again.
 */
#include "pedestrians/managers/waypoint_activator.h"

#include "engine/core/log.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

WaypointActivator::WaypointActivator(const std::optional<Urban::Area>& disableWaypointsArea,
                                     PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler,
                                     const Urban::GridDataHandler& gridDataHandler)
    : _gridDataHandler(gridDataHandler), _pedestrianWaypointsDataHandler(pedestrianWaypointsDataHandler) {
    // A missing area or a radius of 0 disables nothing at the start.
    if (disableWaypointsArea && disableWaypointsArea->Radius > 0) DisableAreaWaypoints(*disableWaypointsArea);
}

void WaypointActivator::DisableAreaWaypoints(const Urban::Area& area) {
    for (const int waypoint : _gridDataHandler.GetPedestrianWaypointsInArea(area)) {
        // The grid's answer is narrowed to the circle itself. With a radius of 10, a waypoint 8
        // away is disabled (64 < 100), and one exactly 10 away stays open.
        const float squaredDistance =
            SquaredLength(area.Center - _pedestrianWaypointsDataHandler.GetPosition(waypoint));
        Log::Info("{} {}", squaredDistance, area.SqrRadius());
        if (squaredDistance < area.SqrRadius()) AddDisabledWaypoint(waypoint);
    }
}

void WaypointActivator::AddDisabledWaypoint(int waypointIndex) {
    _pedestrianWaypointsDataHandler.SetTemperaryDisabledValue(waypointIndex, true);
    // A waypoint in two overlapping areas is listed twice, and enabling all frees it at once.
    _disabledWaypoints.push_back(waypointIndex);
}

void WaypointActivator::EnableAllWaypoints() {
    _pedestrianWaypointsDataHandler.SetTemperaryDisabledValue(_disabledWaypoints, false);
    _disabledWaypoints.clear();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
