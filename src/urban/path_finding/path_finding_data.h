#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// A node of the path-finding graph. Node i stands for waypoint i.
struct PathFindingWaypoint {
    PathFindingWaypoint(int listIndex, const Vec3& worldPosition, int gCost, int hCost, int parent,
                        std::vector<int> neighbours, std::vector<int> movementPenalty, std::vector<int> allowedAgents);

    int FCost() const { return GCost + HCost; }
    /// Positive when this one is to be searched first: the lower total cost, then the lower estimate.
    int CompareTo(const PathFindingWaypoint& other) const;
    bool Allows(int agentType) const;

    std::vector<int> _allowedAgents;
    std::vector<int> _neighbours;
    std::vector<int> _movementPenalty;  ///< The extra cost of the edge at the same place in `_neighbours`.
    Vec3 _worldPosition;
    int _listIndex;

    // What the last search left here.
    int Parent;  ///< The node that this one was reached from.
    int GCost;   ///< The cost from the start.
    int HCost;   ///< The estimated cost to the target.
    int HeapIndex = 0;
};

class PathFindingData : public Component {
public:
    static constexpr std::string_view kTypeName = "Tarnel.UrbanSystem.Internal.PathFindingData";

    void SetPathFindingWaypoints(std::vector<PathFindingWaypoint> waypoints);
    bool IsValid(std::string& error) const;
    /// Throws before they have been set.
    std::vector<PathFindingWaypoint>& AllPathFindingWaypoints() { return _allPathFindingWaypoints.value(); }

private:
    std::optional<std::vector<PathFindingWaypoint>> _allPathFindingWaypoints;
};

/// Reads a valid `PathFindingData`.
class PathFindingDataHandler {
public:
    explicit PathFindingDataHandler(Ref<PathFindingData> data) : _data(data) {}

    std::vector<PathFindingWaypoint>& GetPathFindingWaypoints() const { return _data->AllPathFindingWaypoints(); }
    PathFindingWaypoint& GetPathFindingWaypoint(int index) const { return GetPathFindingWaypoints().at(index); }
    const Vec3& GetWaypointPosition(int index) const { return GetPathFindingWaypoint(index)._worldPosition; }
    const std::vector<int>& GetAllowedAgents(int index) const { return GetPathFindingWaypoint(index)._allowedAgents; }

private:
    Ref<PathFindingData> _data;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
