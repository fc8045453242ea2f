#pragma once

#include "content/models/vehicles/car_model.h"
#include "content/models/vehicles/vehicle_fittings.h"
#include "engine/scene/template.h"

namespace halvex {

/// Named after its design.
Template CarTemplate(const CarModel& model, Stay stay);
/// "TrafficCar": kinematic, with a driver, and swapped for a drivable twin when the player takes it over.
Template TrafficTwinTemplate(const CarModel& model);
/// "ShowCar": only for looking at.
Template ShowCarTemplate(const CarModel& model);
Template BikeTemplate(Color paint, Stay stay);
Template HelicopterTemplate(Stay stay);
Template TankTemplate(Stay stay);

}  // namespace halvex
