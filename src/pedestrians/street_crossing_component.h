#pragma once

#include <string>
#include <vector>

#include "pedestrians/authoring/pedestrian_waypoint_settings.h"
#include "urban/road_traffic.h"

namespace halvex::Tarnel::PedestrianSystem {

namespace Internal {
class PedestrianWaypointsDataHandler;
}

/// A crossing that is switched by name through `API::SetCrossingState`. It starts red, and stays so until it is.
class StreetCrossingComponent : public Component, public Urban::IIntersection {
public:
    Internal::AuthoredWaypoints _stopWaypoints;       ///< On the kerbs.
    Internal::AuthoredWaypoints _directionWaypoints;  ///< One beside each stop waypoint, towards the other kerb.
    std::vector<int> _intersectionWaypoints;          ///< The stop waypoints, baked.
    std::string _crossingName;                        ///< Several crossings may share one.

    const std::string& CrossingName() const { return _crossingName; }
    const std::vector<int>& GetIntersectionWaypoints() const { return _intersectionWaypoints; }
    const Internal::AuthoredWaypoints& GetPedestrianWaypoints() const { return _stopWaypoints; }
    const Internal::AuthoredWaypoints& GetDirectionWaypoints() const { return _directionWaypoints; }

    void Initialize(Internal::PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler);
    void SetStopWaypointsState(bool stop) const;
    bool GetStopState() const;

    // For authoring.

    void ConvertWaypoints(const Internal::AuthoredWaypoints& allWaypoints);
    /// Drops entries that are of no use, and tells whether every stop waypoint has a direction.
    bool VerifyAssignments();

    bool IsPathFree(int /*waypointIndex*/) override { return true; }
    void VehicleLeft(int /*vehicleIndex*/) override {}
    void VehicleEnter(int /*vehicleIndex*/) override {}
    void PedestrianPassed(int /*agentIndex*/) override {}

private:
    Ref<Internal::PedestrianWaypointsDataHandler> _pedestrianWaypointsDataHandler;
};

}  // namespace halvex::Tarnel::PedestrianSystem
