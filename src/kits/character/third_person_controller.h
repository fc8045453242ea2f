#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace halvex {

class Animator;
class HealthController;
class Rigidbody;

/// Walks, runs and jumps a character, for a player or for an AI, and tells its animator. Its object has its origin
/// between the feet and carries a frictionless capsule, a body that cannot tilt, an animator and health.
class ThirdPersonController : public Component {
public:
    LayerMask groundLayers = kAllLayers;
    float acceleration = 40;     ///< Metres a second squared.
    float airAcceleration = 10;  ///< The same with no ground under the feet.
    float turnRate = 16;         ///< Per second: how fast the gap to the wanted heading closes.
    float jumpHeight = 1.3f;     ///< Metres.
    float gravityScale = 2;      ///< True gravity makes a jump look like one on the moon.
    float maxSlope = 50;         ///< Degrees; anything steeper is slid down.

    Event<> onJumped;
    Event<float> onLanded;  ///< With the speed of the fall, in metres a second.
    Event<> onDashed;
    Event<> onTeleported;

    /// The velocity to keep from now on.
    void Move(const Vec3& velocity) { wish = velocity; }
    /// The yaw to keep whichever way it moves; with none it faces where it goes.
    void Face(std::optional<float> yaw) { facing = yaw; }
    /// Takes over from both for a while: the step into a punch, the stagger from one.
    void Commit(float yaw, const Vec3& velocity, float seconds);
    /// Jumps as soon as it can, if that is within a moment.
    void RequestJump();
    /// Leaves the ground, or gets a lift in the air.
    void Jump();
    /// Puts it somewhere at rest, with its camera behind it.
    void Teleport(const Pose& pose);

    bool IsGrounded() const { return grounded; }
    bool IsDashing() const;
    /// Running, alive and not dashing.
    bool CanAct() const;
    float Heading() const { return YawOf(Object().Forward()); }
    /// The yaw that its orders ask for.
    float WantedHeading() const;
    /// Over the ground, which may itself be moving.
    Vec3 Velocity() const;

private:
    struct Commitment {
        float yaw = 0;
        Vec3 velocity = kZero;
        double end = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    /// The dash's root motion goes through the body, which walls stop.
    void OnRootMotion() override {}

    void FindGround();
    void Travel();
    void Turn();
    bool IsCommitted() const { return Time::Now() < commitment.end; }

    Ref<Rigidbody> body;
    Ref<Animator> animator;
    Ref<HealthController> health;

    Vec3 wish = kZero;
    std::optional<float> facing;
    Commitment commitment;

    bool grounded = true;
    bool dashing = false;
    Vec3 groundNormal = kUp;
    Vec3 carried = kZero;    ///< The level velocity of what it last stood on.
    float groundGap = 0;     ///< Metres from the soles down to the ground.
    float fallSpeed = 0;     ///< In the last step in the air.
    double lastFooting = 0;  ///< When it last stood on something; -1 after a jump.
    double jumpAsked = -1;
};

}  // namespace halvex
