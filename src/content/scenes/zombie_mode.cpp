#include "content/scenes/zombie_mode.h"

#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/people/zombie.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/atmosphere.h"
#include "gameplay/zombies/zombie_pool.h"

namespace halvex {

ZombieManager& AddZombies(SceneObject& player) {
    SceneObject& mode = SceneObject::Create("Horde");
    mode.SetActive(false);
    mode.AddComponent<Atmosphere>(kGrimWeather);

    // The streets with the quay and the promenades round them.
    const Plot ground = sites::kCity.Bounds().Inset(-20);
    NavMesh& mesh = mode.AddComponent<NavMesh>();
    mesh.layers = layers::kScenery | LayerMask{layers::kProp};
    mesh.low = {ground.minX, -1, ground.minZ};
    mesh.high = {ground.maxX, 1, ground.maxZ};

    ZombieManager& manager = mode.AddComponent<ZombieManager>();
    manager.player = player;
    manager.zombiePool = mode.AddComponent<ZombiePool>();
    manager.zombiePool->zombieTemplate = ZombieTemplate();
    return manager;
}

}  // namespace halvex
