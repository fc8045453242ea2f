#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace halvex {

namespace simulation {
class BodySet;
class DynamicBody;
struct Motion;
}  // namespace simulation

enum class ForceMode {
    Force,           ///< Newtons, for the next step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< The same, whatever the mass.
};

/// What physics leaves alone. The transform can still be written.
enum class Locks : std::uint8_t {
    None,
    Tilt,      ///< Turns about the vertical only.
    Rotation,  ///< Never turns: a character that can jump and fall.
    /// Never turns, rises or falls: a walker, who is moved through its transform and only pushed aside by the solids
    /// that it meets. It needs no ground and costs very little. Set this before the body is enabled.
    HeightAndRotation,
};

/// Lets physics move its object, together with the colliders on and below it. Writing the transform teleports the body
/// and keeps its velocity. Angular velocities are in radians a second. A value that is not finite is refused with an
/// error.
class Rigidbody final : public Component {
public:
    static constexpr float kMaxSpeed = 120;        ///< Metres a second.
    static constexpr float kMaxAngularSpeed = 25;  ///< Radians a second.

    float mass = 1;             ///< Kilograms.
    float drag = 0;             ///< Each step divides the velocity by 1 + drag * dt.
    float angularDrag = 0.05f;  ///< The same for the angular velocity.
    Vec3 centreOfMass = kZero;  ///< Metres from the object's origin, along its axes.
    /// Metres. It resists turning at least as if its mass lay so far from the axis, or thin limbs would shake.
    float leastGyration = 0.14f;
    Locks locks = Locks::None;
    bool useGravity = true;
    bool continuous = false;  ///< Sweeps ahead, so that it cannot pass through thin things at speed.

    /// A kinematic body goes only where it is put, and pushes the others out of its way. Switching stops the body.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// The object's, or where a kinematic body has been asked to move.
    Vec3 Position() const;
    Quat Rotation() const;
    /// A kinematic body gets there in the next step, with the velocity that this takes; any other at once.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    Vec3 WorldCentreOfMass() const;

    /// Of a kinematic body: that of its last step's move. It cannot be set.
    Vec3 Velocity() const { return velocity; }
    Vec3 AngularVelocity() const { return angularVelocity; }
    Vec3 VelocityAt(const Vec3& point) const;
    void SetVelocity(const Vec3& value);
    void SetAngularVelocity(const Vec3& value);

    // In world space. They do nothing to a body that is kinematic or not running.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`, as if the blast were `lift` metres lower.
    void AddExplosionForce(float force, const Vec3& origin, float radius, float lift = 0,
                           ForceMode mode = ForceMode::Force);

    /// A body that has come to rest costs nothing until it is touched, pushed or moved.
    bool IsSleeping() const;
    void WakeUp();

private:
    friend class simulation::BodySet;
    friend class simulation::DynamicBody;

    void OnEnable() override;
    void OnDisable() override;
    void RebindColliders();
    bool Accepts(const Vec3& value, const char* what) const;

    bool kinematic = false;
    simulation::Motion* motion = nullptr;  ///< Only while physics has something to do for it.
    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;
};

}  // namespace halvex
