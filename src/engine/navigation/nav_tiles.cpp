/*
 * Turns the surfaces of colliders into a tiled Detour mesh. The geometry is gathered first, with
 * each triangle marked as walkable or not. A grid of tiles is then laid over the box, each tile is
 * given the triangles near it, and Recast builds the tiles in parallel from data that no job
 * changes for another. The finished tiles are joined into one mesh on the calling thread. The
 * cache gathers the geometry on every call, and saves only the building.
 */
#include "engine/navigation/nav_tiles.h"

#include <algorithm>
#include <array>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/jobs.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace halvex {
namespace {

constexpr float kCellSize = 0.5f;  ///< Metres.
constexpr float kCellHeight = 0.1f;
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * kCellSize;
constexpr float kAgentHeight = 1.8f;
constexpr float kStepHeight = 0.3f;
constexpr float kSteepestSlope = 40;  ///< Degrees.

/// Where the cells of a tile and of its border lie, and the triangles that reach them, in the order gathered.
struct TileFrame {
    int border = 0;  ///< Cells round the tile that are rasterised too, so that its edges erode as inside.
    Vec3 low;
    Vec3 high;
    std::vector<int> triangles;
};

// The bytes have no owner of their own until `addTile` takes them. They are null for a tile
// without a mesh.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

using Triangle = NavGeometry::Triangle;

// Pairs a Recast object with its own release function, so that every return from `BuildTile` frees
// it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* pointer, void (*release)(T*)) {
    return {pointer, release};
}

// The clearance rounded up to whole cells, and three to spare. A clearance of 0.5 m gives 1 + 3 =
// 4, so a tile rasterises 64 + 2 * 4 = 72 cells each way.
int BorderCells(const NavGeometry& geometry) {
    return static_cast<int>(std::ceil(geometry.clearance / kCellSize)) + 3;
}

TileFrame FrameOf(const NavGeometry& geometry, int column, int row) {
    TileFrame frame;
    frame.border = BorderCells(geometry);
    const int cells = kTileCells + 2 * frame.border;
    // With a low x of -50 and a border of 4, column 1 starts at -50 + 32 - 2 = -20, and its 72
    // cells end at 16. The top is raised by an agent's height, so that what hangs over the highest
    // floors still counts against their headroom.
    frame.low = geometry.low + Vec3(column, 0, row) * kTileSize - Vec3(frame.border, 0, frame.border) * kCellSize;
    frame.high = {frame.low.x + static_cast<float>(cells) * kCellSize, geometry.high.y + kAgentHeight,
                  frame.low.z + static_cast<float>(cells) * kCellSize};
    return frame;
}

/// Hands each tile the triangles whose flat bounds reach its cells. Recast would skip the others one by one, and in a
/// city of hundreds of tiles that skipping was nearly all of the work.
void SortIntoTiles(const NavGeometry& geometry, int columns, int rows, std::vector<TileFrame>& frames,
                   TileTriangles which) {
    const std::vector<Triangle>& triangles = geometry.triangles;
    // A cell more than the border: a triangle too many costs Recast a skip, one too few would lose a floor.
    const float reach = static_cast<float>(BorderCells(geometry) + 1) * kCellSize;
    // The first and last tile that a range reaches, cut to the grid. With an origin of -50 and a
    // reach of 2.5, a range from -20 to -17 gives floor(27.5 / 32) = 0 and floor(35.5 / 32) = 1,
    // so both tiles get the triangle. A range wholly outside the grid gives a first above the
    // last, and the loops below do nothing.
    const auto span = [&](float least, float most, float origin, int count) {
        const int first = static_cast<int>(std::floor((least - origin - reach) / kTileSize));
        const int last = static_cast<int>(std::floor((most - origin + reach) / kTileSize));
        return std::pair(std::max(first, 0), std::min(last, count - 1));
    };
    for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
        const std::array<Vec3, 3>& corners = triangles[i].corners;
        const Vec3 least = glm::min(glm::min(corners[0], corners[1]), corners[2]);
        const Vec3 most = glm::max(glm::max(corners[0], corners[1]), corners[2]);
        const auto [left, right] =
            which == TileTriangles::All ? std::pair(0, columns - 1) : span(least.x, most.x, geometry.low.x, columns);
        const auto [back, front] =
            which == TileTriangles::All ? std::pair(0, rows - 1) : span(least.z, most.z, geometry.low.z, rows);
        for (int row = back; row <= front; ++row) {
            for (int column = left; column <= right; ++column) frames[row * columns + column].triangles.push_back(i);
        }
    }
}

