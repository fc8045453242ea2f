#include "engine/physics/simulation/dynamic_body.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamics.h"

namespace halvex::simulation {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
constexpr float kLeastMass = 0.001f;
constexpr float kSkin = 0.02f;            ///< Metres that a centre of mass keeps from a mesh.
constexpr float kDeepestSinking = 0.05f;  ///< Metres that soles may go into a mesh before they are put back on it.
constexpr float kRestingSpeed = 0.08f;
constexpr float kRestingSpin = 0.15f;

btVector3 TurningFreedom(Locks locks) {
    return ToBullet(locks == Locks::None ? kOne : locks == Locks::Tilt ? kUp : kZero);
}

/// Caps a vector whose length may be too large to compute.
Vec3 Capped(const Vec3& v, float limit) {
    return IsFinite(v) ? ClampLength(glm::clamp(v, -1e6f, 1e6f), limit) : kZero;
}

}  // namespace

Participant::Participant() : serial(Dynamics::Get().NextSerial()) {
    bullet.setUserPointer(this);
}

void Participant::RememberVelocity() {
    velocity = FromBullet(bullet.getLinearVelocity());
    spin = FromBullet(bullet.getAngularVelocity());
    centre = FromBullet(bullet.getCenterOfMassPosition());
}

DynamicBody::DynamicBody(Motion& motion) : motion(motion) {
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    motion.reshaped = true;
}

DynamicBody::~DynamicBody() {
    Dynamics::Get().Remove(bullet);
}

int DynamicBody::ProxyAt(const Vec3& point) const {
    const auto distance = [&](const Solid& solid) {
        return Distance(ColliderSet::Get()[solid.proxy].volume.ClosestPoint(point), point);
    };
    return std::ranges::min_element(solids, {}, distance)->proxy;
}

Bounds DynamicBody::Reach() const {
    Bounds bounds{motion.pose.position, motion.pose.position};
    for (const Solid& solid : solids) bounds.Include(ColliderSet::Get()[solid.proxy].box);
    return Swept(bounds, 0.3f, FromBullet(bullet.getLinearVelocity()) * (2 * kStep));
}

btTransform DynamicBody::PlaceOf(const Solid& solid) const {
    const Pose& own = ColliderSet::Get()[solid.proxy].volume.pose;
    const Quat back = Inverse(motion.pose.rotation);
    return ToBullet(Pose{back * (own.position - motion.pose.position) - centreOfMass, back * own.rotation});
}

void DynamicBody::Rebuild() {
    Rigidbody& body = motion.body;
    ColliderSet& colliders = ColliderSet::Get();
    Dynamics::Get().Withdraw(bullet);
    mass = body.mass;
    centreOfMass = body.centreOfMass;
    gyration = body.leastGyration;
    locks = body.locks;

    compound = std::make_unique<btCompoundShape>(false);
    solids.clear();
    LayerMask layers;
    layersMet = {};
    for (const Ref<Collider>& collider : body.Object().GetComponentsInChildren<Collider>()) {
        const int id = ColliderSet::IdOf(*collider);
        if (id < 0 || colliders[id].body != &body || colliders[id].trigger) continue;
        if (solids.empty()) bullet.setFriction(collider->friction);
        solids.push_back({id, colliders[id].Shape()});
        compound->addChildShape(PlaceOf(solids.back()), solids.back().shape.get());
        layers = layers | LayerMask{colliders[id].layer};
        layersMet = layersMet | colliders.layersMet[colliders[id].layer];
    }

    const float kilograms = std::max(mass, kLeastMass);
    // Bullet fills only x, y and z, and the widening below compares all four lanes.
    btVector3 inertia(0, 0, 0);
    compound->calculateLocalInertia(kilograms, inertia);
    inertia.setMax(ToBullet(kOne * kilograms * gyration * gyration));
    btVector3 low;
    btVector3 high;
    compound->getAabb(btTransform::getIdentity(), low, high);
    // The sphere that is swept ahead lies round the centre of mass, and must not stick out.
    thickness = std::max(std::min({-low.x(), -low.y(), -low.z(), high.x(), high.y(), high.z()}), kSkin);
    bulk = FromBullet((low + high) / 2);

    bullet.setCollisionShape(compound.get());
    bullet.setMassProps(kilograms, inertia);
    bullet.setAngularFactor(TurningFreedom(locks));
    bullet.setCenterOfMassTransform(ToBullet(Pose{body.WorldCentreOfMass(), motion.pose.rotation}));
    Dynamics::Get().Admit(bullet, layers, layersMet);
}

