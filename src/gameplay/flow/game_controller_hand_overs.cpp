/*
 * Moves the camera, the HUD, the input flag and the zombies' target from the player on foot to a
 * vehicle and back. Each switch to a vehicle hides the on-foot elements and points that vehicle's
 * camera at it. The camera's target also serves as the record of the vehicle last driven:
 * SwitchToCharacter, TakeControlFromVehicles and LaunchHelicopterWeapon reach the vehicle through
 * it.
 */
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "gameplay/zombies/zombie_manager.h"
#include "kits/car/car_scene_manager.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/launcher/weapon_launcher.h"
#include "kits/motorbike/motorbike_controller.h"

namespace halvex {

void GameController::SwitchToCarControll(CarController& vehicle) {
    // A player who died on the way in gets no vehicle. Returning first leaves cameras, HUDs and
    // the zombies' target as they were.
    if (playerDead) return;
    DisableCharacterElements();
    carHudCanvas->SetActive(true);
    carCamera->Object().SetActive(true);
    CarSceneManager::activePlayerVehicle = vehicle;
    carCamera->target = vehicle.Object();
    vehicle.canControl = true;
    vehicle.StartEngineInstantly();
    zombieManager->player = vehicle.Object();
}

void GameController::SwitchToBike(MotorbikeController& bike) {
    if (playerDead) return;
    DisableCharacterElements();
    // The pose is copied before the camera is switched on, so that it starts at the bike and not
    // where it was left.
    bikeCamera->Object().SetPose(bike.Object().WorldPose());
    bikeCamera->Object().SetActive(true);
    bikeUI->SetActive(true);
    bikeCamera->target = bike.Object();
    bike.activeControl = true;
    zombieManager->player = bikeCamera->Object();
}

void GameController::SwitchToHelicopter(HelicopterController& helicopter) {
    if (playerDead) return;
    DisableCharacterElements();
    heliCamera->Object().SetPose(helicopter.Object().WorldPose());
    heliCamera->target = helicopter.Object();
    heliCamera->Object().SetActive(true);
    HeliUI->SetActive(true);
    helicopter.canControl = true;
    zombieManager->player = heliCamera->Object();
}

void GameController::SwitchToCharacter() {
    // Only the car loses control here: Bike::Exit and Helicopter::ExitDelay clear their own flags.
    // The target is not reset after a ride, so a car left earlier may be told again.
    if (carCamera->target) carCamera->target->GetComponent<CarController>()->canControl = false;
    carCamera->Object().SetActive(false);
    carHudCanvas->SetActive(false);
    heliCamera->Object().SetActive(false);
    HeliUI->SetActive(false);
    characterCamera->SetActive(true);
    // The death notice has taken the place of the on-foot controls.
    characterHudCanvas->SetActive(!playerDead);
    bikeCamera->Object().SetActive(false);
    bikeUI->SetActive(false);
    zombieManager->player = vehicleInteraction->Object();
}

// The vehicle's camera stays, to watch it roll to a stop or glide down.
void GameController::TakeControlFromVehicles() {
    if (carCamera->target) carCamera->target->GetComponent<CarController>()->canControl = false;
    if (bikeCamera->target) bikeCamera->target->GetComponent<MotorbikeController>()->activeControl = false;
    if (heliCamera->target) heliCamera->target->GetComponent<HelicopterController>()->canControl = false;
    for (const Ref<SceneObject>& hud : {carHudCanvas, tankUiBtns, bikeUI, HeliUI}) hud->SetActive(false);
}

void GameController::DisableCharacterElements() {
    characterCamera->SetActive(false);
    characterHudCanvas->SetActive(false);
}

void GameController::LaunchHelicopterWeapon() {
    // Relies on SwitchToHelicopter having set the target.
    heliCamera->target->GetComponent<LauncherController>()->LaunchWeapon();
}

}  // namespace halvex
