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
// Where a leaving player may stand.
constexpr float kHeadroom = 2;     ///< Metres above the seat or the spot from which footing is looked for.
constexpr float kStepDown = 1.5f;  ///< Metres below the seat or the spot within which footing counts.
constexpr float kKerb = 0.3f;      ///< Metres above the footing below which kerbs and the like do not count.
constexpr Vec3 kStandingRoom{0.5f, 1.5f, 0.5f};  ///< Metres that a standing player needs, from `kKerb` up.

/// The box round a vehicle's solids, in its own space.
Bounds SolidOutline(SceneObject& vehicle) {
    TriangleList surface;
    for (const Ref<Collider>& collider : vehicle.GetComponentsInChildren<Collider>()) {
        if (!collider->isTrigger && collider->IsRunning()) collider->AppendTriangles(surface);
    }
    Bounds outline;
    for (const Vec3& point : surface.points) outline.Include(vehicle.ToLocal(point));
    return outline;
}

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

// The door point of an overturned vehicle may be in the ground, and that of one parked against a wall behind the wall,
// or under an awning. The player then gets out on another side, never onto the vehicle. In the air no spot has footing,
// and the player drops from the door point.
Pose Vehicle::StandingPose() const {
    const std::array<Pose, 4> spots = StandingSpots();
    for (const Pose& spot : spots) {
        if (const auto standing = FootingAt(spot.position)) return {*standing, spot.rotation};
    }
    return spots.front();
}

// By the door, across from it on the other side, ahead and behind; each as far from the vehicle as the door point is.
std::array<Pose, 4> Vehicle::StandingSpots() const {
    SceneObject& vehicle = Object();
    const Bounds outline = SolidOutline(vehicle);
    const Vec3 door = vehicle.ToLocal(doorPoint->Position());
    const float doorYaw = doorPoint->EulerAngles().y;
    const Pose atDoor{doorPoint->Position(), Yaw(doorYaw)};
    if (outline.IsEmpty()) return {atDoor, atDoor, atDoor, atDoor};
    const float heading = YawOf(vehicle.Forward());
    const float step = std::max(outline.min.x - door.x, door.x - outline.max.x);
    const float middle = outline.Centre().x;
    return {atDoor, Pose{vehicle.ToWorld({2 * middle - door.x, door.y, door.z}), Yaw(2 * heading - doorYaw)},
            Pose{vehicle.ToWorld({middle, door.y, outline.max.z + step}), Yaw(heading)},
            Pose{vehicle.ToWorld({middle, door.y, outline.min.z - step}), Yaw(heading + 180)}};
}

// A spot serves when it has footing within a step that is not the vehicle, the way there from the seat is open, and a
// standing player fits there, clear of the vehicle too.
std::optional<Vec3> Vehicle::FootingAt(const Vec3& spot) const {
    const Vec3 seat = sitPoint->Position();
    const float top = std::max(seat.y, spot.y) + kHeadroom;
    const float bottom = std::min(seat.y, spot.y) - kStepDown;
    const auto ground =
        Physics::Raycast({spot.x, top, spot.z}, -kUp, top - bottom, {.layers = footing, .ignore = &Object()});
    if (!ground) return {};
    const LayerMask solids = footing | overhead;
    if (Physics::Linecast(seat + kUp, ground->point + kUp, {.layers = solids, .ignore = &Object()})) return {};
    const Vec3 room = ground->point + kUp * (kKerb + kStandingRoom.y / 2);
    if (Physics::CheckBox({room}, kStandingRoom / 2.0f, {.layers = solids, .ignore = &player->Object()})) return {};
    return ground->point;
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
