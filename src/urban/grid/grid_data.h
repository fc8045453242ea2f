#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// Rows run along z and columns along x.
struct CellIndex {
    int row = 0;
    int column = 0;

    bool operator==(const CellIndex&) const = default;
};

/// A waypoint on which agents may appear.
class SpawnWaypoint {
public:
    SpawnWaypoint(int waypointIndex, std::vector<int> allowedAgents, int priority)
        : _allowedAgents(std::move(allowedAgents)), _waypointIndex(waypointIndex), _priority(priority) {}

    const std::vector<int>& AllowedAgents() const { return _allowedAgents; }
    int WaypointIndex() const { return _waypointIndex; }
    /// Its weight in a pick by priority.
    int Priority() const { return _priority; }

private:
    std::vector<int> _allowedAgents;
    int _waypointIndex;
    int _priority;
};

/// The waypoints of one family, pedestrians or traffic, that lie in a cell.
struct CellWaypointsData {
    std::vector<int> _waypoints;
    std::vector<SpawnWaypoint> _spawnWaypoints;
    bool _hasWaypoints = false;
    bool _hasSpawnWaypoints = false;
};

struct CellProperties {
    CellProperties(int column, int row, const Vec3& center) : _center(center), _row(row), _column(column) {}

    Vec3 _center;
    int _row;
    int _column;
};

struct CellData {
    CellProperties _cellProperties;
    CellWaypointsData _trafficWaypointsData;
    CellWaypointsData _pedestrianWaypointsData;
    std::vector<int> _intersectionsInCell;
    bool _inView = false;

    bool InView() const { return _inView; }
    CellIndex Index() const { return {_cellProperties._row, _cellProperties._column}; }
};

struct RowData {
    std::vector<CellData> Row;
};

/// Square cells over the city that tell which waypoints lie where. A scene has one; play only reads it.
class GridData : public Component {
public:
    static constexpr std::string_view kTypeName = "Tarnel.UrbanSystem.Internal.GridData";

    /// Every row holds as many cells. The cell of row 0 and column 0 starts at `gridCorner`.
    void SetGridData(std::vector<RowData> grid, const Vec3& gridCorner, int gridCellSize);
    /// Lays out empty cells from one corner until they cover the other.
    void Cover(const Vec3& gridCorner, const Vec3& farCorner, int gridCellSize);
    bool IsValid(std::string& error) const;

    /// Throws before the grid has been set.
    std::vector<RowData>& Grid() { return _grid.value(); }
    const Vec3& GridCorner() const { return _gridCorner; }
    int GridCellSize() const { return _gridCellSize; }

private:
    int _gridCellSize = 0;  ///< Metres.
    Vec3 _gridCorner = kZero;
    std::optional<std::vector<RowData>> _grid;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
