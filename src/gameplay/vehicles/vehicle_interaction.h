#pragma once

#include "engine/scene/component.h"

namespace halvex {

class Animator;
class CombatInput;
class Footsteps;
class MeleeManager;
class NavMeshAgent;
class Rigidbody;
class ShooterManager;
class SimpleIK;
class ThirdPersonController;
class ThirdPersonInput;
class TrafficVehicleTrigger;
class Vehicle;

/// The player's side of getting in and out of vehicles. It takes the components that it switches from its own object
/// at creation.
class VehicleInteraction : public Component {
public:
    Ref<Vehicle> currentVehicle;  ///< Being entered or driven; after leaving, the last one left.
    Ref<SimpleIK> simpleIK;
    Ref<Animator> animator;
    bool followVehicle = false;  ///< The player is walking to `targePoint`, and enters on arrival.
    Ref<ThirdPersonController> thirdPersonController;
    Ref<CombatInput> combatInput;
    Ref<ShooterManager> weaponHandler;
    Ref<MeleeManager> meleeHandler;
    Ref<NavMeshAgent> agent;  ///< Runs only during that walk.
    Ref<Footsteps> footsteps;
    Ref<ThirdPersonInput> characterInput;
    Ref<Rigidbody> rb;
    Ref<Collider> collider;
    Ref<SceneObject> targePoint;
    Ref<TrafficVehicleTrigger> trafficVehicle;  ///< Chosen for a takeover, until it has been swapped.
    Vec3 worldDeltaPosition = kZero;            ///< From the walking player to the agent.
    Vec3 position = kZero;                      ///< Where the last root motion of the walk led.
    float speed = 0;                            ///< Not read.

    /// Enters, after a rewarded ad where the vehicle asks for one.
    void FollowVehicle(Vehicle& vehicle);
    void FollowTrafficVehicle(TrafficVehicleTrigger& trafficCar);
    void EnterVehicle();
    void ExitVehicle();
    /// For the player's death: the walk to a vehicle and an entry under way end, and the player stays on foot.
    void AbandonEntry();
    /// Switches the character's own control and its body on or off.
    void SetActivePlayerScripts(bool value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRootMotion() override;

    void Board();
    bool TakeOverTrafficCar();
    void StopWalking();
};

}  // namespace halvex
