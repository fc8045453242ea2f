#pragma once

#include "gameplay/vehicles/vehicle.h"

namespace halvex {

class HelicopterController;

/// The player may leave it at any height: it flies on until the player has jumped clear.
class Helicopter : public Vehicle {
public:
    void Enter(VehicleInteraction& rider) override;
    void Exit() override;

private:
    void OnCreate() override;
    Sequence EnterDelay();
    Sequence ExitDelay();

    Ref<HelicopterController> flightController;
    Ref<VehicleInteraction> vehicleInteraction;  ///< The player being carried.
};

}  // namespace halvex
