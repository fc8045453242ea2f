#include "content/pedestrians/pedestrians.h"

#include "content/layers.h"
#include "content/models/fighter.h"
#include "content/models/people/human.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "gameplay/city/event_sender.h"
#include "gameplay/weapons/pedestrian_fight_trigger.h"
#include "pedestrians/data/pedestrian_settings.h"
#include "pedestrians/main_camera_follower.h"
#include "pedestrians/pedestrian.h"

namespace halvex {
namespace {

using namespace Tarnel::PedestrianSystem;

constexpr Vec3 kMiddle{0, human::kHeight / 2, 0};
/// Nobody in view is ever taken back, so this is what keeps the crowd from wandering off down a long street.
constexpr float kSightDistance = 90;

void AddBody(SceneObject& walker) {
    Rigidbody& body = walker.AddComponent<Rigidbody>();
    body.mass = 70;
    body.drag = 8;  // Root motion does the walking, so all that velocity ever holds is a shove.
    body.locks = Locks::HeightAndRotation;
    body.useGravity = false;
    walker.AddComponent<Collider>(CapsuleShape{0.25f, human::kHeight}, kMiddle).friction = 0;

    Collider& ahead = walker.AddComponent<Collider>(BoxShape{{0.8f, 1.4f, 2}}, kMiddle + kForward * 0.9f);
    ahead.isTrigger = true;
    // The lanes are clear of these, and a glance at a wall during a sidestep would send a walker round the whole house.
    ahead.overlooks = {layers::kBuilding, layers::kProp};
}

void AddFightTrigger(SceneObject& walker, int dress) {
    SceneObject& object = walker.AddChild("FightTrigger");
    object.layer = layers::kFightTrigger;
    object.AddComponent<Collider>(CapsuleShape{human::kRadius + 0.05f, human::kHeight}, kMiddle).isTrigger = true;
    auto& trigger = object.AddComponent<PedestrianFightTrigger>();
    // Every walker holds one of these, so it keeps the number and not the whole dress.
    trigger.fightingPedestrian = {
        "Fighter", [dress](SceneObject& fighter) { FighterTemplate(FighterDress(dress)).build(fighter); }};
    trigger.parent = trigger.spawnPoint = walker;
}

}  // namespace

void RegisterPedestrianLayers() {
    Resources::Add(std::string(Internal::LayerSetupData),
                   Internal::LayerSetup{.Edited = true,
                                        .GroundLayers = {layers::kGround},
                                        .PedestrianLayers = {layers::kPedestrian},
                                        .BuildingsLayers = {layers::kBuilding},
                                        .ObstaclesLayers = {layers::kVehicle, layers::kProp},
                                        .PlayerLayers = {layers::kPlayer}});
}

Template WalkerTemplate(int dress) {
    return {"Walker", [dress](SceneObject& walker) {
                walker.layer = layers::kPedestrian;
                auto& pedestrian = walker.AddComponent<Pedestrian>();
                pedestrian._hasRagdoll = true;
                pedestrian._ragDollTemplate = RagDollTemplate(PedestrianDress(dress));
                AddHuman(walker, PedestrianDress(dress), Role::Pedestrian);
                walker.GetComponent<MeshRenderer>()->drawDistance = kSightDistance;
                AddBody(walker);
                pedestrian._visibilityScript = walker.AddComponent<Tarnel::Urban::VisibilityScript>();
                walker.AddComponent<EventSender>();
                AddFightTrigger(walker, dress);
            }};
}

PedestrianPool WalkerPool() {
    std::vector<PedestrianType> kinds;
    for (int dress = 0; dress < kPedestrianDresses; ++dress) kinds.push_back({WalkerTemplate(dress)});
    return {kinds};
}

PedestrianSystemComponent& AddPedestrians() {
    SceneObject& object = SceneObject::Create("Pedestrians");
    // Before the start-up component, so that the first people appear round the camera too.
    object.AddComponent<MainCameraFollower>();
    auto& system = object.AddComponent<PedestrianSystemComponent>();
    system._player = object;
    system._nrOfPedestrians = 80;
    system._pedestrianPool = WalkerPool();
    system._minDistanceToAdd = 45;
    system._distanceToRemove = 60;
    return system;
}

}  // namespace halvex
