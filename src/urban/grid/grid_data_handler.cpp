/*
 * Finds cells by position or index and gathers the pedestrian waypoints stored in them. A position
 * is first turned into a cell index clamped to the grid; queries then read that cell, the ring
 * round it or a whole block, and return copies of what they find. The static Add methods write the
 * lists and flags that these queries read.
 */
#include "urban/grid/grid_data_handler.h"

#include <algorithm>
#include <cstdlib>

namespace halvex::Tarnel::UrbanSystem::Internal {
namespace {

/// A number of cells as an index below `count`. Not-a-number fails the comparison and counts as 0.
int ToIndex(float cells, int count) {
    // The clamp comes before the cast, because converting a float beyond the range of int is
    // undefined. With 5 cells, 2.9 becomes 2, 7.2 becomes 4 and -0.3 becomes 0.
    return cells > 0 ? static_cast<int>(std::min(cells, static_cast<float>(count - 1))) : 0;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The entries of a cell or, when it has none, those of the ring round it.
template <class EntriesOf>
auto Around(const GridDataHandler& grid, CellIndex cell, EntriesOf entriesOf) {
    auto entries = entriesOf(cell);
    if (!entries.empty()) return entries;
    for (const CellIndex near : grid.GetCellNeighbors(cell.row, cell.column, 1, true)) Append(entries, entriesOf(near));
    return entries;
}

}  // namespace

CellData& GridDataHandler::GetCell(float xPoz, float zPoz) const {
    const Vec3& corner = _gridData->GridCorner();
    const auto size = static_cast<float>(GetCellSize());
    // The row comes first, because its length bounds the column.
    const int row = ToIndex((zPoz - corner.z) / size, GetGridLength());
    return GetCell(CellIndex{row, ToIndex((xPoz - corner.x) / size, GetRowLength(row))});
}

CellData& GridDataHandler::GetCell(CellIndex cellIndex) const {
    // An index outside the grid throws here, unlike a position, which is clamped.
    return _gridData->Grid().at(cellIndex.row).Row.at(cellIndex.column);
}

std::vector<CellIndex> GridDataHandler::GetCellNeighbors(int row, int column, int depth, bool justEdgeCells) const {
    // Capping the step before adding keeps a huge depth from overflowing the sum. In a grid of 5
    // rows, row 3 with depth 4 ends at 3 + 1 = 4.
    const int lastRow = row + std::min(depth, GetGridLength() - 1 - row);
    // The length of the centre row serves for the whole block, which relies on rows of equal
    // length.
    const int lastColumn = column + std::min(depth, GetRowLength(row) - 1 - column);
    std::vector<CellIndex> cells;
    for (int r = std::max(row - depth, 0); r <= lastRow; ++r) {
        for (int c = std::max(column - depth, 0); c <= lastColumn; ++c) {
            // At depth 1, a cell away from the border yields 8 edge cells.
            if (!justEdgeCells || std::abs(r - row) == depth || std::abs(c - column) == depth) cells.push_back({r, c});
        }
    }
    return cells;
}

bool GridDataHandler::HasPedestrianSpawnWaypoints(CellIndex cellIndex) const {
    return GetCell(cellIndex)._pedestrianWaypointsData._hasSpawnWaypoints;
}

std::vector<SpawnWaypoint> GridDataHandler::GetPedestrianSpawnWaypointsForCell(CellIndex cellIndex,
                                                                               int agentType) const {
    std::vector<SpawnWaypoint> allowed;
    for (const SpawnWaypoint& waypoint : GetCell(cellIndex)._pedestrianWaypointsData._spawnWaypoints) {
        if (std::ranges::count(waypoint.AllowedAgents(), agentType) > 0) allowed.push_back(waypoint);
    }
    return allowed;
}

std::vector<SpawnWaypoint> GridDataHandler::GetPedestrianSpawnWaypoipointsAroundPosition(const Vec3& position,
                                                                                         int agentType) const {
    // The filter runs before the emptiness test, so a cell whose spawn waypoints all bar this
    // agent type also falls back to the ring.
    return Around(*this, GetCell(position).Index(),
                  [&](CellIndex cell) { return GetPedestrianSpawnWaypointsForCell(cell, agentType); });
}

std::vector<int> GridDataHandler::GetPedestrianWaypointsAroundPosition(const Vec3& position) const {
    return Around(*this, GetCell(position).Index(),
                  [this](CellIndex cell) { return GetCell(cell)._pedestrianWaypointsData._waypoints; });
}

std::vector<int> GridDataHandler::GetPedestrianWaypointsInArea(const Area& area) const {
    const CellIndex centre = GetCell(area.Center).Index();
    // Radius 15 with cells of 10 gives 3 steps each way.
    const float reach = std::ceil(2 * area.Radius / static_cast<float>(GetCellSize()));
    // The longer side caps the depth, so an infinite radius takes in the whole grid.
    const int depth = ToIndex(reach, std::max(GetGridLength(), GetRowLength(centre.row)));
    const std::vector<CellIndex> block = GetCellNeighbors(centre.row, centre.column, depth, false);
    std::vector<int> waypoints;
    // Walking backwards puts the waypoints of the highest row and column first, while each cell
    // keeps its own order.
    for (auto cell = block.rbegin(); cell != block.rend(); ++cell) {
        Append(waypoints, GetCell(*cell)._pedestrianWaypointsData._waypoints);
    }
    return waypoints;
}

void GridDataHandler::AddPedestrianWaypoint(CellData& cell, int waypointIndex) {
    cell._pedestrianWaypointsData._waypoints.push_back(waypointIndex);
    cell._pedestrianWaypointsData._hasWaypoints = true;
}

void GridDataHandler::AddPedestrianSpawnWaypoint(CellData& cell, int waypointIndex, std::vector<int> allowedPedestrians,
                                                 int priority) {
    cell._pedestrianWaypointsData._spawnWaypoints.emplace_back(waypointIndex, std::move(allowedPedestrians), priority);
    // The flag must be set along with the list, since HasPedestrianSpawnWaypoints looks at the
    // flag alone.
    cell._pedestrianWaypointsData._hasSpawnWaypoints = true;
}

void GridDataHandler::AddIntersection(CellData& cell, int intersectionIndex) {
    cell._intersectionsInCell.push_back(intersectionIndex);
}

std::vector<SpawnWaypoint> GridDataHandler::GetAllPedestrianSpawnWaypoints() const {
    std::vector<SpawnWaypoint> all;
    for (const RowData& row : _gridData->Grid()) {
        for (const CellData& cell : row.Row) Append(all, cell._pedestrianWaypointsData._spawnWaypoints);
    }
    return all;
}

std::vector<int> GridDataHandler::GetAllPedestrianPlayModeWaypoints() const {
    std::vector<int> all;
    for (const RowData& row : _gridData->Grid()) {
        for (const CellData& cell : row.Row) Append(all, cell._pedestrianWaypointsData._waypoints);
    }
    return all;
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal
