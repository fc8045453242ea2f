#pragma once

#include "engine/audio/audio_clip.h"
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
/// A bullet landing on something hard, which faces along the copy's forward axis.
Template Sparks();
/// A blow, or with `shot` a bullet, landing on somebody.
Template BodyHit(bool shot);
/// A vehicle striking something firm, which faces along the copy's forward axis; `force` 1 is a crash at speed.
Template Crash(float force);
/// A vehicle knocking somebody or something out of its way.
Template Bump();
/// Kicked up by a foot. Silent.
Template Dust();
/// On the surface of the water; `size` 1 suits a person.
Template Splash(float size = 1);
/// A heavy gun's flash along the copy's forward axis, with its smoke and its report.
Template CannonBlast(const AudioClip& report, float size);

}  // namespace halvex::effects
