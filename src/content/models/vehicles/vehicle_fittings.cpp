/*
 * Supplies the building blocks that vehicle templates share. Each function adds components or
 * child objects to a vehicle under construction and mostly returns what it made, so that the
 * caller can adjust it or attach more. The usual course is chassis, solids and bodywork, then a
 * controller with its effects, then the way in. The functions keep no record of what has been
 * added, so a second call adds a second set.
 */
#include "content/models/vehicles/vehicle_fittings.h"

#include "content/layers.h"
#include "content/models/effects.h"
#include "content/models/vehicles/vehicle_shapes.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/animation/door_animator.h"
#include "engine/render/particle_effect.h"
#include "gameplay/vehicles/destroy_after_distance.h"
#include "gameplay/vehicles/flooding.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "gameplay/vehicles/wreck.h"
#include "gameplay/weapons/damager.h"
#include "kits/driving/wheeled_vehicle.h"

namespace halvex::vehicle_fittings {
namespace {

constexpr float kReach = 1.1f;      ///< Metres round a vehicle within which the player can enter it.
constexpr float kDoorStep = 0.55f;  ///< Metres from its side to the door point.

// Both the door's swing and the wait before its closing sound, so the two stay in step.
constexpr float kDoorSeconds = 0.3f;

// Opening is heard as soon as the open state is entered. Leaving that state starts the door
// closing, so the closing sound waits 0.3 s for the swing to end. The position is read at that
// later moment, so the sound comes from where the door is by then.
class DoorSound : public StateHook {
    void OnStateEnter(Animator& door) override { Audio::PlayAt(&sounds::kDoorOpen, door.Object().Position()); }
    void OnStateExit(Animator& door) override {
        door.CallLater(kDoorSeconds, [&door] { Audio::PlayAt(&sounds::kDoorClose, door.Object().Position()); });
    }
};

Emitter TyreSmoke(float x) {
    return {.rate = 22,
            .life = {0.5f, 0.9f},
            .speed = {0.3f, 1.2f},
            .size = {0.35f, 0.6f},
            .growth = 3.2f,
            .startColor = palette::kCream.WithAlpha(0.5f),
            .endColor = palette::kConcrete.WithAlpha(0),
            .spread = 50,
            .offset = {x, 0.15f, 0}};
}

}  // namespace

// Nothing is built here: the lambda holds its own copies of paint, shell and box, so it can run
// long after the caller's arguments are gone. The soot material is made once and shared by all
// wrecks.
Template WreckTemplate(Color paint, SharedMesh shell, const Bounds& box) {
    static const SharedMaterial soot = MakeMaterial({.tint = Color::Hex(0x584842)});
    return {"Wreck", [=](SceneObject& root) {
                root.layer = layers::kRagDoll;
                AddMesh(root, shell, soot).drawDistance = 200;
                AddSolid(root, box);
                auto& body = root.AddComponent<Rigidbody>();
                body.mass = 150;
                // Set by hand to the middle of the box, so the shell tumbles about its centre and
                // not about the vehicle's origin on the ground.
                body.centreOfMass = box.Centre();
                root.AddComponent<Wreck>().explosion = effects::VehicleExplosion(paint);
            }};
}

// The wreck's template is stored with the hit points in the Damager. The layer is set on the root
// itself; a child that needs another, such as the enter volume, sets its own.
Rigidbody& AddChassis(SceneObject& root, float mass, float hitPoints, Template wreck) {
    root.layer = layers::kVehicle;
    auto& damager = root.AddComponent<Damager>();
    damager.HP = hitPoints;
    damager.Effect = std::move(wreck);
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = mass;
    return body;
}

// May be called repeatedly on one object to build a shape from several boxes. Corners become size
// and centre: the tank's hull from y = 0.42 to 1.36 is 0.94 high, centred at 0.89.
Collider& AddSolid(SceneObject& root, const Bounds& box) {
    return root.AddComponent<Collider>(BoxShape{box.Size()}, box.Centre());
}

MeshRenderer& AddBodywork(SceneObject& parent, SceneObject& root, SharedMesh mesh, Stay stay) {
    SceneObject& body = parent.AddChild("Body");
    // The component sits on the body but is pointed at `root`, so that the whole vehicle is meant
    // and not the body alone. A parked vehicle gets none.
    if (stay == Stay::UntilLeftBehind) body.AddComponent<DestroyAfterDistance>().parent = root;
    MeshRenderer& renderer = AddMesh(body, std::move(mesh));
    renderer.farDistance = kDetailDistance;
    renderer.drawDistance = 320;
    return renderer;
}

// Drawn up to 45 + 4 = 49 m, so between 45 and 49 m it overlaps the silhouette.
SceneObject& AddDetail(SceneObject& parent, std::string name, const Vec3& position, SharedMesh mesh) {
    SceneObject& detail = parent.AddChild(std::move(name), position);
    // A little further than the silhouette's start, so that no gap opens between the two.
    AddMesh(detail, std::move(mesh)).drawDistance = kDetailDistance + 4;
    return detail;
}

// The door's origin is its hinge, so the panel's mesh has to be modelled from there for the 68
// degree turn to swing it properly. The glass is a second part of the same renderer and moves with
// the panel.
Animator& AddDoor(SceneObject& root, const Vec3& hinge, SharedMesh panel, SharedMesh glass) {
    SceneObject& door = AddDetail(root, "Door", hinge, std::move(panel));
    door.GetComponent<MeshRenderer>()->parts.push_back({std::move(glass), vehicle_shapes::GlassMaterial()});
    return AddDoorAnimator(door, Yaw(68), kDoorSeconds, {{"Open", [] { return std::make_unique<DoorSound>(); }}});
}

SceneObject& AddEnterVolume(SceneObject& root, const Bounds& box) {
    SceneObject& volume = root.AddChild("EnterVolume");
    volume.layer = layers::kEnterVolume;
    // The reach is added on both sides, hence twice, and not to the height. For a cabin 2.1 wide
    // and 3.9 long the volume is 4.3 by 6.1.
    volume.AddComponent<Collider>(BoxShape{box.Size() + Vec3{2 * kReach, 0, 2 * kReach}}, box.Centre()).isTrigger =
        true;
    return volume;
}

SceneObject& AddDoorPoint(SceneObject& root, const Bounds& box, float z) {
    // Yaw 90 would look straight at the vehicle's side; 70 leaves the player turned a little
    // towards its front.
    return root.AddChild("DoorPoint", {box.min.x - kDoorStep, 0, z}, Yaw(70));
}

void AddWayIn(Vehicle& vehicle, const Bounds& box, SceneObject& carrier, const Vec3& sitPoint) {
    AddEnterVolume(vehicle.Object(), box).AddComponent<VehicleTrigger>().vehicle = vehicle;
    // The z comes from `sitPoint`, which is in the carrier's space, while the door point is in the
    // vehicle's. They agree when the carrier's origin has the same z as the vehicle's.
    vehicle.doorPoint = AddDoorPoint(vehicle.Object(), box, sitPoint.z - 0.15f);
    vehicle.sitPoint = carrier.AddChild("SitPoint", sitPoint);
    vehicle.Object().AddComponent<Flooding>().splash = effects::Splash(3);
    vehicle.footing = layers::kFooting | LayerMask{layers::kBoundary};
    vehicle.overhead = {layers::kCanopy};
}

// Needs `vehicle.sitPoint`, so AddWayIn has to run first. The seat describes the right hand and
// foot; the left ones are mirrored in x, so a hand at x = 0.2 gives -0.2.
void AddGrips(Vehicle& vehicle, const human::Seat& seat) {
    constexpr Vec3 kMirror{-1, 1, 1};
    SceneObject& sitPoint = *vehicle.sitPoint;
    vehicle.iKPoints = {.rightHand = sitPoint.AddChild("RightGrip", seat.hand),
                        .leftHand = sitPoint.AddChild("LeftGrip", seat.hand * kMirror),
                        .rightFoot = sitPoint.AddChild("RightPedal", seat.foot),
                        .leftFoot = sitPoint.AddChild("LeftPedal", seat.foot * kMirror)};
}

void AddCrashEffects(WheeledVehicle& controller) {
    controller.crashEffects = {.bump = effects::Bump(), .knock = effects::Crash(0.5f), .smash = effects::Crash(1)};
}

// Includes the crash effects, so a caller needs no separate AddCrashEffects. The controller must
// already be on its object, which receives the sounds and the smoke.
void AddRoadNoise(WheeledVehicle& controller, const AudioClip& engine, const Vec3& rearAxle) {
    SceneObject& root = controller.Object();
    controller.engineSound = AddLoop(root, engine);
    controller.skidSound = AddLoop(root, sounds::kSkid);
    AddCrashEffects(controller);

    auto& smoke = root.AddChild("TyreSmoke", {0, 0, rearAxle.z}).AddComponent<ParticleEffect>();
    // The object already stands at the axle's z, so the emitters add just the sideways offset, one
    // to each side. The axle's height is not used; TyreSmoke sets its own.
    smoke.emitters = {TyreSmoke(rearAxle.x), TyreSmoke(-rearAxle.x)};
    smoke.looping = true;
    smoke.playOnEnable = false;
    controller.tyreSmoke = smoke;
}

}  // namespace halvex::vehicle_fittings
