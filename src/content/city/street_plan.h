#pragma once

#include <vector>

#include "engine/core/math.h"

namespace halvex {

/// A rectangle on the ground.
struct Plot {
    float minX = 0;
    float minZ = 0;
    float maxX = 0;
    float maxZ = 0;

    constexpr Vec3 Centre() const { return {(minX + maxX) / 2, 0, (minZ + maxZ) / 2}; }
    constexpr float Width() const { return maxX - minX; }
    constexpr float Depth() const { return maxZ - minZ; }
    constexpr Plot Inset(float by) const { return {minX + by, minZ + by, maxX - by, maxZ - by}; }
};

enum class District { Downtown, Shops, OldTown, Homes, Docks, Park, Plaza };

/// A grid of two-way streets centred on the origin, with right-hand traffic and a pavement round every block. Roads,
/// buildings, traffic lanes, waypoints and the cell grid are all derived from it. Columns count along +x (east) and
/// rows along +z (north); block (c, r) lies north-east of junction (c, r). The ground is at y = 0.
struct StreetPlan {
    static constexpr float kPitch = 80;         ///< From one street's centre line to the next.
    static constexpr float kRoadHalfWidth = 5;  ///< From the centre line to the kerb.
    static constexpr float kLaneOffset = 2.3f;  ///< From the centre line to the middle of a lane.
    static constexpr float kPavementWidth = 5;  ///< From the kerb to the building line.
    static constexpr float kFurnitureLine =
        5.5f;                                  ///< From the centre line to lamps, trees and other things to bump into.
    static constexpr float kWalkLine = 7.75f;  ///< From the centre line to the middle of the walkers' lane.
    static constexpr float kWalkWidth = 2.4f;  ///< That lane stays clear of everything solid.
    /// From a junction's centre to the middle of its zebra crossings. There is one on every arm that has a block on
    /// both sides, and the furniture line is clear there.
    static constexpr float kCrossingOffset = 11;
    static constexpr float kCrossingWidth = 3.5f;
    static constexpr float kStopLine = 14;  ///< From a junction's centre to where cars wait.

    int columns = 6;  ///< Blocks from west to east.
    int rows = 6;     ///< Blocks from south to north.

    /// `column` from 0 to `columns` and `row` from 0 to `rows`, both included.
    constexpr Vec3 Junction(int column, int row) const {
        return {(static_cast<float>(column) - static_cast<float>(columns) / 2) * kPitch, 0,
                (static_cast<float>(row) - static_cast<float>(rows) / 2) * kPitch};
    }
    constexpr bool HasJunction(int column, int row) const {
        return column >= 0 && row >= 0 && column <= columns && row <= rows;
    }
    constexpr bool HasBlock(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows;
    }
    /// A block from kerb to kerb; inset it by `kPavementWidth` for what may be built on.
    constexpr Plot Block(int column, int row) const {
        const Vec3 corner = Junction(column, row);
        return Plot{corner.x, corner.z, corner.x + kPitch, corner.z + kPitch}.Inset(kRoadHalfWidth);
    }
    /// Everything up to the outer kerb of the ring road.
    constexpr Plot Bounds() const {
        const Vec3 corner = Junction(columns, rows);
        return Plot{-corner.x, -corner.z, corner.x, corner.z}.Inset(-kRoadHalfWidth);
    }
    District DistrictOf(int column, int row) const;
};

}  // namespace halvex
