/*
 * Advances Bullet's world by one physics step and reports the collisions that began in it. Step
 * first brings the free bodies up to date, then puts the solids near them into the world, so that
 * joints, wheels and forces are in place before Bullet solves. Afterwards it reads the impacts
 * from the contact manifolds and lets the bodies write back their results. The obstacles outlive a
 * step until they are stale or idle for too long, and so does the sorted list of touching couples,
 * which keeps a lasting contact from being reported again.
 */
#include "engine/physics/simulation/dynamics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamic_body.h"

namespace halvex::simulation {
namespace {

constexpr int kObstaclePatience = 25;  ///< Steps for which one stays after the last free body has left.

btDefaultCollisionConstructionInfo ModestPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

// Stands in for Bullet's own filter. Two obstacles never pair, since the solver could move
// neither. Only the group of a is held against the mask of b, so the layer masks must agree in
// both directions.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isObstacle = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isObstacle(a) && isObstacle(b));
    }
};

/// Bullet would work out the velocities of kinematic bodies from their poses, and so take a teleport for a blow.
struct DrivenWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
};

/// The point at which the two have really met, if there is one; a manifold also holds near misses.
const btManifoldPoint* FirmestPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* firmest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The solver can stop an approach before the surfaces overlap: a point 0.01 apart that
        // took an impulse counts, one 0.01 apart without any does not.
        const bool met = point.getDistance() <= 0 || point.getAppliedImpulse() > 0;
        if (met && (!firmest || point.getDistance() < firmest->getDistance())) firmest = &point;
    }
    return firmest;
}

// The linear limits keep Bullet's default of zero, which holds the two pivots together. Both
// frames are unrotated, so zero angles mean that the bodies are turned alike, not that they are as
// they were when joined.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& limb, btRigidBody& trunk) {
    const btVector3 pivot = ToBullet(joint.Object().ToWorld(joint.anchor));
    const btTransform inLimb(btQuaternion::getIdentity(), limb.getWorldTransform().invXform(pivot));
    const btTransform inTrunk(btQuaternion::getIdentity(), trunk.getWorldTransform().invXform(pivot));
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(trunk, limb, inTrunk, inLimb, RO_XYZ);
    // Bullet measures the turn of the first body as seen from the second.
    constraint->setAngularLowerLimit(ToBullet(Vec3{joint.pitch.high, joint.yaw.high, joint.roll.high} * -kDegToRad));
    // Negation swaps the ends of a range: a pitch from -20 to 45 degrees becomes -45 to 20.
    constraint->setAngularUpperLimit(ToBullet(Vec3{joint.pitch.low, joint.yaw.low, joint.roll.low} * -kDegToRad));
    return constraint;
}

}  // namespace

