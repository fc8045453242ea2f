#pragma once

#include "engine/audio/audio_clip.h"

/// Every sound of the game, for `Audio::PlayAt(&sounds::kPunch, ...)` or an `AudioSource`.
namespace halvex::sounds {

// Screens
extern const AudioClip kClick;
extern const AudioClip kPhoneKey;
extern const AudioClip kPhoneCall;

// On foot
extern const AudioClip kFootstep;
extern const AudioClip kJump;
extern const AudioClip kLand;
extern const AudioClip kDash;
extern const AudioClip kSwing;
extern const AudioClip kPunch;
extern const AudioClip kHurt;
extern const AudioClip kDeath;
extern const AudioClip kSplash;
extern const AudioClip kZombieGroan;
extern const AudioClip kZombieAttack;
extern const AudioClip kZombieDeath;

// Weapons
extern const AudioClip kEquip;
extern const AudioClip kPistol;
extern const AudioClip kRifle;
extern const AudioClip kSniper;
extern const AudioClip kRocket;
extern const AudioClip kCannon;
extern const AudioClip kImpact;  ///< A bullet landing.
extern const AudioClip kExplosion;
extern const AudioClip kBreak;  ///< A prop falling to pieces.

// Vehicles
extern const AudioClip kDoorOpen;
extern const AudioClip kDoorClose;
extern const AudioClip kEngineStart;
extern const AudioClip kCrash;
extern const AudioClip kThud;  ///< Something soft on the bonnet.
extern const AudioClip kHorn;

// Loops. The engines idle at pitch 1 and are flat out at about 3; the rotor is at flying speed at pitch 1.
extern const AudioClip kCarEngine;
extern const AudioClip kBikeEngine;
extern const AudioClip kTankEngine;
extern const AudioClip kBoatEngine;
extern const AudioClip kRotor;
extern const AudioClip kSkid;
extern const AudioClip kWaves;
extern const AudioClip kCityAmbience;

// Music, looping, for the "Music" group
extern const AudioClip kMenuMusic;
extern const AudioClip kCityMusic;
extern const AudioClip kZombieMusic;

}  // namespace halvex::sounds
