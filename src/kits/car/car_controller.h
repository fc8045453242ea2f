#pragma once

#include "kits/driving/wheeled_vehicle.h"

namespace halvex {

/// Drives a car, or with `Handling::pivotRate` a tank. It answers the player while `canControl` is set and the engine
/// runs.
class CarController final : public WheeledVehicle {
public:
    bool canControl = false;
    const AudioClip* starterClip = nullptr;

    /// Turns the starter; the engine runs a second later.
    void StartEngine();
    void StartEngineInstantly();
    void KillEngine();
    bool IsEngineRunning() const { return engineRunning; }

private:
    void OnPhysicsStep() override;
    void OnUpdate() override { Show(engineRunning); }

    bool engineRunning = false;
};

}  // namespace halvex
