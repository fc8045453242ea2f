#pragma once

#include <optional>

#include <DetourCrowd.h>

#include "engine/core/math.h"
#include "engine/navigation/nav_tiles.h"

namespace halvex {

/// A built mesh and the crowd that moves on it. A slot names a member of the crowd.
class NavWorld {
public:
    explicit NavWorld(std::shared_ptr<dtNavMesh> built);

    std::optional<Vec3> Nearest(const Vec3& position, float maxDistance) const;

    /// -1 when there is no mesh near, or no room.
    int Add(const Vec3& position, float radius);
    void Remove(int slot) { crowd.removeAgent(slot); }
    /// Slides a member over the mesh. Tells whether it got near; if not, a wall or a long way lies between.
    bool Slide(int slot, const Vec3& position);
    /// Without a destination it stands still.
    void Steer(int slot, const std::optional<Vec3>& destination, float speed);
    void Update(float seconds) { crowd.update(seconds, nullptr); }

    Vec3 Position(int slot);
    /// The way that it would like to go, or zero.
    Vec3 Heading(int slot);
    float DistanceTo(int slot, const Vec3& destination);

private:
    std::shared_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
};

}  // namespace halvex
