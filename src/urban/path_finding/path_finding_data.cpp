/*
 * Supplies the ranking and the agent filter that the A* search applies to graph nodes, and the
 * check that tells a graph never set from an empty one.
 */
#include "urban/path_finding/path_finding_data.h"

#include <algorithm>

namespace halvex::Tarnel::UrbanSystem::Internal {

PathFindingWaypoint::PathFindingWaypoint(int listIndex, const Vec3& worldPosition, int gCost, int hCost, int parent,
                                         std::vector<int> neighbours, std::vector<int> movementPenalty,
                                         std::vector<int> allowedAgents)
    : _allowedAgents(std::move(allowedAgents)),
      _neighbours(std::move(neighbours)),
      _movementPenalty(std::move(movementPenalty)),
      _worldPosition(worldPosition),
      _listIndex(listIndex),
      Parent(parent),
      GCost(gCost),
      HCost(hCost) {}

int PathFindingWaypoint::CompareTo(const PathFindingWaypoint& other) const {
    // Totals decide first: 30 + 20 ties with 40 + 10 at 50, and then the second wins on its lower
    // estimate of 10.
    if (FCost() != other.FCost()) return FCost() < other.FCost() ? 1 : -1;
    if (HCost != other.HCost) return HCost < other.HCost ? 1 : -1;
    return 0;
}

bool PathFindingWaypoint::Allows(int agentType) const {
    // A node with an empty list allows no agent.
    return std::ranges::count(_allowedAgents, agentType) > 0;
}

void PathFindingData::SetPathFindingWaypoints(std::vector<PathFindingWaypoint> waypoints) {
    _allPathFindingWaypoints = std::move(waypoints);
}

bool PathFindingData::IsValid(std::string& error) const {
    error.clear();
    // Unset data is reported apart from an empty graph, since AllPathFindingWaypoints throws in
    // that state.
    if (!_allPathFindingWaypoints) {
        error = UrbanSystemErrors::NullPathFindingData;
    } else if (_allPathFindingWaypoints->empty()) {
        error = UrbanSystemErrors::NoPathFindingWaypoints;
    }
    return error.empty();
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal
