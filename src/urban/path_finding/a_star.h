#pragma once

#include <optional>
#include <vector>

#include "urban/path_finding/path_finding_data.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

class AStar {
public:
    /// The cheapest route, without its start: empty when start and target are one, and none when there is no route.
    /// The search writes its state into the nodes.
    std::optional<std::vector<int>> FindPath(int startNodeIndex, int targetNodeIndex, int agentType,
                                             std::vector<PathFindingWaypoint>& nodes) const;

    /// On the horizontal plane, where a metre costs 10 straight and 14 diagonally.
    static int GetDistance(const PathFindingWaypoint& a, const PathFindingWaypoint& b);

private:
    static std::vector<int> RetracePath(const PathFindingWaypoint& start, const PathFindingWaypoint& end,
                                        const std::vector<PathFindingWaypoint>& nodes);
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
