#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace halvex {

class ShooterWeapon;

/// The player and what the rest of the scene is wired to.
struct PlayerRig {
    /// "Player". It carries `ThirdPersonController`, `ThirdPersonInput`, `CombatInput`, `ShooterManager`,
    /// `MeleeManager`, `HealthController`, `Footsteps`, `Animator`, `VehicleInteraction` and `SimpleIK`.
    Ref<SceneObject> object;
    Ref<SceneObject> camera;
    Ref<SceneObject> dashParticle;
    std::vector<Ref<ShooterWeapon>> weapons;  ///< By the index of `WeaponSelection`.
};

/// Adds the player and the on-foot camera to the scene that is being built.
PlayerRig AddPlayer(const Pose& start);

}  // namespace halvex
