#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "pedestrians/data/pedestrian_waypoint.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// The scene's waypoint graph. The simulation's manager joins it on its object.
class PedestrianWaypointsData : public Component {
public:
    static constexpr std::string_view kTypeName = "Tarnel.PedestrianSystem.Internal.PedestrianWaypointsData";

    /// A waypoint's index is its place here. Throws before they have been set.
    std::vector<PedestrianWaypoint>& AllPedestrianWaypoints() { return _allPedestrianWaypoints.value(); }
    void SetPedestrianWaypoints(std::vector<PedestrianWaypoint> waypoints) {
        _allPedestrianWaypoints = std::move(waypoints);
    }

    bool IsValid(std::string& error) const {
        error.clear();
        if (!_allPedestrianWaypoints) {
            error = PedestrianSystemErrors::NullWaypointData;
        } else if (_allPedestrianWaypoints->empty()) {
            error = PedestrianSystemErrors::NoWaypointsFound;
        }
        return error.empty();
    }

private:
    std::optional<std::vector<PedestrianWaypoint>> _allPedestrianWaypoints;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
