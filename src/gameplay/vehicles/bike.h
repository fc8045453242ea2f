#pragma once

#include "gameplay/vehicles/vehicle.h"

namespace halvex {

class MotorbikeController;

/// The motorbike. It brakes to a stop before the player gets off.
class Bike : public Vehicle {
public:
    Ref<MotorbikeController> bikeDrive;

    void Enter(VehicleInteraction& rider) override;
    void Exit() override;

private:
    void OnCreate() override;
    Sequence EnterDelay(Ref<VehicleInteraction> rider);

    Ref<Rigidbody> rb;
};

}  // namespace halvex
