/*
 * Adds the engine and the body's continuous flag to the entry and exit of Vehicle. Enter switches
 * both on, and both ways out switch them off: OnEntryAbandoned, and the callback of the brake in
 * Exit. GameController gets the car only after the base sequence, and only if the player is then
 * seated.
 */
#include "gameplay/vehicles/car.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/car/car_controller.h"

namespace halvex {

void Car::Enter(VehicleInteraction& rider) {
    if (carController) carController->StartEngine();
    StartSequence(EnterDelay(rider));
    GetComponent<Rigidbody>()->continuous = true;
}

Sequence Car::EnterDelay(Ref<VehicleInteraction> rider) {
    Vehicle::Enter(*rider);
    co_await baseSequence;
    // An entry abandoned on the way leaves nobody to hand control to.
    if (!IsPlayerSeated()) co_return;
    GameController::Instance->SwitchToCarControll(*carController);
}

void Car::OnEntryAbandoned() {
    GetComponent<Rigidbody>()->continuous = false;
    if (carController) carController->KillEngine();
}

void Car::Exit() {
    if (!IsPlayerSeated()) return;
    DragBrake(*carController->Body(), [this] {
        Vehicle::Exit();
        GetComponent<Rigidbody>()->continuous = false;
        if (carController) carController->KillEngine();
    });
}

}  // namespace halvex