/// Nothing for a tile without a floor.
TileData BuildTile(const NavGeometry& geometry, const TileFrame& frame, int column, int row) {
    // Recast counts in cells: 18 of headroom and 3 for a step. Heights are in cells of 0.1 m, but
    // the clearance is in the flat cells of 0.5 m.
    const int height = static_cast<int>(kAgentHeight / kCellHeight);
    const int step = static_cast<int>(kStepHeight / kCellHeight);
    const int clearance = static_cast<int>(std::ceil(geometry.clearance / kCellSize));
    const int border = frame.border;
    const int cells = kTileCells + 2 * border;

    rcContext context(false);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *solid, cells, cells, &frame.low.x, &frame.high.x, kCellSize, kCellHeight);
    // Triangles that cannot be walked on go in too, since they are the walls and ceilings that
    // block the floors.
    for (const int i : frame.triangles) {
        const auto& [corners, walkable] = geometry.triangles[i];
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, step);
    }
    // Takes the walkable mark from floors with too little room above them. This is what rules out
    // a floor inside a solid whose roof was pressed down.
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    constexpr int kFewestCells = 16;
    constexpr float kEdgeError = 1.1f;  ///< Cells.
    // Each step reads what the one before it made, so the first failure ends the chain. Erosion
    // comes before the regions, so the polygons' edges already keep the clearance from walls.
    const bool built = rcBuildCompactHeightfield(&context, height, step, *solid, *open) &&
                       rcErodeWalkableArea(&context, clearance, *open) &&
                       rcBuildLayerRegions(&context, *open, border, kFewestCells) &&
                       rcBuildContours(&context, *open, kEdgeError, 0, *contours) &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh);
    if (!built || mesh->npolys == 0) return {};
    // Detour's default filter passes over polygons whose flags are 0, so without this no search
    // would find any.
    std::fill_n(mesh->flags, mesh->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    // Detour finds a tile's neighbours by these numbers, so they must be its place in the grid.
    params.tileX = column;
    params.tileY = row;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    // Recast rounds every surface up to the next cell.
    params.bmin[1] -= kCellHeight;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = geometry.clearance;
    params.walkableClimb = kStepHeight;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    TileData tile;
    return dtCreateNavMeshData(&params, &tile.bytes, &tile.size) ? tile : TileData();
}

}  // namespace

DetourMesh BuildNavTiles(const NavGeometry& geometry, TileTriangles which) {
    // Rounded up, so the last tile may reach past the box: 100 m takes ceil(100 / 32) = 4 columns,
    // which cover 128 m.
    const int columns = static_cast<int>(std::ceil((geometry.high.x - geometry.low.x) / kTileSize));
    const int rows = static_cast<int>(std::ceil((geometry.high.z - geometry.low.z) / kTileSize));
    std::vector<TileFrame> frames;
    frames.reserve(static_cast<std::size_t>(columns) * rows);
    // Tiles are numbered row by row, as `SortIntoTiles` expects: with 4 columns, tile 6 is column
    // 2 of row 1.
    for (int i = 0; i < columns * rows; ++i) frames.push_back(FrameOf(geometry, i % columns, i / columns));
    SortIntoTiles(geometry, columns, rows, frames, which);
    std::vector<TileData> tiles(frames.size());
    // Each job writes only to its own entries of `tiles` and `frames`, so no lock is needed. The
    // triangle list is dropped as soon as its tile is built.
    Jobs::ParallelForEach(columns * rows, [&](int i) {
        tiles[i] = BuildTile(geometry, frames[i], i % columns, i / columns);
        frames[i].triangles = {};
    });

    constexpr int kMostPolygons = 1024;  ///< In a tile.
    const dtNavMeshParams params{
        {geometry.low.x, geometry.low.y, geometry.low.z}, kTileSize, kTileSize, columns * rows, kMostPolygons};
    DetourMesh mesh(dtAllocNavMesh(), dtFreeNavMesh);
    mesh->init(&params);
    for (const TileData& tile : tiles) {
        // `DT_TILE_FREE_DATA` makes the mesh the owner of the bytes. When adding fails it has not
        // taken them, and they must be freed here.
        if (tile.bytes && dtStatusFailed(mesh->addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.bytes);
        }
    }
    return mesh;
}

NavGeometry NavGeometry::Of(const NavMesh& settings) {
    NavGeometry geometry{.low = settings.low, .high = settings.high, .clearance = settings.clearance};
    std::vector<Triangle>& triangles = geometry.triangles;
    // Half the box, and an agent's height more above and below, so that a collider hanging just
    // over the box is found as well.
    const Vec3 reach = (settings.high - settings.low) / 2.0f + kUp * kAgentHeight;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox({(settings.low + settings.high) / 2.0f}, reach, {settings.layers})) {
        // A collider with a body may move, and the mesh is not rebuilt as things move.
        if (collider->AttachedBody()) continue;
        TriangleList list;
        collider->AppendTriangles(list);

        // Recast sees only surfaces, and would find a floor inside a house. Pressing the roof down leaves no headroom.
        const Bounds bounds = collider->WorldBounds();
        const bool wall = !std::holds_alternative<MeshShape>(collider->shape) && bounds.max.y > settings.high.y;
        // The roof is never pressed below the solid's own underside. With the box's top at 1, a
        // solid from -1 to 6 is cut down to 1, while one from 2 to 6 is flattened at 2 and blocks
        // only what lies close beneath it.
        const float roof = std::max(bounds.min.y, settings.high.y);
        if (wall) {
            for (Vec3& point : list.points) point.y = std::min(point.y, roof);
        }
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const std::array corners{list.points[list.indices[i]], list.points[list.indices[i + 1]],
                                     list.points[list.indices[i + 2]]};
            // The smaller of the two angles makes the winding irrelevant: a normal at 170 degrees
            // from up counts as a slope of 10.
            const float slope = Angle(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), kUp);
            triangles.push_back({corners, !wall && std::min(slope, 180 - slope) < kSteepestSlope});
        }
    }
    return geometry;
}

std::shared_ptr<dtNavMesh> NavTileCache::For(const NavMesh& settings) {
    NavGeometry now = NavGeometry::Of(settings);
    // The comparison is exact and includes the order of the triangles. A replaced mesh lives on
    // for as long as a crowd still shares it.
    if (!mesh || now != geometry) {
        mesh = BuildNavTiles(now);
        geometry = std::move(now);
    }
    return mesh;
}

}  // namespace halvex
