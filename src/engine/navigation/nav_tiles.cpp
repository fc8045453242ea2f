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

struct Triangle {
    std::array<Vec3, 3> corners;
    bool walkable;
};

struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

std::vector<Triangle> GatherTriangles(const NavMesh& settings) {
    std::vector<Triangle> triangles;
    const Vec3 reach = (settings.high - settings.low) / 2.0f + kUp * kAgentHeight;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox({(settings.low + settings.high) / 2.0f}, reach, {settings.layers})) {
        if (collider->AttachedBody()) continue;
        TriangleList list;
        collider->AppendTriangles(list);

        // Recast sees only surfaces, and would find a floor inside a house. Pressing the roof down leaves no headroom.
        const Bounds bounds = collider->WorldBounds();
        const bool wall = !std::holds_alternative<MeshShape>(collider->shape) && bounds.max.y > settings.high.y;
        const float roof = std::max(bounds.min.y, settings.high.y);
        if (wall) {
            for (Vec3& point : list.points) point.y = std::min(point.y, roof);
        }
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const std::array corners{list.points[list.indices[i]], list.points[list.indices[i + 1]],
                                     list.points[list.indices[i + 2]]};
            const float slope = Angle(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), kUp);
            triangles.push_back({corners, !wall && std::min(slope, 180 - slope) < kSteepestSlope});
        }
    }
    return triangles;
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* pointer, void (*release)(T*)) {
    return {pointer, release};
}

/// Nothing for a tile without a floor.
TileData BuildTile(const NavMesh& settings, const std::vector<Triangle>& triangles, int column, int row) {
    const int height = static_cast<int>(kAgentHeight / kCellHeight);
    const int step = static_cast<int>(kStepHeight / kCellHeight);
    const int clearance = static_cast<int>(std::ceil(settings.clearance / kCellSize));
    const int border = clearance + 3;
    const int cells = kTileCells + 2 * border;
    const Vec3 low = settings.low + Vec3(column, 0, row) * kTileSize - Vec3(border, 0, border) * kCellSize;
    const Vec3 high{low.x + static_cast<float>(cells) * kCellSize, settings.high.y + kAgentHeight,
                    low.z + static_cast<float>(cells) * kCellSize};

    rcContext context(false);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, kCellSize, kCellHeight);
    for (const auto& [corners, walkable] : triangles) {
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, step);
    }
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    constexpr int kFewestCells = 16;
    constexpr float kEdgeError = 1.1f;  ///< Cells.
    const bool built = rcBuildCompactHeightfield(&context, height, step, *solid, *open) &&
                       rcErodeWalkableArea(&context, clearance, *open) &&
                       rcBuildLayerRegions(&context, *open, border, kFewestCells) &&
                       rcBuildContours(&context, *open, kEdgeError, 0, *contours) &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh);
    if (!built || mesh->npolys == 0) return {};
    std::fill_n(mesh->flags, mesh->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.tileX = column;
    params.tileY = row;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    // Recast rounds every surface up to the next cell.
    params.bmin[1] -= kCellHeight;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = settings.clearance;
    params.walkableClimb = kStepHeight;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    TileData tile;
    return dtCreateNavMeshData(&params, &tile.bytes, &tile.size) ? tile : TileData();
}

}  // namespace

DetourMesh BuildNavTiles(const NavMesh& settings) {
    const std::vector<Triangle> triangles = GatherTriangles(settings);
    const int columns = static_cast<int>(std::ceil((settings.high.x - settings.low.x) / kTileSize));
    const int rows = static_cast<int>(std::ceil((settings.high.z - settings.low.z) / kTileSize));
    std::vector<TileData> tiles(static_cast<std::size_t>(columns) * rows);
    Jobs::ParallelForEach(columns * rows,
                          [&](int i) { tiles[i] = BuildTile(settings, triangles, i % columns, i / columns); });

    constexpr int kMostPolygons = 1024;  ///< In a tile.
    const dtNavMeshParams params{
        {settings.low.x, settings.low.y, settings.low.z}, kTileSize, kTileSize, columns * rows, kMostPolygons};
    DetourMesh mesh(dtAllocNavMesh(), dtFreeNavMesh);
    mesh->init(&params);
    for (const TileData& tile : tiles) {
        if (tile.bytes && dtStatusFailed(mesh->addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.bytes);
        }
    }
    return mesh;
}

}  // namespace halvex
