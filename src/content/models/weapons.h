#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace halvex {

class ShooterWeapon;

/// Puts the five weapons, all inactive, below a hand's socket: a stand-in for the fists, the hand gun, the AK47, the
/// sniper rifle and the rocket launcher.
std::vector<Ref<ShooterWeapon>> AddWeapons(SceneObject& hand);

}  // namespace halvex
