#include "gameplay/vehicles/vehicle.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/character/third_person_camera.h"
#include "kits/character/third_person_input.h"

namespace halvex {
namespace {

constexpr float kMoveSeconds = 1;
constexpr float kBrakeDrag = 1000;
constexpr float kBrakeSeconds = 0.5f;
constexpr float kLoosePropSeconds = 5;
constexpr float kHeadroom = 2;  ///< Metres above the seat from which a leaving player's footing is looked for.

}  // namespace

std::string_view NameOf(TriggerNames trigger) {
    constexpr std::string_view kNames[] = {"CarEnter",  "CarExit",   "BikeEnter", "BikeExit",        "CycleEnter",
                                           "CycleExit", "BoatEnter", "BoatExit",  "HelicopterEnter", "HelicopterExit"};
    return kNames[static_cast<int>(trigger)];
}

void Vehicle::Enter(VehicleInteraction& rider) {
    if (isEntering) return;
    player = rider;
    isEntering = true;
    SetRiderObstacle(false);
    baseSequence = StartSequence(EnterDelay(rider));
}

void Vehicle::Exit() {
    if (!IsPlayerSeated()) return;
    isExiting = true;
    baseSequence = StartSequence(ExitDelay());
    SetRiderObstacle(true);
}

void Vehicle::AbandonEntry() {
    if (!isEntering) return;
    baseSequence.Stop();
    Tween::Stop(player->Object());
    isEntering = false;
    isExiting = true;
    baseSequence = StartSequence(BackOut());
    OnEntryAbandoned();
}

bool Vehicle::IsPlayerSeated() const {
    return !isEntering && !isExiting && player && !player->followVehicle && player->Object().Parent() == sitPoint;
}

Sequence Vehicle::EnterDelay(Ref<VehicleInteraction> rider) {
    rider->Object().SetPose(doorPoint->WorldPose());
    rider->animator->SetTrigger(NameOf(enterTrigger));
    co_await Wait(beforeDoorOpen);

    MoveDoor("Open");
    co_await Wait(afterDoorOpen);

    MoveRider([this] { return sitPoint->WorldPose(); });
    co_await Wait(sittingTime);

    MoveDoor("Close");
    if (sittingTime >= kMoveSeconds) rider->Object().SetPose(sitPoint->WorldPose());
    rider->Object().SetParent(sitPoint);
    isEntering = false;
    rider->simpleIK->ActiveIK(iKPoints);
}

Sequence Vehicle::ExitDelay() {
    player->animator->SetTrigger(NameOf(exitTrigger));
    co_await Wait(beforeDoorOpenExit);

    MoveDoor("Open");
    MoveRider([this] { return StandingPose(); });
    co_await Wait(afterDoorOpenExit);

    MoveDoor("Close");
    PutRiderOnFoot();
}

// The way back from wherever the entry had got to is the last stretch of an exit.
Sequence Vehicle::BackOut() {
    MoveRider([this] { return StandingPose(); });
    co_await Wait(afterDoorOpenExit);

    MoveDoor("Close");
    player->SetActivePlayerScripts(true);
    SetRiderObstacle(true);
    isExiting = false;
}

// Both ends of the way travel with the vehicle, which may be rolling or flying meanwhile.
void Vehicle::MoveRider(std::function<Pose()> destination) {
    SceneObject& rider = player->Object();
    const Pose start{Object().ToLocal(rider.Position()), Inverse(Object().Rotation()) * rider.Rotation()};
    const auto move = [&rider, start, destination, vehicle = Ref<SceneObject>(Object())](float fraction) {
        if (!vehicle) return;
        const Pose end = destination();
        rider.SetPose({Lerp(vehicle->ToWorld(start.position), end.position, fraction),
                       Slerp(vehicle->Rotation() * start.rotation, end.rotation, fraction)});
    };
    Tween::Value(0, 1, kMoveSeconds, {&rider, move});
}

// The door point of an overturned vehicle may be in the ground, and that of one parked against a wall behind the wall.
// The player then climbs out on top.
Pose Vehicle::StandingPose() const {
    Pose pose{doorPoint->Position(), Yaw(doorPoint->EulerAngles().y)};
    if (Physics::Linecast(sitPoint->Position() + kUp, pose.position + kUp, {.layers = footing, .ignore = &Object()})) {
        pose.position = sitPoint->Position();
    }
    const Vec3 above = Flat(pose.position) + kUp * (std::max(pose.position.y, sitPoint->Position().y) + kHeadroom);
    const QueryFilter filter{.layers = footing, .ignore = &player->Object()};
    if (const auto hit = Physics::Linecast(above, pose.position, filter)) pose.position = hit->point;
    return pose;
}

void Vehicle::PutRiderOnFoot() {
    player->SetActivePlayerScripts(true);
    GameController::Instance->SwitchToCharacter();
    player->Object().SetParent({});
    // The player stands facing the door. With the view doing the same, the first step would be into the vehicle.
    player->characterInput->camera->CutTo(YawOf(Object().Forward()));
    isExiting = false;
}

void Vehicle::MoveDoor(std::string_view trigger) {
    if (doorAnimator) doorAnimator->SetTrigger(trigger);
}

void Vehicle::SetRiderObstacle(bool value) {
    if (const auto obstacle = player->GetComponent<NavMeshObstacle>()) obstacle->SetEnabled(value);
}

void Vehicle::DragBrake(Rigidbody& body, std::function<void()> leave) {
    const auto finish = [this, braked = Ref<Rigidbody>(body), leave] {
        if (IsPlayerSeated()) leave();
        braked->drag = 0;
    };
    Tween::Value(body.drag, kBrakeDrag, kBrakeSeconds, {&body, [&body](float drag) { body.drag = drag; }},
                 {.onComplete = {this, finish}});
}

// A seated player is a child of the vehicle and would be destroyed with it. When the whole scene goes, so be it.
void Vehicle::OnDisable() {
    const Ref<GameController> controller = GameController::Instance;
    if (!Object().IsDoomed() || !IsOccupied() || !controller || controller->Object().IsDoomed()) return;

    SceneObject& rider = player->Object();
    Tween::Stop(rider);
    rider.SetParent({});
    rider.SetPose(StandingPose());
    rider.SetActive(true);
    isEntering = false;
    player->simpleIK->DeActiveIK();
    // Starting afresh gets the figure out of its seated pose at once.
    player->animator->SetEnabled(false);
    player->animator->SetEnabled(true);
    SetRiderObstacle(true);
    PutRiderOnFoot();
    OnRiderEjected();
}

void Vehicle::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != "Metal") return;
    const Ref<Rigidbody> body = other.AttachedBody();
    if (!body) return;
    body->SetKinematic(false);
    other.Object().DestroyAfter(kLoosePropSeconds);
}

}  // namespace halvex
