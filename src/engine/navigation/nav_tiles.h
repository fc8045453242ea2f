#pragma once

#include <memory>

#include <DetourNavMesh.h>

namespace halvex {

class NavMesh;

using DetourMesh = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;

/// Builds the mesh from the scene's colliders, its tiles in parallel.
DetourMesh BuildNavTiles(const NavMesh& settings);

}  // namespace halvex
