#pragma once

#include "engine/scene/component.h"

namespace halvex {

class ZombiePool;

/// Keeps the pool's zombies round a centre: it hides those that fall behind and places the hidden ones anew.
class ZombieManager : public Component {
public:
    float spawnRadius = 50;   ///< Metres.
    Ref<SceneObject> player;  ///< The centre: whatever the player controls.
    Ref<ZombiePool> zombiePool;

    void SpawnZombiesNearPlayer();
    void SwitchPlayer(Ref<SceneObject> centre) { player = centre; }

private:
    void OnUpdate() override { SpawnZombiesNearPlayer(); }
};

}  // namespace halvex
