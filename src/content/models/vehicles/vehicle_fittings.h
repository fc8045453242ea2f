#pragma once

#include "content/models/people/human.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/vehicles/vehicle.h"

namespace halvex {

class WheeledVehicle;

/// Whether a vehicle waits for the player for good, or is cleared away once it has been left far behind.
enum class Stay { Parked, UntilLeftBehind };

/// What all vehicle templates are put together from. `root` is the vehicle's top object.
namespace vehicle_fittings {

/// Metres from the camera at which wheels, doors and interiors give way to a silhouette.
inline constexpr float kDetailDistance = 45;

/// What a vehicle in that paint leaves when it is destroyed: an explosion, and `shell` burnt black, which rests on
/// `box`.
Template WreckTemplate(Color paint, SharedMesh shell, const Bounds& box);
/// Puts it on the vehicle layer, with a body that weapons can destroy.
Rigidbody& AddChassis(SceneObject& root, float mass, float hitPoints, Template wreck);
Collider& AddSolid(SceneObject& root, const Bounds& box);
/// The child "Body" of `parent`, which decides whether the vehicle is in view.
MeshRenderer& AddBodywork(SceneObject& parent, SceneObject& root, SharedMesh mesh, Stay stay);
/// A child that is drawn only from nearby.
SceneObject& AddDetail(SceneObject& parent, std::string name, const Vec3& position, SharedMesh mesh);
/// A door on the left that is hinged at its front, and is heard when it moves.
Animator& AddDoor(SceneObject& root, const Vec3& hinge, SharedMesh panel, SharedMesh glass);

/// The trigger volume round a vehicle of that size, still without its `VehicleTrigger`.
SceneObject& AddEnterVolume(SceneObject& root, const Bounds& box);
/// Beside the vehicle on its left, and facing it.
SceneObject& AddDoorPoint(SceneObject& root, const Bounds& box, float z);
/// Gives `vehicle` its enter volume, door point and seat, and a way out when it sinks. The seat is a child of
/// `carrier`.
void AddWayIn(Vehicle& vehicle, const Bounds& box, SceneObject& carrier, const Vec3& sitPoint);
/// Adds grips and pedals round the sit point.
void AddGrips(Vehicle& vehicle, const human::Seat& seat);

/// Engine, skid and crash sounds, and the tyres' smoke from behind `rearAxle`.
void AddRoadNoise(WheeledVehicle& controller, const AudioClip& engine, const Vec3& rearAxle);
/// The crashes alone.
void AddCrashEffects(WheeledVehicle& controller);

}  // namespace vehicle_fittings

}  // namespace halvex
