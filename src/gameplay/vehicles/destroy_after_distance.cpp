/*
 * Looks at the vehicle about once a second and acts only while it is unseen. The visibility
 * callback keeps the flag that the looping sequence reads.
 */
#include "gameplay/vehicles/destroy_after_distance.h"

#include "engine/physics/collider.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_interaction.h"

namespace halvex {
namespace {

constexpr float kSunkenHeight = -1;

}  // namespace

void DestroyAfterDistance::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == "Water") isInWater = true;
}

void DestroyAfterDistance::OnTriggerExit(Collider& other) {
    if (other.Object().tag == "Water") isInWater = false;
}

Sequence DestroyAfterDistance::DistanceCheck() {
    while (true) {
        // The flag starts as false, so a vehicle that has not yet come into view is checked as
        // well.
        if (!isVisibile) CheckUnseen();
        co_await Wait(1);
    }
}

void DestroyAfterDistance::CheckUnseen() {
    const GameController& controller = *GameController::Instance;
    VehicleInteraction& player = *controller.vehicleInteraction;
    if (Distance(Object().Position(), player.Object().Position()) > controller.distanceToDestroyVehicles) {
        parent->Destroy();
    }

    const Ref<SceneObject> above = Object().Parent();
    // The height is that of this part's direct parent, not of the top object. At -1.5 it counts as
    // sunk, at exactly -1 it does not.
    if (!above || above->Position().y >= kSunkenHeight) return;
    const Ref<Vehicle> vehicle = parent->GetComponent<Vehicle>();
    if (vehicle && vehicle->IsOccupied()) player.ExitVehicle();
}

}  // namespace halvex
