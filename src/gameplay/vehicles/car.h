#pragma once

#include "gameplay/vehicles/vehicle.h"

namespace halvex {

class CarController;

/// Its engine starts while the player gets in, and it brakes to a stop before the player gets out.
class Car : public Vehicle {
public:
    Ref<CarController> carController;

    void Enter(VehicleInteraction& rider) override;
    void Exit() override;

private:
    void OnEntryAbandoned() override;
    Sequence EnterDelay(Ref<VehicleInteraction> rider);
};

/// Marks an object, and does nothing.
class CarInteraction : public Component {};

}  // namespace halvex
