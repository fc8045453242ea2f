/*
 * Activation resets age, pose, scale and both velocities, so a piece can be used again and again;
 * updates then only count its age and shrink the child near the end.
 */
#include "kits/combat/shrapnel.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"

namespace halvex {

void Shrapnel::OnEnable() {
    age = 0;
    const Vec3 outwards = Yaw(Random().Range(0.0f, 360.0f)) * kForward;
    const Vec3 spin = Random().InsideUnitSphere();
    // Needs a parent, whose position is the origin of the burst.
    Object().SetPose({Object().Parent()->Position() + (outwards + kUp * 1.3f) * startRadius, LookRotation(spin)});
    Object().Child(0).SetLocalScale(kOne);

    Rigidbody& body = *GetComponent<Rigidbody>();
    body.SetVelocity((outwards * 0.6f + kUp) * (speed * Random().Range(0.5f, 1.0f)));
    body.SetAngularVelocity(spin * 12.0f);
}

void Shrapnel::OnUpdate() {
    constexpr float kShrinking = 0.4f;
    age += Time::Delta();
    // With a life of 3, shrinking starts at 2.6 seconds and is halfway at 2.8; the floor of 0.01
    // keeps the scale above zero afterwards.
    if (age > life - kShrinking) Object().Child(0).SetLocalScale(kOne * Clamp((life - age) / kShrinking, 0.01f, 1));
}

}  // namespace halvex
