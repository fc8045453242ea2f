#pragma once

#include "content/models/people/clips/stance.h"
#include "content/models/people/human.h"

namespace halvex::human {

// Fighting

/// Feet apart and fists up, bobbing.
Stance Guard(float time = 0);
/// The same footing, held still for a steady aim.
Clip BraceClip();
/// In the order and with the timing of `character_animation::kBlows`.
std::vector<BlendPoint> BlowClips();
/// Knocked back a step, and recovering into `rest`.
Clip StaggerClip(const Stance& rest, float seconds);
Clip FallBackClip(const Stance& rest);
Clip CollapseClip(const Stance& rest);

// Leaving the ground

/// By upward speed.
std::vector<BlendPoint> AirborneClips();
Clip LandClip();
Clip DashClip();

// The upper body, over whatever the legs do. They follow the character's parameters for weapon and pitch.

Clip CarryClip();
Clip AimClip();
Clip RecoilClip();
Clip FlinchClip();

// Vehicles

enum class Ride { Car, Helicopter, Bike };

Clip BoardClip(Ride ride);
Clip AlightClip(Ride ride);

// Zombies. Each list has one clip for each value of a style parameter.

/// Out of the ground.
Clip ZombieRiseClip();
Clip ZombieIdleClip();
Clip ZombieLurchClip();
Stance ZombieStance();
std::vector<BlendPoint> ZombieWalkClips();
std::vector<BlendPoint> ZombieChaseClips();
std::vector<BlendPoint> ZombieAttackClips();

}  // namespace halvex::human
