/*
 * Takes the player from a press of the enter button to a running entry, whether the vehicle is
 * parked or has to be swapped in for a traffic car. Either way leads to `EnterVehicle`, which
 * switches the character's own scripts off before it hands over to `Vehicle::Enter`; a tank skips
 * that step. While `followVehicle` is set, `OnUpdate` steers a navigation agent to `targePoint`
 * and `OnRootMotion` moves the figure after it. `currentVehicle` outlives the ride, so leaving and
 * abandoning can still reach the vehicle.
 */
#include "gameplay/vehicles/vehicle_interaction.h"

#include "ads/ads_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/tank.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "kits/character/combat_input.h"
#include "kits/character/footsteps.h"
#include "kits/character/melee_manager.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/third_person_controller.h"
#include "kits/character/third_person_input.h"

namespace halvex {
namespace {

constexpr float kArrivalDistance = 0.5f;
constexpr float kAgentLeash = 0.9f;  ///< The share of its lead that an agent which has run ahead keeps.

}  // namespace

void VehicleInteraction::OnCreate() {
    simpleIK = GetComponent<SimpleIK>();
    animator = GetComponent<Animator>();
    thirdPersonController = GetComponent<ThirdPersonController>();
    combatInput = GetComponent<CombatInput>();
    weaponHandler = GetComponent<ShooterManager>();
    meleeHandler = GetComponent<MeleeManager>();
    agent = GetComponent<NavMeshAgent>();
    footsteps = GetComponent<Footsteps>();
    characterInput = GetComponent<ThirdPersonInput>();
    rb = GetComponent<Rigidbody>();
    collider = GetComponent<Collider>();

    agent->SetEnabled(false);
    // The agent only plans the path. `OnRootMotion` places the figure, and the two would pull
    // against each other if the agent moved it as well.
    agent->updatePosition = false;
}

void VehicleInteraction::FollowVehicle(Vehicle& vehicle) {
    currentVehicle = vehicle;
    if (!vehicle.useAdToEnter || !AdsManager::RC_Car_Door_Enter) return Board();

    // Runs once the ad has been earned, by which time the vehicle may have gone. Clearing the flag
    // makes later entries to this vehicle free.
    const auto reward = [this] {
        if (!currentVehicle) return;
        currentVehicle->useAdToEnter = false;
        Board();
    };
    AdsManager::ShowRewardedAd({this, reward}, "Car_Enter");
}

void VehicleInteraction::Board() {
    GameController::Instance->iteractable = {};
    // The tank hides its rider instead of switching the character off.
    if (const Ref<Tank> tank = currentVehicle->GetComponent<Tank>()) return tank->Enter(*this);
    EnterVehicle();
}

void VehicleInteraction::FollowTrafficVehicle(TrafficVehicleTrigger& trafficCar) {
    GameController::Instance->iteractable = {};
    // Cleared so that a takeover that fails leaves no earlier vehicle for `ExitVehicle` or
    // `AbandonEntry` to act on.
    currentVehicle = {};
    trafficVehicle = trafficCar;
    targePoint = trafficCar.doorPoint;
    EnterVehicle();
}

void VehicleInteraction::EnterVehicle() {
    followVehicle = false;
    agent->SetEnabled(false);
    if (trafficVehicle) {
        if (!TakeOverTrafficCar()) return;
    } else if (!currentVehicle) {
        return Log::Error("current Vehicle or Traffic vehicle is null");
    }
    SetActivePlayerScripts(false);
    currentVehicle->Enter(*this);
}

bool VehicleInteraction::TakeOverTrafficCar() {
    // Emptied before anything can fail: left set, it would make the next `EnterVehicle` try this
    // car again instead of `currentVehicle`.
    TrafficVehicleTrigger& traffic = *std::exchange(trafficVehicle, {});
    // The copy stays dormant until it is known to carry a `Vehicle`. On failure it is destroyed,
    // and the traffic car stays as it was.
    const Ref<SceneObject> copy =
        traffic.originalCar ? &BuildDormant(traffic.originalCar, traffic.parent->WorldPose()) : nullptr;
    if (!copy || !copy->GetComponent<Vehicle>()) {
        if (copy) copy->Destroy();
        Log::Error("The template \"{}\" of {} has no Vehicle.", traffic.originalCar.name, traffic.parent->name);
        return false;
    }
    BringToLife(*copy);
    currentVehicle = copy->GetComponent<Vehicle>();
    traffic.DisableTrafficCar();
    return true;
}

void VehicleInteraction::ExitVehicle() {
    simpleIK->DeActiveIK();
    if (currentVehicle) currentVehicle->Exit();
}

void VehicleInteraction::AbandonEntry() {
    if (followVehicle) StopWalking();
    if (currentVehicle) currentVehicle->AbandonEntry();
}

void VehicleInteraction::SetActivePlayerScripts(bool value) {
    const Ref<Component> switched[] = {thirdPersonController, combatInput, weaponHandler,
                                       meleeHandler,          footsteps,   collider};
    for (const Ref<Component>& component : switched) component->SetEnabled(value);
    // Kinematic while the scripts are off, so that physics does not work against the poses that
    // the vehicle gives its rider.
    rb->SetKinematic(!value);
}

void VehicleInteraction::OnUpdate() {
    if (!followVehicle) return;
    // The vehicle, and the door point with it, may have gone on the way.
    if (!targePoint || characterInput->Horizontal() != 0 || characterInput->Vertical() != 0) return StopWalking();

    const Vec3 here = Object().Position();
    agent->SetDestination(targePoint->Position());
    worldDeltaPosition = agent->NextPosition() - here;
    // Keeps the agent from outrunning the animation. With a radius of 0.5, an agent 1 m ahead is
    // put back to 0.9 m, and one 0.4 m ahead is left alone.
    if (Length(worldDeltaPosition) > agent->radius) agent->SetNextPosition(here + kAgentLeash * worldDeltaPosition);

    if (Distance(here, targePoint->Position()) <= kArrivalDistance) {
        StopWalking();
        EnterVehicle();
    }
}

void VehicleInteraction::StopWalking() {
    animator->SetBool("Chase", false);
    followVehicle = false;
    agent->SetEnabled(false);
}

void VehicleInteraction::OnRootMotion() {
    if (!followVehicle) return;
    position = animator->RootPosition();
    // The animation decides the way across the ground, the agent the height, so the figure follows
    // slopes that the animation knows nothing of.
    position.y = agent->NextPosition().y;
    Object().SetPosition(position);
}

}  // namespace halvex
