#pragma once

#include "gameplay/vehicles/vehicle.h"
#include "kits/car/car_controller.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/motorbike/motorbike_controller.h"

namespace halvex {

/// Whether the vehicle's kit, whichever that is, takes the player's input.
inline bool Obeys(const Vehicle& vehicle) {
    if (const auto car = vehicle.GetComponent<CarController>()) return car->canControl;
    if (const auto bike = vehicle.GetComponent<MotorbikeController>()) return bike->activeControl;
    return vehicle.GetComponent<HelicopterController>()->canControl;
}

}  // namespace halvex
