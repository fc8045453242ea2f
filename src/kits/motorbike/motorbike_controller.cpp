/*
 * Drives the bike in the physics step; the frame update then derives the lean and the handlebar
 * angle from the resulting motion.
 */
#include "kits/motorbike/motorbike_controller.h"

namespace halvex {
namespace {

constexpr float kLeanRate = 7;  ///< Per second.

}  // namespace

MotorbikeController::MotorbikeController() {
    handling = {
        .topSpeed = 44, .reverseSpeed = 4, .acceleration = 11, .braking = 16, .steeringLock = 30, .cornering = 19};
}

void MotorbikeController::OnCreate() {
    if (handlebar) handlebarRest = handlebar->LocalRotation();
}

void MotorbikeController::OnPhysicsStep() {
    Drive(activeControl ? DriverInput::Read() : DriverInput{}, activeControl);
}

void MotorbikeController::OnUpdate() {
    Show(activeControl);
    const Ref<Rigidbody> rigidbody = Body();
    if (rigidbody->IsSleeping()) return;

    // Speed times yaw rate is the sideways acceleration of the turn. At 9.5, half of `cornering`,
    // the bike leans 17 of its 34 degrees; off the ground it rights itself.
    const float sideways = IsGrounded() ? Speed() * rigidbody->AngularVelocity().y : 0;
    const float wanted = maxLean * Clamp(sideways / handling.cornering, -1, 1);
    lean = Lerp(lean, wanted, Approach(kLeanRate, Time::Delta()));
    if (frame) frame->SetLocalRotation(Euler(0, 0, -lean));
    if (handlebar) {
        // With a lock of 30, full steering turns the bar 24 degrees at 2 metres a second and 6 at
        // 15.
        const float lock = handling.steeringLock * Lerp(0.8f, 0.2f, InverseLerp(2, 15, std::abs(Speed())));
        handlebar->SetLocalRotation(handlebarRest * Yaw(Steering() * lock));
    }
}

MotorbikeCamera::MotorbikeCamera() {
    offset = {0, 0.9f, 4.2f};
    focusHeight = 1.5f;
    swingRate = 5;
    speedWidening = 15;
}

}  // namespace halvex
