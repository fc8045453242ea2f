#pragma once

#include "gameplay/zombies/zombie_manager.h"

namespace halvex {

/// Everything of Zombie mode (the horde, its navigation mesh, the light and haze) on one inactive top object, the
/// manager's. That object belongs in the controller's `zombieModeElements`, and costs nothing until it is activated.
ZombieManager& AddZombies(SceneObject& player);

}  // namespace halvex
