/*
 * Each frame turns the stick into a speed from 0 to maxSpeed, then moves and turns the body.
 */
#include "gameplay/boats/my.h"

#include "engine/input/input.h"

namespace halvex {

void My::OnUpdate() {
    const float seconds = Time::Delta();
    const float drive = Input::Axis("Vertical");
    // With the default acceleration, pulling back brakes at 5 and a centred stick at 2.5.
    const float gain = drive > 0 ? 1 : drive < 0 ? -1 : -0.5f;
    currentSpeed = Clamp(currentSpeed + gain * acceleration * seconds, 0, maxSpeed);
    rb->MovePosition(rb->Position() + Object().Forward() * (currentSpeed * seconds));

    const float steer = Input::Axis("Horizontal");
    if (steer != 0) rb->MoveRotation(rb->Rotation() * Yaw(steer * turnSpeed * seconds));
}

}  // namespace halvex
