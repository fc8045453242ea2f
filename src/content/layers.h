#pragma once

#include "engine/scene/layer_mask.h"

/// The game's physics layers. What meets what is in layers.cpp.
namespace halvex::layers {

inline constexpr int kProp = 0;          ///< Street furniture and destructible props.
inline constexpr int kGround = 1;        ///< What is walked and driven on, ramps included.
inline constexpr int kBuilding = 2;      ///< Walls, trees and everything else that never moves.
inline constexpr int kPlayer = 3;        ///< The player's body.
inline constexpr int kPedestrian = 4;    ///< A walker's body and the trigger ahead of it.
inline constexpr int kFightTrigger = 5;  ///< Round a walker; meets only weapons.
inline constexpr int kWeapon = 6;        ///< The player's melee hit boxes.
inline constexpr int kRagDoll = 7;
inline constexpr int kEnemy = 8;        ///< Fighters and zombies.
inline constexpr int kEnterVolume = 9;  ///< Beside a vehicle's door; meets only the player and loose props.
inline constexpr int kVehicle = 10;     ///< Driven, parked or in traffic.
inline constexpr int kMetal = 11;       ///< Loose props that a vehicle knocks over.
inline constexpr int kWater = 12;       ///< The trigger in the harbour basin.
inline constexpr int kZone = 13;        ///< Event triggers.
inline constexpr int kBoat = 14;
inline constexpr int kEnemyWeapon = 15;  ///< The hit boxes of fighters and zombies.
inline constexpr int kBoundary = 16;     ///< The unseen wall round the world.
inline constexpr int kBoom = 17;         ///< The unseen wall that keeps the boats in the harbour.
inline constexpr int kEnemyFence = 18;   ///< Unseen, and stops nothing but enemies.
/// Seen, and met by nothing: awnings, sunshades and shelter roofs overhead. Only the cameras keep out of them.
inline constexpr int kCanopy = 19;

/// What hides the player from a camera.
inline constexpr LayerMask kScenery{kGround, kBuilding};
/// Everything seen that a camera must not end inside, but for vehicles and people, which move.
inline constexpr LayerMask kSeenSolids{kGround, kBuilding, kProp, kMetal, kBoat, kCanopy};
/// What feet and wheels can stand on.
inline constexpr LayerMask kFooting{kGround, kBuilding, kProp, kVehicle, kBoat};
/// What a shot or a blast can hit.
inline constexpr LayerMask kShootable{kProp,  kGround,  kBuilding, kFightTrigger, kRagDoll,
                                      kEnemy, kVehicle, kMetal,    kBoat};

/// Tells the physics which layers meet.
void Install();

}  // namespace halvex::layers