struct Dynamics::World {
    World() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        bullet.setGravity({0, 0, 0});
        // Only active objects get new bounding boxes in a step, which spares the sleeping ones.
        bullet.setForceUpdateAllAabbs(false);
    }

    btDefaultCollisionConfiguration configuration{ModestPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Keeps pointers to the parts above, so it must be built after them and destroyed before them.
    DrivenWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {}

Dynamics::~Dynamics() {
    // Left to the destruction of members, links would go before obstacles, and Remove walks the
    // links to take a body out.
    obstacles.clear();
}

void Dynamics::Step(std::vector<Impact>& impacts) {
    PrepareBodies();
    GatherObstacles();
    for (Link& link : links) Connect(link);
    for (Wheels* wheels : vehicles) {
        const Ref<Rigidbody> body = wheels->GetComponent<Rigidbody>();
        DynamicBody* dynamic = body ? BodySet::DynamicOf(*body) : nullptr;
        if (dynamic && dynamic->IsAwake()) wheels->Roll(*dynamic);
    }
    for (DynamicBody* body : bodies) body->Accelerate();

    // With zero substeps Bullet advances by exactly this time at once, and neither saves up a
    // remainder nor interpolates.
    world->bullet.stepSimulation(Clock::kPhysicsStep, 0);

    FindImpacts(impacts);
    for (DynamicBody* body : bodies) body->WriteBack();
}

void Dynamics::PrepareBodies() {
    bodies.clear();
    for (const auto& motion : BodySet::Get().Motions()) {
        if (!motion->IsFree()) continue;
        if (!motion->dynamic) motion->dynamic = std::make_unique<DynamicBody>(*motion);
        // Must precede GatherObstacles, which searches by the body's reach and layers.
        motion->dynamic->TakeChanges();
        bodies.push_back(motion->dynamic.get());
    }
}

void Dynamics::GatherObstacles() {
    std::erase_if(obstacles, [](const auto& entry) {
        // A stale one goes at once, whatever its count, so that the search below cannot find it
        // again under its serial.
        return !entry.second->IsCurrent() || ++entry.second->idleSteps > kObstaclePatience;
    });
    ColliderSet& colliders = ColliderSet::Get();
    for (const DynamicBody* body : bodies) {
        colliders.Search(body->Reach(), body->LayersMet(), [&](int id) {
            if (!Obstacle::IsOne(colliders[id])) return;
            // The search may visit an id repeatedly; a new serial gives a null entry, which is
            // filled once.
            std::unique_ptr<Obstacle>& obstacle = obstacles[colliders[id].serial];
            if (!obstacle) obstacle = std::make_unique<Obstacle>(id);
            obstacle->idleSteps = 0;
        });
    }
    for (const auto& entry : obstacles) entry.second->Follow();
}

void Dynamics::FindImpacts(std::vector<Impact>& impacts) {
    const std::vector<Couple> before = std::exchange(touching, {});
    for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const Participant& first = Participant::Of(*manifold.getBody0());
        const Participant& second = Participant::Of(*manifold.getBody1());
        const Couple couple = std::minmax(first.serial, second.serial);
        // A known couple lasts while its manifold holds any point, even a near miss, but a new one
        // needs a firm point. This keeps a jittering contact from counting as a series of impacts.
        if (std::ranges::binary_search(before, couple)) {
            touching.push_back(couple);
        } else if (const btManifoldPoint* met = FirmestPoint(manifold)) {
            // Two bodies can share several manifolds, yet make one impact. The list is not sorted
            // until the end, hence the linear search.
            if (std::ranges::find(touching, couple) != touching.end()) continue;
            touching.push_back(couple);
            const Vec3 point = FromBullet(met->getPositionWorldOnB());
            // Bullet's normal points from the second to the first and its distance is negative in
            // overlap: -0.02 gives a depth of 0.02. The solver has already changed the velocities,
            // so the remembered ones are used.
            impacts.push_back({first.ProxyAt(point), second.ProxyAt(point),
                               Touch{point, FromBullet(met->m_normalWorldOnB), -met->getDistance()},
                               second.VelocityBeforeSolving(point) - first.VelocityBeforeSolving(point)});
        }
    }
    std::ranges::sort(touching);
}

void Dynamics::Add(Joint& joint) {
    links.push_back({&joint, nullptr});
}

void Dynamics::Remove(Joint& joint) {
    const auto link = std::ranges::find(links, &joint, &Link::joint);
    Disconnect(*link);
    links.erase(link);
}

// Tried at every step, so a joint waits until both its bodies are free, and is made anew after
// Remove has cut it.
void Dynamics::Connect(Link& link) {
    if (link.constraint) return;
    const Ref<Rigidbody> own = link.joint->GetComponent<Rigidbody>();
    const Ref<Rigidbody> other = link.joint->connectedBody;
    DynamicBody* limb = own ? BodySet::DynamicOf(*own) : nullptr;
    DynamicBody* trunk = other ? BodySet::DynamicOf(*other) : nullptr;
    if (!limb || !trunk || limb == trunk) return;
    link.constraint = MakeConstraint(*link.joint, limb->bullet, trunk->bullet);
    world->bullet.addConstraint(link.constraint.get(), true);
}

void Dynamics::Disconnect(Link& link) {
    if (link.constraint) world->bullet.removeConstraint(link.constraint.get());
    link.constraint.reset();
}

void Dynamics::Admit(btRigidBody& body, LayerMask layers, LayerMask layersMet) {
    world->bullet.addRigidBody(&body, static_cast<int>(layers.bits), static_cast<int>(layersMet.bits));
}

void Dynamics::Withdraw(btRigidBody& body) {
    if (!body.isInWorld()) return;
    // Must come before the removal, which discards the manifolds that tell who rests on the body.
    WakeThoseOn(body);
    world->bullet.removeRigidBody(&body);
}

void Dynamics::Remove(btRigidBody& body) {
    // A constraint refers to both its bodies, so it must go before either does. The link itself
    // stays.
    for (Link& link : links) {
        const btTypedConstraint* constraint = link.constraint.get();
        if (constraint && (&constraint->getRigidBodyA() == &body || &constraint->getRigidBodyB() == &body))
            Disconnect(link);
    }
    Withdraw(body);
}

void Dynamics::WakeThoseOn(const btRigidBody& body) {
    for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        // Bullet ignores this call for static and kinematic objects.
        if (manifold.getBody0() == &body) manifold.getBody1()->activate();
        if (manifold.getBody1() == &body) manifold.getBody0()->activate();
    }
}

}  // namespace halvex::simulation
