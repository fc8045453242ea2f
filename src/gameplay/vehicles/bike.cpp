/*
 * Adds the hand-over of control and the braking to the entry and exit of Vehicle. Control is given
 * once the base sequence has ended, and taken back in the callback of the brake.
 */
#include "gameplay/vehicles/bike.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/motorbike/motorbike_controller.h"

namespace halvex {

void Bike::OnCreate() {
    rb = GetComponent<Rigidbody>();
}

void Bike::Enter(VehicleInteraction& rider) {
    StartSequence(EnterDelay(rider));
}

Sequence Bike::EnterDelay(Ref<VehicleInteraction> rider) {
    Vehicle::Enter(*rider);
    co_await baseSequence;
    // An entry abandoned on the way leaves nobody to hand control to.
    if (!IsPlayerSeated()) co_return;
    GameController::Instance->SwitchToBike(*bikeDrive);
}

void Bike::Exit() {
    // A request made while still getting on is ignored.
    if (!IsPlayerSeated()) return;
    DragBrake(*rb, [this] {
        Vehicle::Exit();
        bikeDrive->activeControl = false;
    });
}

}  // namespace halvex
