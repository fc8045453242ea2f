#pragma once

#include <array>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/core/math.h"

namespace halvex {

class NavMesh;

using DetourMesh = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;

/// What a mesh is built from: the surfaces of the colliders that the settings take in, and the box that they lie in.
struct NavGeometry {
    struct Triangle {
        std::array<Vec3, 3> corners;
        bool walkable;
        bool operator==(const Triangle&) const = default;
    };

    static NavGeometry Of(const NavMesh& settings);
    bool operator==(const NavGeometry&) const = default;

    Vec3 low{0};
    Vec3 high{0};
    float clearance = 0;
    std::vector<Triangle> triangles;
};

/// Which triangles a tile rasterises: those that reach it, or every one, which gives the same mesh much more slowly and
/// is kept to check the other against.
enum class TileTriangles { Reaching, All };

/// Builds the mesh, its tiles in parallel.
DetourMesh BuildNavTiles(const NavGeometry& geometry, TileTriangles which = TileTriangles::Reaching);

/// Keeps the last mesh built and hands it out again while the geometry is the same. A city is entered over and over,
/// and its mesh would take longer to build each time than all the rest of the city. Detour only reads a built mesh, so
/// a crowd of the old scene and one of the new may share it.
class NavTileCache {
public:
    std::shared_ptr<dtNavMesh> For(const NavMesh& settings);

private:
    NavGeometry geometry;
    std::shared_ptr<dtNavMesh> mesh;
};

}  // namespace halvex
