/*
 * Searches the waypoint graph with A*. FindPath keeps reached nodes in a Heap ordered by
 * CompareTo, settles the best one and improves its neighbours until the target comes out;
 * RetracePath then follows the Parent links back. The nodes hold the search state, so searches
 * must not overlap on one vector, and each _listIndex must match its place there.
 */
#include "urban/path_finding/a_star.h"

#include <algorithm>
#include <limits>

#include "urban/path_finding/heap.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

std::optional<std::vector<int>> AStar::FindPath(int startNodeIndex, int targetNodeIndex, int agentType,
                                                std::vector<PathFindingWaypoint>& nodes) const {
    PathFindingWaypoint& start = nodes.at(startNodeIndex);
    const PathFindingWaypoint& target = nodes.at(targetNodeIndex);
    // Each node is added at most once, so the node count is capacity enough.
    Heap<PathFindingWaypoint> open(static_cast<int>(nodes.size()));
    std::vector<bool> closed(nodes.size());
    start.GCost = 0;
    start.HCost = GetDistance(start, target);
    open.Add(start);

    while (open.Count() > 0) {
        const PathFindingWaypoint& current = open.RemoveFirst();
        closed.at(current._listIndex) = true;
        if (&current == &target) return RetracePath(start, target, nodes);

        for (std::size_t edge = 0; edge < current._neighbours.size(); ++edge) {
            PathFindingWaypoint& neighbour = nodes.at(current._neighbours[edge]);
            // The target is tested too, so one that bars the agent type is not reached unless it
            // is also the start.
            if (!neighbour.Allows(agentType) || closed.at(neighbour._listIndex)) continue;

            const int cost = current.GCost + GetDistance(current, neighbour) + current._movementPenalty.at(edge);
            const bool waiting = open.Contains(neighbour);
            // Only a strictly cheaper route replaces a waiting one, so the rank can only rise, and
            // UpdateItem need only sort upwards.
            if (waiting && cost >= neighbour.GCost) continue;
            neighbour.GCost = cost;
            neighbour.HCost = GetDistance(neighbour, target);
            neighbour.Parent = current._listIndex;
            if (waiting) {
                open.UpdateItem(neighbour);
            } else {
                open.Add(neighbour);
            }
        }
    }
    return std::nullopt;
}

int AStar::GetDistance(const PathFindingWaypoint& a, const PathFindingWaypoint& b) {
    const Vec3 gap = glm::abs(a._worldPosition - b._worldPosition);
    const float diagonal = std::min(gap.x, gap.z);
    // A gap of 3 by 4 metres costs 14 * 3 + 10 * 1 = 52.
    const float distance = 14 * diagonal + 10 * (std::max(gap.x, gap.z) - diagonal);
    return std::isfinite(distance) ? static_cast<int>(distance) : std::numeric_limits<int>::min();
}

std::vector<int> AStar::RetracePath(const PathFindingWaypoint& start, const PathFindingWaypoint& end,
                                    const std::vector<PathFindingWaypoint>& nodes) {
    std::vector<int> path;
    // The loop ends at the start before reading its Parent, which this search never wrote.
    for (const PathFindingWaypoint* node = &end; node != &start; node = &nodes[node->Parent]) {
        path.push_back(node->_listIndex);
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal
