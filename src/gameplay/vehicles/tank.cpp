/*
 * Hides the rider for the length of the ride and drives the tank as a car, with the car's camera
 * and HUD. Control is handed over within Enter, without waiting for the base sequence. The exit
 * brakes, waits for that sequence and then shows the rider.
 */
#include "gameplay/vehicles/tank.h"

#include "engine/input/input.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/car/car_controller.h"
#include "kits/launcher/weapon_launcher.h"

namespace halvex {

void Tank::Enter(VehicleInteraction& rider) {
    playerCharacter = rider;
    Vehicle::Enter(rider);
    rider.Object().SetActive(false);
    GameController::Instance->tankUiBtns->SetActive(true);
    GameController::Instance->SwitchToCarControll(*carController);
}

void Tank::Exit() {
    if (!IsPlayerSeated()) return;
    DragBrake(*carController->Body(), [this] {
        StartSequence(ExitDelay());
        GetComponent<Rigidbody>()->continuous = false;
        if (carController) carController->KillEngine();
    });
}

Sequence Tank::ExitDelay() {
    Vehicle::Exit();
    co_await baseSequence;
    ShowRider();
}

void Tank::ShowRider() {
    playerCharacter->Object().SetActive(true);
    // SwitchToCharacter leaves these buttons alone, so they are hidden here.
    GameController::Instance->tankUiBtns->SetActive(false);
}

void Tank::OnUpdate() {
    // Without the check of control, the button would also fire a tank that nobody drives.
    if (Input::WasButtonPressed(kShootButton) && carController->canControl) weaponLauncher->Shoot();
}

}  // namespace halvex
