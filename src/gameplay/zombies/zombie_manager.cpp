/*
 * Visits the whole pool each frame, hiding zombies out of range and trying one new place for each
 * hidden one.
 */
#include "gameplay/zombies/zombie_manager.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "gameplay/zombies/zombie_pool.h"

namespace halvex {

void ZombieManager::SpawnZombiesNearPlayer() {
    const Vec3 centre = player->Position();
    for (const Ref<SceneObject>& zombie : zombiePool->zombies) {
        // The random point can lie as far above or below the centre as beside it. Where no mesh is
        // near enough, the zombie stays hidden and tries again next frame.
        if (zombie->IsActive()) {
            if (Distance(zombie->Position(), centre) > spawnRadius) zombie->SetActive(false);
        } else if (const auto place = NavMesh::SamplePosition(centre + Random().InsideUnitSphere() * spawnRadius, 1)) {
            zombie->SetPosition(Flat(*place));
            // Activated only after the move, so that `OnEnable` finds it in its new place.
            zombie->SetActive(true);
        }
    }
}

}  // namespace halvex
