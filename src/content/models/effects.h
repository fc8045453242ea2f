#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"

/// Things that flash, fly apart and fade. Each sounds by itself, hurts nobody and goes when it is over; put one into
/// the world with `Spawn` (kits/launcher/pool.h) or as a `Damager`'s `Effect`.
namespace halvex::effects {

/// A fireball with smoke and sparks; `size` 1 suits a rocket.
Template Explosion(float size = 1);
/// A vehicle's end: a large explosion, pieces in its paint, and a column of smoke.
Template VehicleExplosion(Color paint);
/// A prop's end: pieces of that colour and a puff of dust; `size` is about the prop's, in metres.
Template Debris(Color color, float size = 1);
Template Smoke(float size = 1);
/// Fly along the copy's forward axis.
Template Sparks();
/// Points along the copy's forward axis; `size` 1 suits a rifle. Silent, since each gun has a voice of its own.
Template MuzzleFlash(float size = 1);

}  // namespace halvex::effects
