#include "gameplay/vehicles/vehicle.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
/// Metres up or down from the ground under the vehicle within which a spot's footing counts: a kerb or a step, not a
/// bench, a bin or the roof of the car parked alongside.
constexpr float kStep = 0.4f;

/// The corners of a vehicle's solids, in the world.
std::vector<Vec3> SolidPoints(SceneObject& vehicle) {
    TriangleList surface;
    for (const Ref<Collider>& collider : vehicle.GetComponentsInChildren<Collider>()) {
        if (!collider->isTrigger && collider->IsRunning()) collider->AppendTriangles(surface);
    }
    return std::move(surface.points);
}

/// The box round a vehicle's solids, in its own space.
Bounds SolidOutline(SceneObject& vehicle) {
    Bounds outline;
    for (const Vec3& point : SolidPoints(vehicle)) outline.Include(vehicle.ToLocal(point));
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
    MoveRiderOut();
    co_await Wait(afterDoorOpenExit);

    MoveDoor("Close");
    PutRiderOnFoot();
}

// The way back from wherever the entry had got to is the last stretch of an exit.
Sequence Vehicle::BackOut() {
    MoveRiderOut();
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

// The way out is chosen once, as the move begins: chosen again on the way, it would leap to another side, or onto
// whatever had meanwhile come to the door. The pose on that side still travels with the vehicle.
void Vehicle::MoveRiderOut() {
    MoveRider([this, way = ChooseWayOut()] { return PoseOn(way); });
}

Pose Vehicle::StandingPose() const {
    return PoseOn(ChooseWayOut());
}

Pose Vehicle::PoseOn(const WayOut& way) const {
    if (way.spot == WayOut::kOnTop) return {sitPoint->Position() + kUp * way.rise, Yaw(doorPoint->EulerAngles().y)};
    const Pose spot = StandingSpots()[way.spot];
    return {spot.position + kUp * way.rise, spot.rotation};
}

// The door point of an overturned vehicle may be in the ground, and that of one parked against a wall behind the wall,
// or under an awning, or where another car has stopped alongside. The player then gets out on another side, never onto
// the vehicle nor onto the other car.
Vehicle::WayOut Vehicle::ChooseWayOut() const {
    const std::array<Pose, 4> spots = StandingSpots();
    if (const auto ground = GroundBelow()) {
        for (int side = 0; side < static_cast<int>(spots.size()); ++side) {
            const Vec3& spot = spots[side].position;
            if (const auto standing = FootingAt(spot, *ground)) return {side, standing->y - spot.y};
        }
    }
    // No side serves: the vehicle is in the air, or hemmed in all round, or its body reaches out round the door point,
    // as the helicopter's does. The player goes out by the door and drops onto what is below it, as from a flying
    // helicopter; not onto the bare door point, which may be in the ground. Only where that would put them in a wall,
    // or past one, do they climb out on top of the vehicle instead.
    const Vec3 seat = sitPoint->Position();
    const Vec3 door = spots.front().position;
    const float from = std::max(door.y, seat.y);
    const auto below = Physics::Raycast({door.x, from, door.z}, -kUp, from - std::min(door.y, seat.y) + kStepDown,
                                        {.layers = footing, .ignore = &Object()});
    const Vec3 standing = below ? below->point : door;
    if (HasRoomAt(standing, footing, false)) return {0, standing.y - door.y};
    const auto roof = Physics::Linecast(seat + kUp * kHeadroom, seat, {.layers = footing, .ignore = &player->Object()});
    return {WayOut::kOnTop, roof ? roof->point.y - seat.y : 0};
}

// Where the vehicle stands, unless it is in the air or afloat.
std::optional<float> Vehicle::GroundBelow() const {
    SceneObject& vehicle = Object();
    Vec3 centre = vehicle.Position();
    float lowest = centre.y;
    if (const std::vector<Vec3> points = SolidPoints(vehicle); !points.empty()) {
        Bounds outline;
        for (const Vec3& point : points) outline.Include(point);
        centre = outline.Centre();
        lowest = outline.min.y;
    }
    const auto hit = Physics::Raycast(centre, -kUp, centre.y - lowest + kStep, {.layers = footing, .ignore = &vehicle});
    if (!hit) return {};
    return hit->point.y;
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

// A spot serves when it has footing that is not the vehicle, within a step of the ground that the vehicle stands on,
// the way there from the seat is open, and a standing player fits there, clear of the vehicle too.
std::optional<Vec3> Vehicle::FootingAt(const Vec3& spot, float ground) const {
    const Vec3 seat = sitPoint->Position();
    const float top = std::max(seat.y, spot.y) + kHeadroom;
    const float bottom = std::min(seat.y, spot.y) - kStepDown;
    const auto hit =
        Physics::Raycast({spot.x, top, spot.z}, -kUp, top - bottom, {.layers = footing, .ignore = &Object()});
    if (!hit || std::abs(hit->point.y - ground) > kStep) return {};
    if (!HasRoomAt(hit->point, footing | overhead, true)) return {};
    return hit->point;
}

// The way from the seat to `standing` is open, and a standing player fits there, clear of the vehicle too unless
// `vehicleToo` is false.
bool Vehicle::HasRoomAt(const Vec3& standing, LayerMask solids, bool vehicleToo) const {
    if (Physics::Linecast(sitPoint->Position() + kUp, standing + kUp, {.layers = solids, .ignore = &Object()})) {
        return false;
    }
    const Vec3 room = standing + kUp * (kKerb + kStandingRoom.y / 2);
    const QueryFilter filter{.layers = solids, .ignore = &player->Object()};
    if (vehicleToo) return !Physics::CheckBox({room}, kStandingRoom / 2.0f, filter);
    const auto in = Physics::OverlapBox({room}, kStandingRoom / 2.0f, filter);
    return std::ranges::all_of(in, [this](const Ref<Collider>& solid) { return solid->Object().IsWithin(Object()); });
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
