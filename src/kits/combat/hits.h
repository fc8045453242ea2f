#pragma once

#include "kits/combat/damage.h"

// What each kind of weapon does to the object of the collider that it hits. The order of the calls is a contract with
// the game's receivers.
namespace halvex {

/// A projectile: health, then `IDamageable`, then `IHitable`.
void HitWithBullet(SceneObject& target, const Damage& damage);
/// An explosive, with the damage that is left at the target's distance: health, then `IDamageable`, then `IHitable`.
void HitWithExplosive(SceneObject& target, const Damage& damage);
/// A launcher's explosion: `IHitable`, then `IDamageable`, then health.
void HitWithLauncherExplosion(SceneObject& target, const Damage& damage);

/// Whether a hit on this very object would be felt by anything.
bool FeelsHits(const SceneObject& object);
/// The first active object at or below `thing` that feels hits: where a bullet aimed at the whole thing counts.
Ref<SceneObject> FindHitReceiver(SceneObject& thing);

}  // namespace halvex
