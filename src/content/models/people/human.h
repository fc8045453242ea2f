#pragma once

#include <string>

#include "content/models/people/dress.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"

namespace halvex {

/// Which animator graph a figure plays.
enum class Role {
    /// All of kits/character/character_animation.h, and the triggers "CarEnter", "CarExit" and their likes for "Bike",
    /// "Cycle", "Boat" and "Helicopter". Entering reaches ahead for 0.65 s, sits down in 1 s and stays seated; leaving
    /// waits 0.5 s and stands up in 1 s. Neither has root motion.
    Player,
    /// The same without the vehicles and the dash. Its fists are always up, and a hit makes the whole body reel.
    Fighter,
    /// Moved by root motion. The float "Speed" is 1.4 m/s at 0.5 and a run of 4 m/s at 1; the float "Angle" turns it by
    /// 2 degrees a second per degree; the trigger "Hit" leads from "MoveBlendTree" to the state "Hit" for a second.
    Pedestrian,
    /// Moved by root motion: the bools "Walking" and "Chasing", the triggers "Attack", "Hit" and "Die".
    Zombie,
};

/// Puts an animator and a mesh renderer on `object`, whose origin is between the feet and which faces +z.
Animator& AddHuman(SceneObject& object, const Dress& dress, Role role);

/// Adds a child to a figure that follows the middle of a fist or of a sole, for a weapon or a hit box. A hand's socket
/// has +z along the barrel and +y up through the grip, so a weapon's origin is the middle of its pistol grip. Limb
/// goals mean the same: an unturned goal is a fist held out ahead with the thumb up, or a foot flat and pointing ahead.
SceneObject& AddLimbSocket(SceneObject& human, Limb limb, std::string name);

/// A limp figure of eleven jointed bodies on the rag-doll layer, standing on its origin. Its first body is the hips.
Template RagDollTemplate(const Dress& dress);

/// The figure's measures, in metres.
namespace human {

inline constexpr float kHeight = 1.8f;
inline constexpr float kRadius = 0.3f;

/// Where the left hand holds a weapon, seen from the right hand's socket. A rifle's butt ends 0.25 behind that socket;
/// a launcher's tube runs 0.14 above it, over the shoulder.
inline constexpr Vec3 kRifleForeGrip{0, 0.02f, 0.24f};
inline constexpr Vec3 kLauncherForeGrip{0, 0, 0.2f};

/// A seated figure, seen from its origin (the sit point), which is on the floor right below the hips. Hands and feet
/// are given for the right side, and goals up to 0.15 from them are reached well.
struct Seat {
    float cushion = 0;  ///< The height of what it sits on.
    Vec3 hand = kZero;
    Vec3 foot = kZero;
};

/// Leaning back, with the back rest 0.2 behind the origin. Also in a boat.
inline constexpr Seat kCarSeat{0.12f, {0.17f, 0.6f, 0.36f}, {0.15f, 0.08f, 0.76f}};
inline constexpr Seat kHelicopterSeat{0.3f, {0.14f, 0.58f, 0.36f}, {0.17f, 0.04f, 0.62f}};
/// Astride and leaning forward; the floor is the road. Also on a cycle.
inline constexpr Seat kBikeSeat{0.8f, {0.31f, 1.06f, 0.62f}, {0.25f, 0.32f, 0.08f}};

}  // namespace human

}  // namespace halvex
