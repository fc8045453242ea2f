/*
 * Turns game code's requests into velocities at once, or into a Motion that holds them for the
 * next step. The Motion is made on demand by the BodySet and may be dropped again when there is
 * nothing left to do, so a null motion means a body at rest. Kinematic bodies take targets and
 * ignore forces; for the others, a request that changes something also wakes the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/simulation/dynamic_body.h"

namespace halvex {

using namespace simulation;

namespace {

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool CountsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

void Rigidbody::OnEnable() {
    WakeUp();
    RebindColliders();
}

void Rigidbody::OnDisable() {
    BodySet::Get().Forget(*this);
    velocity = angularVelocity = kZero;
    // When only the body is switched off, its colliders go on running and must be bound anew, to a
    // body further up or to none. If the whole object is inactive there is nothing to rebind.
    if (Object().IsActiveInHierarchy()) RebindColliders();
}

void Rigidbody::RebindColliders() {
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) collider->Refresh();
}

bool Rigidbody::Accepts(const Vec3& value, const char* what) const {
    if (!IsFinite(value)) Log::Error("{} was given a {} that is not finite.", Object().name, what);
    return IsFinite(value);
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    // Dropping the Motion also discards a pending target and gathered forces, which belong to the
    // old mode. WakeUp then makes a fresh one if the body is now moved by physics.
    BodySet::Get().Forget(*this);
    velocity = angularVelocity = kZero;
    WakeUp();
}

Vec3 Rigidbody::Position() const {
    return motion && motion->target ? motion->target->position : Object().Position();
}

Quat Rigidbody::Rotation() const {
    return motion && motion->target ? motion->target->rotation : Object().Rotation();
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (!kinematic || !IsRunning()) return Object().SetPosition(position);
    // Rotation() gives the pending target's rotation if there is one. So MoveRotation followed by
    // MovePosition, or the reverse, ends in one target with both parts.
    if (Accepts(position, "position")) BodySet::Get().MotionOf(*this).target = Pose{position, Rotation()};
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    // The transform refuses a rotation that is not finite.
    if (!kinematic || !IsRunning() || !IsFinite(rotation)) return Object().SetRotation(rotation);
    BodySet::Get().MotionOf(*this).target = Pose{Position(), rotation};
}

Vec3 Rigidbody::WorldCentreOfMass() const {
    return Object().Position() + Object().Rotation() * centreOfMass;
}

Vec3 Rigidbody::VelocityAt(const Vec3& point) const {
    // A kinematic velocity is measured at the object's origin, any other at the centre of mass, so
    // the lever starts there. Turning at (0, 2, 0), a point 3 along x gains (0, 0, -6).
    return velocity + glm::cross(angularVelocity, point - (kinematic ? Object().Position() : WorldCentreOfMass()));
}

void Rigidbody::SetVelocity(const Vec3& value) {
    // Setting the same velocity again returns early and so does not keep a resting body awake.
    if (!Accepts(value, "velocity") || kinematic || value == velocity) return;
    velocity = ClampLength(value, kMaxSpeed);
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (!Accepts(value, "velocity") || kinematic || value == angularVelocity) return;
    angularVelocity = ClampLength(value, kMaxAngularSpeed);
    WakeUp();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!Accepts(force, "force") || kinematic || !IsRunning() || force == kZero) return;
    // A force of 10 on a mass of 2 gives 5: added to the velocity at once for an impulse, or to
    // the acceleration that waits for the next step.
    const Vec3 change = CountsMass(mode) ? force / mass : force;
    if (IsInstant(mode)) return SetVelocity(velocity + change);
    // This must precede the next line, since it creates the Motion if there is none. The checks
    // above guarantee that it does not return early.
    WakeUp();
    motion->acceleration += change;
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!Accepts(torque, "torque") || kinematic || !IsRunning() || torque == kZero) return;
    WakeUp();
    switch (mode) {
        // A lasting torque is turned into its impulse over one step, so it can share a sum with
        // the instant kind.
        case ForceMode::Force: motion->angularImpulse += torque * Clock::kPhysicsStep; break;
        case ForceMode::Impulse: motion->angularImpulse += torque; break;
        case ForceMode::Acceleration: motion->angularAcceleration += torque; break;
        case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity + torque); break;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    if (!Accepts(force, "force") || !Accepts(point, "position")) return;
    AddForce(force, mode);
    // The turning part is always passed on as a true force or impulse. An acceleration of 3 on a
    // mass of 2 therefore counts as 6 here, and the mode is reduced to match.
    AddTorque(glm::cross(point - WorldCentreOfMass(), CountsMass(mode) ? force : force * mass),
              IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& origin, float radius, float lift, ForceMode mode) {
    const Vec3 away = WorldCentreOfMass() - origin;
    // At 4 metres from the origin with a radius of 10 the strength is 0.6. A radius of 0 or less
    // means no fading at all.
    const float strength = radius > 0 ? 1 - Clamp01(Length(away) / radius) : 1;
    // The lift tilts the direction only; the fading above uses the true distance.
    AddForce(Normalized(away + kUp * lift) * (force * strength), mode);
}

bool Rigidbody::IsSleeping() const {
    // A Motion that has no dynamic body yet counts as awake, as does one with a wake-up still
    // pending.
    return !motion || (motion->dynamic && !motion->woken && !motion->dynamic->IsAwake());
}

void Rigidbody::WakeUp() {
    if (IsRunning() && !kinematic) BodySet::Get().MotionOf(*this).woken = true;
}

}  // namespace halvex
