/*
 * Lets the driver's input through only with control and a running engine, which the starter
 * switches on after a delay.
 */
#include "kits/car/car_controller.h"

#include "kits/car/car_scene_manager.h"

namespace halvex {
namespace {

constexpr float kStarterSeconds = 1;

}  // namespace

void CarController::StartEngine() {
    if (engineRunning) return;
    if (starterClip) Audio::PlayAt(starterClip, Object().Position());
    CallLater(kStarterSeconds, &CarController::StartEngineInstantly);
}

void CarController::StartEngineInstantly() {
    engineRunning = true;
}

void CarController::KillEngine() {
    // Without this, a start still pending would switch the engine on after the kill.
    CancelCalls(&CarController::StartEngineInstantly);
    engineRunning = false;
}

void CarController::OnPhysicsStep() {
    const bool driven = canControl && engineRunning;
    // A car that is not driven is still stepped, with empty input.
    Drive(driven ? DriverInput::Read(CarSceneManager::touchControl) : DriverInput{}, driven);
}

}  // namespace halvex
