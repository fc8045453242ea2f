#pragma once

#include <vector>

#include "urban/grid/area.h"
#include "urban/grid/grid_data.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// Answers questions about a valid `GridData`.
class GridDataHandler {
public:
    explicit GridDataHandler(Ref<GridData> gridData) : _gridData(gridData) {}

    int GetCellSize() const { return _gridData->GridCellSize(); }
    int GetGridLength() const { return static_cast<int>(_gridData->Grid().size()); }
    int GetRowLength(int row) const { return static_cast<int>(_gridData->Grid().at(row).Row.size()); }

    /// A point outside the grid, or one that is not finite, gets the nearest border cell.
    CellData& GetCell(float xPoz, float zPoz) const;
    CellData& GetCell(const Vec3& position) const { return GetCell(position.x, position.z); }
    CellData& GetCell(CellIndex cellIndex) const;
    Vec3 GetCellPosition(CellIndex cellIndex) const { return GetCell(cellIndex)._cellProperties._center; }
    /// The block of cells within `depth` steps, row by row; or only those at exactly that many.
    std::vector<CellIndex> GetCellNeighbors(int row, int column, int depth, bool justEdgeCells) const;

    bool HasPedestrianSpawnWaypoints(CellIndex cellIndex) const;
    std::vector<SpawnWaypoint> GetPedestrianSpawnWaypointsForCell(CellIndex cellIndex, int agentType) const;
    /// Those of the position's cell or, when it has none, of the ring of cells round it.
    std::vector<SpawnWaypoint> GetPedestrianSpawnWaypoipointsAroundPosition(const Vec3& position, int agentType) const;
    /// Those of the position's cell or, when it has none, of the ring of cells round it.
    std::vector<int> GetPedestrianWaypointsAroundPosition(const Vec3& position) const;
    /// Those of whole cells: the caller tests each against the circle.
    std::vector<int> GetPedestrianWaypointsInArea(const Area& area) const;

    // For authoring.

    static void AddPedestrianWaypoint(CellData& cell, int waypointIndex);
    static void AddPedestrianSpawnWaypoint(CellData& cell, int waypointIndex, std::vector<int> allowedPedestrians,
                                           int priority);
    static void AddIntersection(CellData& cell, int intersectionIndex);
    std::vector<SpawnWaypoint> GetAllPedestrianSpawnWaypoints() const;
    std::vector<int> GetAllPedestrianPlayModeWaypoints() const;

private:
    Ref<GridData> _gridData;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
