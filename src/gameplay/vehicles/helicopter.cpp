/*
 * Waits for the base sequence in both directions. After an entry the seated player gets control.
 * After an exit the player jumps first, and only then are control and engine force cut. There is
 * no braking, unlike the car and the bike.
 */
#include "gameplay/vehicles/helicopter.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/character/third_person_controller.h"
#include "kits/helicopter/helicopter_controller.h"

namespace halvex {

void Helicopter::OnCreate() {
    flightController = GetComponent<HelicopterController>();
}

void Helicopter::Enter(VehicleInteraction& rider) {
    // Stored before the sequence starts, because EnterDelay and later ExitDelay read it.
    vehicleInteraction = rider;
    StartSequence(EnterDelay());
}

Sequence Helicopter::EnterDelay() {
    Vehicle::Enter(*vehicleInteraction);
    co_await baseSequence;
    // An entry abandoned on the way leaves nobody to hand control to.
    if (!IsPlayerSeated()) co_return;
    GameController::Instance->SwitchToHelicopter(*flightController);
}

void Helicopter::Exit() {
    if (IsPlayerSeated()) StartSequence(ExitDelay());
}

Sequence Helicopter::ExitDelay() {
    Vehicle::Exit();
    co_await baseSequence;
    vehicleInteraction->GetComponent<ThirdPersonController>()->Jump();
    flightController->canControl = false;
    flightController->engineForce = 0;
}

}  // namespace halvex
