/*
 * Drives the boat in each physics step: a sideways force at the motor steers, a push towards a
 * target velocity propels, and the velocity is then swung towards the heading.
 */
#include "gameplay/boats/water_boat.h"

#include "engine/input/input.h"
#include "kits/water/water_physics.h"

namespace halvex {
namespace {

constexpr float kMotorSwivel = 30;  ///< Degrees at full stick.

}  // namespace

void WaterBoat::OnCreate() {
    Body = GetComponent<Rigidbody>();
    WakeEffect = Object().GetComponentInChildren<ParticleEffect>();
    StartRotation = Motor->LocalRotation();
}

void WaterBoat::OnPhysicsStep() {
    const float steer = Input::TouchAxis("Horizontal");
    // At full stick the default 500 gives 5 N, against the side steered to.
    Body->AddForceAtPosition(Object().Right() * -steer * SteerPower / 100.0f, Motor->Position());

    if (const float drive = Input::TouchAxis("Vertical"); drive != 0) {
        const Vec3 ahead = Flat(Object().Forward()) * MaxSpeed;
        WaterPhysics::ApplyForceToReachVelocity(*Body, drive > 0 ? ahead : -ahead, Power);
    }

    // Built from the starting rotation each time, so the swivel does not add up over the steps.
    Motor->SetRotation(Object().Rotation() * StartRotation * Yaw(-kMotorSwivel * steer));
    if (WakeEffect) WakeEffect->SetPlaying(Input::IsHeld(Key::W) || Input::IsHeld(Key::S));
    AlignWithHeading();
}

// Only a drift to port is turned into headway.
void WaterBoat::AlignWithHeading() {
    const Vec3 forward = Object().Forward();
    const Vec3 velocity = Body->Velocity();
    // Only turns the velocity and keeps its length: at a Drag of 0.1, a drift of 20 degrees loses
    // 2 in a step.
    if (glm::cross(forward, velocity).y < 0) Body->SetVelocity(Yaw(Drag * SignedAngle(velocity, forward)) * velocity);
}

}  // namespace halvex
