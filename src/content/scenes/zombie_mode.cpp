/*
 * Builds Zombie mode under a single object, which is switched off before its parts are added. The
 * fence, the weather, the navigation mesh and the zombie pool hang on that object, so activating
 * it brings them in together. The manager is returned with its player and pool already set.
 */
#include "content/scenes/zombie_mode.h"

#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/zombie.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "gameplay/zombies/zombie_pool.h"

namespace halvex {
namespace {

// A wanderer heeds no mesh and needs no ground, so it would stroll off the quay and on over the waves.
void FenceTheWater(SceneObject& mode) {
    const Plot& basin = sites::kHarbourBasin;
    // The box fills the basin instead of lining its edge, so there is no gap at a corner.
    SceneObject& fence = mode.AddChild("Fence", basin.Centre());
    fence.layer = layers::kEnemyFence;
    fence.AddComponent<Collider>(BoxShape{{basin.Width(), 8, basin.Depth()}});
}

}  // namespace

ZombieManager& AddZombies(SceneObject& player) {
    SceneObject& mode = SceneObject::Create("Horde");
    mode.SetActive(false);
    mode.AddComponent<Atmosphere>(kGrimWeather);

    FenceTheWater(mode);

    NavMesh& mesh = mode.AddComponent<NavMesh>();
    mesh.layers = layers::kScenery | LayerMask{layers::kProp};
    // The mesh spans the land's width, but reaches in z from the harbour's near limit to the
    // land's far one.
    mesh.low = {sites::kLand.minX, -1, sites::kHarbour.minZ};
    mesh.high = {sites::kLand.maxX, 1, sites::kLand.maxZ};

    ZombieManager& manager = mode.AddComponent<ZombieManager>();
    manager.player = player;
    manager.zombiePool = mode.AddComponent<ZombiePool>();
    manager.zombiePool->zombieTemplate = ZombieTemplate();
    return manager;
}

}  // namespace halvex
