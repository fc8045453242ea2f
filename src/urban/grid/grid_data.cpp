/*
 * Stores the cell grid, lays out an empty one over a rectangle, and tells a grid never set from an
 * empty one.
 */
#include "urban/grid/grid_data.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

void GridData::SetGridData(std::vector<RowData> grid, const Vec3& gridCorner, int gridCellSize) {
    _grid = std::move(grid);
    _gridCorner = gridCorner;
    _gridCellSize = gridCellSize;
}

void GridData::Cover(const Vec3& gridCorner, const Vec3& farCorner, int gridCellSize) {
    const auto size = static_cast<float>(gridCellSize);
    // Rounding up covers a partial last cell: 25 metres at size 10 give 3 cells, which reach to
    // 30.
    const Vec3 cells = glm::ceil((farCorner - gridCorner) / size);
    std::vector<RowData> grid;
    for (int row = 0; row < static_cast<int>(cells.z); ++row) {
        RowData& added = grid.emplace_back();
        for (int column = 0; column < static_cast<int>(cells.x); ++column) {
            // At size 10 from a corner at zero, column 1 of row 2 centres on x 15, z 25.
            const Vec3 center = gridCorner + (Vec3(column, 0, row) + Vec3(0.5f, 0, 0.5f)) * size;
            added.Row.push_back({CellProperties(column, row, center)});
        }
    }
    SetGridData(std::move(grid), gridCorner, gridCellSize);
}

bool GridData::IsValid(std::string& error) const {
    error.clear();
    if (!_grid) {
        error = UrbanSystemErrors::SceneDataIsNull;
    } else if (_grid->empty()) {
        error = UrbanSystemErrors::SceneGridIsNull;
    }
    return error.empty();
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal
