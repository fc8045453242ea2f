#pragma once

#include <array>

#include "engine/animation/animator_key.h"
#include "engine/animation/skeleton.h"

/// What a character's animator understands, and how long its moves take. The player and the fighters share it. Only
/// the dash and the walk to a vehicle have root motion: all other travel is the controller's, which reports it here.
namespace halvex::character_animation {

inline constexpr AnimatorKey kSpeed = "Speed";          ///< Float: metres a second over the ground, up to 8.
inline constexpr AnimatorKey kDirection = "Direction";  ///< Float: degrees from facing to travel, 90 to the right.
inline constexpr AnimatorKey kAirborne = "Airborne";    ///< Bool. Leaving the ground jumps or falls; its end lands.
inline constexpr AnimatorKey kClimb = "Climb";          ///< Float: upward metres a second while airborne.
inline constexpr AnimatorKey kWeapon = "Weapon";        ///< Int: a `Hold`.
inline constexpr AnimatorKey kAiming = "Aiming";        ///< Bool: the weapon points ahead; without one, fists are up.
inline constexpr AnimatorKey kPitch = "Pitch";          ///< Float: degrees of the aim, positive down, within 60.
inline constexpr AnimatorKey kShoot = "Shoot";          ///< Trigger: recoil. It raises a weapon that is not aimed.
inline constexpr AnimatorKey kBlow = "Blow";            ///< Int: the place in `kBlows` of the next attack.
inline constexpr AnimatorKey kAttack = "Attack";        ///< Trigger: starts that blow at once, also during another.
inline constexpr AnimatorKey kHit = "Hit";              ///< Trigger: a flinch of the upper body.
inline constexpr AnimatorKey kDead = "Dead";            ///< Bool: falls over backwards and stays down.
inline constexpr AnimatorKey kDash = "Dash";            ///< Trigger: root motion, `kDashSpeed` for `kDashSeconds`.
inline constexpr AnimatorKey kChase = "Chase";          ///< Bool: jogs ahead by root motion at `kChaseSpeed`.

/// The state of standing, walking and running. A foot lands whenever its progress passes a multiple of 0.5.
inline constexpr AnimatorKey kMoveState = "Move";
inline constexpr AnimatorKey kDashState = "Dash";

/// The speeds, in metres a second, at which each gait looks its best. Feet keep their grip at any other too.
inline constexpr float kRunSpeed = 4.5f;
inline constexpr float kSprintSpeed = 7.5f;
inline constexpr float kChaseSpeed = 3;
inline constexpr float kDashSpeed = 12;
inline constexpr float kDashSeconds = 0.75f;
inline constexpr float kHitSeconds = 0.4f;
inline constexpr float kDeathSeconds = 1.1f;

enum class Hold { Fists, Pistol, Rifle, Launcher };

/// An attack, in seconds from its trigger. The feet stay planted, so stand still meanwhile.
struct Blow {
    Limb limb = Limb::RightHand;  ///< What strikes.
    float hitFrom = 0;
    float hitUntil = 0;  ///< From here on the next blow of a combo follows well.
    float seconds = 0;
};

/// A combo: jab, cross, hook and kick. Fists get 0.75 m ahead at 1.4 m, the foot 0.95 m ahead at 1.1 m.
inline constexpr std::array kBlows{
    Blow{Limb::LeftHand, 0.08f, 0.22f, 0.42f},
    Blow{Limb::RightHand, 0.12f, 0.27f, 0.5f},
    Blow{Limb::LeftHand, 0.16f, 0.32f, 0.58f},
    Blow{Limb::RightFoot, 0.2f, 0.42f, 0.8f},
};

}  // namespace halvex::character_animation