// A turret turns its collider without the body's being built again.
void DynamicBody::FollowSolids() {
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (&ColliderSet::Get()[solids[i].proxy].collider->Object() == &motion.body.Object()) continue;
        const btTransform place = PlaceOf(solids[i]);
        const btTransform& held = compound->getChildTransform(i);
        const bool shifted = place.getOrigin().distance2(held.getOrigin()) > 1e-5f;
        if (shifted || std::abs(place.getRotation().dot(held.getRotation())) < 0.99999f) {
            compound->updateChildTransform(i, place);
            motion.woken = true;
        }
    }
}

void DynamicBody::TakeChanges() {
    const Rigidbody& body = motion.body;
    const bool teleported = std::exchange(motion.teleported, false);
    if (std::exchange(motion.reshaped, false) || mass != body.mass || centreOfMass != body.centreOfMass ||
        gyration != body.leastGyration || locks != body.locks) {
        Rebuild();
        motion.woken = true;
    } else {
        FollowSolids();
        if (teleported) bullet.setCenterOfMassTransform(ToBullet(Pose{body.WorldCentreOfMass(), motion.pose.rotation}));
    }
    if (std::exchange(motion.woken, false) || teleported) bullet.activate();

    bullet.setLinearVelocity(ToBullet(body.velocity));
    bullet.setAngularVelocity(ToBullet(body.angularVelocity));
}

void DynamicBody::Accelerate() {
    const Rigidbody& body = motion.body;
    if (IsAwake()) {
        const Vec3 acceleration =
            std::exchange(motion.acceleration, kZero) + (body.useGravity ? Physics::kGravity : kZero);
        const Vec3 pushed = FromBullet(bullet.getLinearVelocity()) + acceleration * kStep;
        bullet.setLinearVelocity(ToBullet(Capped(pushed / (1 + body.drag * kStep), Rigidbody::kMaxSpeed)));

        bullet.applyTorqueImpulse(ToBullet(std::exchange(motion.angularImpulse, kZero)));
        const Vec3 turned =
            FromBullet(bullet.getAngularVelocity()) + std::exchange(motion.angularAcceleration, kZero) * kStep;
        const Vec3 allowed = turned * FromBullet(TurningFreedom(locks)) / (1 + body.angularDrag * kStep);
        bullet.setAngularVelocity(ToBullet(Capped(allowed, Rigidbody::kMaxAngularSpeed)));
    }
    RememberVelocity();
}

