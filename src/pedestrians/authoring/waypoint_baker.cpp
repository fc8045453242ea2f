/*
 * Bakes the authored waypoints in one pass over the whole list. They are verified first, then
 * converted in their own order, and the result feeds the grid cells and, if wanted, the
 * path-finding graph. The array itself is handed to the holder at the end. Throughout, a baked
 * waypoint's list index leads back to its authored one, which still has the priority and the
 * penalty that baking needs.
 */
#include "pedestrians/authoring/waypoint_baker.h"

#include "pedestrians/authoring/waypoint_extension_methods.h"
#include "pedestrians/data/pedestrian_settings.h"
#include "pedestrians/data/pedestrian_waypoints_data.h"
#include "urban/component_utilities.h"
#include "urban/grid/grid_data_handler.h"
#include "urban/path_finding/path_finding_data.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

std::vector<int> AgentsOn(const PedestrianWaypoint& waypoint) {
    std::vector<int> agents;
    for (const PedestrianTypes type : waypoint.AllowedPedestrians()) agents.push_back(static_cast<int>(type));
    return agents;
}

void ListInCell(const Urban::GridDataHandler& grid, const PedestrianWaypoint& waypoint,
                const PedestrianWaypointSettings& authored) {
    Urban::CellData& cell = grid.GetCell(waypoint.Position());
    Urban::GridDataHandler::AddPedestrianWaypoint(cell, waypoint.ListIndex());
    // It stays in the cell's list of waypoints, and is only kept out of the spawn list.
    if (authored.Crossing() || authored.InIntersection()) return;
    Urban::GridDataHandler::AddPedestrianSpawnWaypoint(cell, waypoint.ListIndex(), AgentsOn(waypoint),
                                                       authored.priority);
}

// A walkway is used both ways, so a route may also follow a link backwards.
Urban::PathFindingWaypoint ToNode(const PedestrianWaypoint& waypoint, const AuthoredWaypoints& authored) {
    // Links and penalties run in parallel: neighbours {4} and previous {2} give links {4, 2}, with
    // the penalties of waypoints 4 and 2 in that order. Each penalty is that of the waypoint the
    // link leads to.
    std::vector<int> links = waypoint.Neighbors();
    links.insert(links.end(), waypoint.Prev().begin(), waypoint.Prev().end());
    std::vector<int> penalties;
    for (const int link : links) penalties.push_back(authored[link]->penalty);
    return {waypoint.ListIndex(), waypoint.Position(), 0, 0, -1, std::move(links),
            std::move(penalties), AgentsOn(waypoint)};
}

}  // namespace

void BakeWaypoints(const AuthoredWaypoints& waypoints, Urban::GridData& grid, bool enablePathFinding) {
    using namespace Urban::ComponentUtilities;
    // Has to come before the conversion, which takes over the allowed types as they stand.
    for (const auto& waypoint : waypoints) waypoint->VerifyAssignments(false);
    std::vector<PedestrianWaypoint> baked = WaypointExtensionMethods::ToPlayWaypoints(waypoints, waypoints);

    const Urban::GridDataHandler cells(grid);
    for (const PedestrianWaypoint& waypoint : baked) ListInCell(cells, waypoint, *waypoints[waypoint.ListIndex()]);

    SceneObject& holder = GetOrCreateSceneObject(PlayHolder, false);
    GetOrCreateObjectScript<PedestrianModules>(holder).SetModules(enablePathFinding);
    if (enablePathFinding) {
        std::vector<Urban::PathFindingWaypoint> nodes;
        nodes.reserve(baked.size());
        for (const PedestrianWaypoint& waypoint : baked) nodes.push_back(ToNode(waypoint, waypoints));
        GetOrCreateObjectScript<Urban::PathFindingData>(holder).SetPathFindingWaypoints(std::move(nodes));
    }
    // Comes last, as the move gives away the array that both loops above read.
    GetOrCreateObjectScript<PedestrianWaypointsData>(holder).SetPedestrianWaypoints(std::move(baked));
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
