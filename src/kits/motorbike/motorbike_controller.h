#pragma once

#include "kits/driving/chase_camera.h"
#include "kits/driving/wheeled_vehicle.h"

namespace halvex {

/// Rides a motorbike on two `wheels`. The body itself stays upright, so it cannot fall over; what leans is `frame`.
class MotorbikeController final : public WheeledVehicle {
public:
    MotorbikeController();

    bool activeControl = false;  ///< The engine runs and the player rides.
    /// A child at the bike's origin that holds all that is seen, the wheel models and the rider's seat.
    Ref<SceneObject> frame;
    Ref<SceneObject> handlebar;  ///< Turned about its own y axis; may be empty.
    float maxLean = 34;          ///< Degrees.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    Quat handlebarRest = kUnturned;
    float lean = 0;  ///< Degrees; positive to the right.
};

class MotorbikeCamera final : public ChaseCamera {
public:
    MotorbikeCamera();
};

}  // namespace halvex