// Bullet's own sweep passes over compound shapes. The body keeps its velocity, for the next step's contact to take.
// The centre of any body is stopped at a mesh, which has no inside to be pushed out of once a limb is squeezed through.
void DynamicBody::StopShortOfTunnelling() {
    const Vec3 from = motion.pose.position + motion.pose.rotation * centreOfMass;
    const Vec3 move = FromBullet(bullet.getCenterOfMassPosition()) - from;
    const auto stopAt = [&](float distance) {
        bullet.getWorldTransform().setOrigin(ToBullet(from + Normalized(move) * distance));
    };
    const QueryFilter filter{.layers = layersMet, .ignore = &motion.body.Object()};

    if (motion.body.continuous && Length(move) > thickness) {
        const std::optional<RayHit> hit = Physics::SphereCast(from, thickness * 0.8f, move, Length(move), filter);
        if (hit && hit->distance > 0 && Obstacle::IsOne(ColliderSet::Get()[ColliderSet::IdOf(*hit->collider)])) {
            return stopAt(hit->distance);
        }
    }
    if (thickness > kSkin) {
        const std::optional<RayHit> hit = Physics::Raycast(from, move, Length(move) + kSkin, filter);
        if (hit && std::holds_alternative<MeshShape>(hit->collider->shape)) stopAt(hit->distance - kSkin);
        return;
    }
    // A centre on the body's own surface, as a character's between its soles, is meant to touch the ground and may
    // sink into it as far as a contact does. Squeezed further, as under a car, it is put back on the side of the
    // surface where the rest of the body is, and keeps its move along it. The ray starts behind the centre, since from
    // the surface, or just under it, it would see nothing.
    const Vec3 way = Normalized(move);
    constexpr float kBehind = kDeepestSinking + kSkin;
    const std::optional<RayHit> hit = Physics::Raycast(from - way * kBehind, move, Length(move) + kBehind, filter);
    if (!hit || !std::holds_alternative<MeshShape>(hit->collider->shape)) return;
    const Vec3 middle = from + motion.pose.rotation * bulk;
    const Vec3 outward = glm::dot(hit->normal, middle - hit->point) < 0 ? -hit->normal : hit->normal;
    const float beyond = glm::dot(hit->point - (from + move), outward);
    if (beyond > kDeepestSinking) bullet.getWorldTransform().setOrigin(ToBullet(from + move + outward * beyond));
}

void DynamicBody::WriteBack() {
    Rigidbody& body = motion.body;
    body.velocity = Capped(FromBullet(bullet.getLinearVelocity()), Rigidbody::kMaxSpeed);
    body.angularVelocity = Capped(FromBullet(bullet.getAngularVelocity()), Rigidbody::kMaxAngularSpeed);
    // A sleeper is written only to undo the move of a body above it.
    if (!IsAwake() && IsSame(body.Object().WorldPose(), motion.pose)) return;
    StopShortOfTunnelling();
    const Pose solved = FromBullet(bullet.getWorldTransform());
    const Quat rotation = locks == Locks::Rotation ? motion.pose.rotation : solved.rotation;
    motion.MoveTo({solved.position - rotation * centreOfMass, rotation});
}

Obstacle::Obstacle(int proxy) : proxy(proxy) {
    const Proxy& source = ColliderSet::Get()[proxy];
    proxySerial = source.serial;
    shape = source.Shape();
    pose = source.volume.pose;
    bullet.setCollisionShape(shape.get());
    bullet.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setFriction(source.collider->friction);
    bullet.setCenterOfMassTransform(ToBullet(pose));
    Dynamics::Get().Admit(bullet, {source.layer}, ColliderSet::Get().layersMet[source.layer]);
}

Obstacle::~Obstacle() {
    Dynamics::Get().Remove(bullet);
}

bool Obstacle::IsOne(const Proxy& proxy) {
    return !proxy.trigger && !proxy.walker && (!proxy.body || proxy.body->IsKinematic());
}

bool Obstacle::IsCurrent() const {
    const Proxy& source = ColliderSet::Get()[proxy];
    return source.serial == proxySerial && source.IsPlaced() && source.shape == shape && IsOne(source);
}

void Obstacle::Follow() {
    const Proxy& source = ColliderSet::Get()[proxy];
    const bool moved = !IsSame(std::exchange(pose, source.volume.pose), source.volume.pose);
    if (moved) {
        bullet.setCenterOfMassTransform(ToBullet(pose));
        Dynamics::Get().WakeThoseOn(bullet);
    }
    bullet.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    bullet.setLinearVelocity(ToBullet(source.body ? source.body->VelocityAt(pose.position) : kZero));
    bullet.setAngularVelocity(ToBullet(source.body ? source.body->AngularVelocity() : kZero));
    RememberVelocity();
}

}  // namespace halvex::simulation
