/*
 * Builds a fixed set of hidden zombies at the start; the manager then reuses them by switching
 * them on and off.
 */
#include "gameplay/zombies/zombie_pool.h"

#include "engine/scene/scenes.h"
#include "gameplay/zombies/zombie.h"
#include "gameplay/zombies/zombie_manager.h"

namespace halvex {

void ZombiePool::OnStart() {
    zombies.clear();
    const Ref<ZombieManager> manager = Scenes::FindFirst<ZombieManager>();
    for (int i = 0; i < poolSize; ++i) {
        SceneObject& zombie = BuildDormant(zombieTemplate);
        // Takes the manager's player as it is at this moment; `SwitchPlayer` does not change it
        // here.
        zombie.GetComponent<Zombie>()->player = manager->player;
        zombie.SetActive(false);
        BringToLife(zombie);
        zombies.emplace_back(zombie);
    }
}

Ref<SceneObject> ZombiePool::GetZombie() const {
    for (const Ref<SceneObject>& zombie : zombies) {
        // Nothing is reserved: repeated calls return the same zombie until it is activated.
        if (!zombie->IsActive()) return zombie;
    }
    return {};
}

}  // namespace halvex
