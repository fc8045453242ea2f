/*
 * Makes an enabled mesh the one that `Navigation` uses, and answers nearest-point questions from
 * its built world.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_world.h"
#include "engine/navigation/navigation.h"

namespace halvex {

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& position, float maxDistance) {
    const NavWorld* world = Navigation::Get().Built();
    return world ? world->Nearest(position, maxDistance) : std::nullopt;
}

void NavMesh::OnEnable() {
    Navigation::Get().Use(this);
}

void NavMesh::OnDisable() {
    // Another mesh may be in use by now, and must not be dropped with this one.
    if (Navigation::Get().mesh == this) Navigation::Get().Use({});
}

}  // namespace halvex
