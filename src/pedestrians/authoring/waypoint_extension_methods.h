#pragma once

#include <vector>

#include "pedestrians/authoring/pedestrian_waypoint_settings.h"
#include "pedestrians/data/pedestrian_waypoint.h"

/// From authored waypoints to those of play. One that `allWaypoints` lacks is an error.
namespace halvex::Tarnel::PedestrianSystem::Internal::WaypointExtensionMethods {

PedestrianWaypoint ToPlayWaypoint(const PedestrianWaypointSettings& editorWaypoint,
                                  const AuthoredWaypoints& allWaypoints);
std::vector<PedestrianWaypoint> ToPlayWaypoints(const AuthoredWaypoints& editorWaypoints,
                                                const AuthoredWaypoints& allWaypoints);

/// `INVALID_WAYPOINT_INDEX` for one that is missing.
int ToListIndex(const Urban::WaypointSettingsBase& editorWaypoint, const AuthoredWaypoints& allWaypoints);
// These leave out those that are missing.
std::vector<int> ToListIndex(const std::vector<Ref<Urban::WaypointSettingsBase>>& editorWaypoints,
                             const AuthoredWaypoints& allWaypoints);
std::vector<int> ToListIndex(const AuthoredWaypoints& editorWaypoints, const AuthoredWaypoints& allWaypoints);
inline std::vector<int> GetListIndex(const AuthoredWaypoints& editorWaypoints, const AuthoredWaypoints& allWaypoints) {
    return ToListIndex(editorWaypoints, allWaypoints);
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal::WaypointExtensionMethods
