/*
 * Sprites that the screens draw as icons, declared here and defined once in a source file; being
 * `extern`, their addresses are constant expressions, so a constexpr table can point at them, but
 * their values are not.
 */
#pragma once

#include "engine/ui/sprite.h"

namespace halvex::icons {

// Menus
extern const Sprite kPlay, kClose, kBack, kGear, kPower, kShield, kSpeaker, kNote, kSwitchOn, kSwitchOff;
extern const Sprite kLock, kVideo, kRefresh, kSkyline, kSkull, kRamp, kPalm;

// On foot
extern const Sprite kFist, kPistol, kRifle, kSniper, kLauncher, kBullet, kSight, kJump, kBolt, kHeart;
extern const Sprite kCrosshair, kCrosshairEdge, kHitMarker, kScopeMask;

// Vehicles
extern const Sprite kWheel, kExit, kLeft, kRight, kUp, kDown, kPedal, kBrakePedal, kHandbrake, kTurnLeft, kTurnRight;
extern const Sprite kMissile;

// The phone
extern const Sprite kMobile, kHandset, kBackspace;

}  // namespace halvex::icons
