#pragma once

#include "pedestrians/authoring/pedestrian_waypoint_settings.h"
#include "urban/grid/grid_data.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Turns authored waypoints into everything that the simulation starts from: the waypoint array, the modules record and
/// the path-finding graph on the object at `PlayHolder`, and the cells' lists in `grid`. A waypoint's index is its
/// place in `waypoints`. Everyone may be spawned wherever they may walk, except on and beside crossings.
void BakeWaypoints(const AuthoredWaypoints& waypoints, Urban::GridData& grid, bool enablePathFinding);

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
