#pragma once

#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_tiles.h"

namespace halvex {

/// Keeps the running agents and obstacles in step with the crowd on the running mesh.
class Navigation : public System<Navigation> {
public:
    void Update();

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    /// The running mesh, built now if need be; null without one.
    NavWorld* Built();
    void Use(Ref<NavMesh> next);
    void Leave(int& slot);
    void Follow(NavMeshAgent& agent, NavWorld& world);

    NavTileCache built;
    Ref<NavMesh> mesh;
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
};

}  // namespace halvex
