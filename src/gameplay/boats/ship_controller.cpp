/*
 * Each frame moves the rudder and throttle by the stick, then applies a force at the rudder and a
 * thrust.
 */
#include "gameplay/boats/ship_controller.h"

#include "engine/input/input.h"

namespace halvex {

void ShipController::OnUpdate() {
    speed = SquaredLength(rigidbody->Velocity());
    rudder = Clamp(rudder + Input::Axis("Horizontal") * rudderDelta * Time::Delta(), -maxRudder, maxRudder);
    // With no roll and no rudder, the half turn brings -kUp round to kUp.
    const Vec3 direction = AngleAxis(Object().EulerAngles().z + rudder + 180, kForward) * -kUp;
    if (const float drive = Input::Axis("Vertical"); drive != 0) throttle += drive > 0 ? throttleStep : -throttleStep;

    // The speed is squared, so a ship at rest gets no force here.
    rigidbody->AddForceAtPosition(direction * speed * speedRate, oRudder->Position());
    rigidbody->AddForce(Object().Up() * throttle * throttleRate);
}

}  // namespace halvex
