#pragma once

#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/body_set.h"
#include "engine/physics/simulation/collider_set.h"

namespace halvex::simulation {

/// Something in Bullet's world, as the contacts need to know it.
class Participant {
public:
    Participant(const Participant&) = delete;
    Participant& operator=(const Participant&) = delete;
    virtual ~Participant() = default;

    static const Participant& Of(const btCollisionObject& object) {
        return *static_cast<const Participant*>(object.getUserPointer());
    }

    /// The proxy of its solid at that point.
    virtual int ProxyAt(const Vec3& point) const = 0;
    Vec3 VelocityBeforeSolving(const Vec3& point) const { return velocity + glm::cross(spin, point - centre); }

    const std::uint64_t serial;
    btRigidBody bullet{0, nullptr, nullptr};

protected:
    Participant();
    void RememberVelocity();

private:
    Vec3 velocity = kZero;
    Vec3 spin = kZero;
    Vec3 centre = kZero;
};

/// A free body in Bullet's world. Bullet's origin is the centre of mass.
class DynamicBody final : public Participant {
public:
    explicit DynamicBody(Motion& motion);
    ~DynamicBody() override;

    int ProxyAt(const Vec3& point) const override;
    const Vec3& CentreOfMass() const { return centreOfMass; }
    LayerMask LayersMet() const { return layersMet; }
    /// Everything that it can touch in this step.
    Bounds Reach() const;
    bool IsAwake() const { return bullet.isActive(); }

    /// Hands Bullet what game code has done since the last step.
    void TakeChanges();
    /// Gravity, forces and drag. Bullet's own damping follows another law, so it is given none of them.
    void Accelerate();
    void WriteBack();

private:
    struct Solid {
        int proxy;
        std::shared_ptr<btCollisionShape> shape;
    };

    void Rebuild();
    void FollowSolids();
    void StopShortOfTunnelling();
    btTransform PlaceOf(const Solid& solid) const;

    Motion& motion;
    std::vector<Solid> solids;
    std::unique_ptr<btCompoundShape> compound;
    LayerMask layersMet;
    float thickness = 0;  ///< Half its least extent.
    Vec3 bulk = kZero;    ///< The middle of its solids, from its centre of mass.

    // The settings that it was built with.
    float mass = 0;
    float gyration = 0;
    Vec3 centreOfMass = kZero;
    Locks locks = Locks::None;
};

/// Scenery, or a solid of a kinematic body, that is in Bullet's world because a free body is near it.
class Obstacle final : public Participant {
public:
    explicit Obstacle(int proxy);
    ~Obstacle() override;

    int ProxyAt(const Vec3&) const override { return proxy; }
    static bool IsOne(const Proxy& proxy);
    /// Whether its collider is still what it was made from.
    bool IsCurrent() const;
    void Follow();

    int idleSteps = 0;  ///< Since a free body was last near.

private:
    int proxy;
    std::uint64_t proxySerial;
    std::shared_ptr<btCollisionShape> shape;
    Pose pose;
};

}  // namespace halvex::simulation
