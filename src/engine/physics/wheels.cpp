/*
 * Drives a body on wheels through Bullet's ray-cast vehicle. An enabled component is listed with
 * `Dynamics`, and each `Roll` hands the drivers' inputs to a rig, lets Bullet push the body, and
 * copies the contacts back into the wheels. The rig points into one particular body, so it is
 * built at the first roll and again whenever it no longer fits.
 */
#include "engine/physics/wheels.h"

#include <algorithm>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/dynamic_body.h"
#include "engine/physics/simulation/dynamics.h"

namespace halvex {

using namespace simulation;

namespace {

constexpr float kSteepestGround = 0.5f;  ///< The cosine of the slope beyond which a wheel meets a wall.

/// Bullet's world holds only what is near a body's colliders, so the wheels ask the engine.
struct GroundFinder : btVehicleRaycaster {
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        // Up is measured against the ray, so the slope is relative to the vehicle and not to the
        // world. At a cosine of 0.5, ground tilted by more than 60 degrees counts as no ground.
        const Vec3 up = Normalized(FromBullet(from - to));
        const std::optional<RayHit> hit = Physics::Linecast(FromBullet(from), FromBullet(to), filter);
        if (!hit || glm::dot(hit->normal, up) < kSteepestGround) return nullptr;
        result.m_hitPointInWorld = ToBullet(hit->point);
        result.m_hitNormalInWorld = ToBullet(hit->normal);
        result.m_distFraction = hit->distance / from.distance(to);
        // Bullet only checks this for null, and treats whatever was hit as fixed.
        return this;
    }

    QueryFilter filter;
};

}  // namespace

class Wheels::Rig {
public:
    Rig(const Wheels& settings, DynamicBody& body)
        : vehicle({}, &body.bullet, &finder), bodySerial(body.serial), centreOfMass(body.CentreOfMass()) {
        const SceneObject& object = settings.Object();
        finder.filter = {.layers = LayerMask::FromBits(settings.ground.bits & Physics::LayersMetBy(object.layer).bits),
                         .ignore = &object};
        vehicle.setCoordinateSystem(0, 1, 2);

        const auto count = static_cast<float>(settings.wheels.size());
        btRaycastVehicle::btVehicleTuning tuning;
        // Each wheel takes an equal share: 160 over four wheels is 40 each.
        tuning.m_suspensionStiffness = settings.stiffness / count;
        tuning.m_suspensionCompression = settings.compressionDamping / count;
        tuning.m_suspensionDamping = settings.reboundDamping / count;
        tuning.m_maxSuspensionTravelCm = settings.travel * 100;
        tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
        // Gravity is negative, so the spring stands shorter than its travel: at -10, 0.4 - 10 /
        // 160 = 0.3375.
        standingLength = settings.travel + Physics::kGravity.y / settings.stiffness;
        for (const Wheel& wheel : settings.wheels) {
            // Bullet measures from the centre of mass. Mounted this far above the hub, a wheel
            // hangs exactly at its hub when the spring carries the body at rest.
            const Vec3 mount = wheel.hub + kUp * standingLength - centreOfMass;
            vehicle.addWheel(ToBullet(mount), {0, -1, 0}, {-1, 0, 0}, settings.travel, wheel.radius, tuning, false)
                .m_rollInfluence = settings.rollInfluence;
        }
    }

    // The equal count also keeps the indexing in `Roll` within range. Changes to springs, radii or
    // hubs are not noticed here and wait for the next rig.
    bool Fits(const DynamicBody& body, const std::vector<Wheel>& wheels) const {
        return body.serial == bodySerial && body.CentreOfMass() == centreOfMass &&
               std::ssize(wheels) == vehicle.getNumWheels();
    }

    void Roll(std::vector<Wheel>& wheels) {
        for (int i = 0; i < vehicle.getNumWheels(); ++i) {
            btWheelInfo& info = vehicle.getWheelInfo(i);
            info.m_steering = wheels[i].steer * kDegToRad;
            info.m_engineForce = wheels[i].drive;
            // Bullet takes braking as an impulse, so the force is multiplied by the step.
            info.m_brake = wheels[i].brake * Clock::kPhysicsStep;
            info.m_frictionSlip = wheels[i].grip;
        }
        vehicle.updateVehicle(Clock::kPhysicsStep);
        for (int i = 0; i < vehicle.getNumWheels(); ++i) {
            const btWheelInfo::RaycastInfo& found = vehicle.getWheelInfo(i).m_raycastInfo;
            wheels[i].grounded = found.m_isInContact;
            // Off the ground the spring is at full travel, which makes the lift slightly negative.
            wheels[i].lift = standingLength - found.m_suspensionLength;
            wheels[i].groundNormal = FromBullet(found.m_contactNormalWS);
        }
    }

private:
    // Declared before the vehicle, which keeps a pointer to it, so that it is destroyed after it.
    GroundFinder finder;
    btRaycastVehicle vehicle;
    std::uint64_t bodySerial;
    Vec3 centreOfMass;
    float standingLength = 0;  ///< Of a spring under the body's weight.
};

Wheels::Wheels() = default;

Wheels::~Wheels() = default;

int Wheels::GroundedCount() const {
    return static_cast<int>(std::ranges::count_if(wheels, &Wheel::grounded));
}

void Wheels::OnEnable() {
    Dynamics::Get().Add(*this);
}

void Wheels::OnDisable() {
    Dynamics::Get().Remove(*this);
    rig.reset();
}

void Wheels::Roll(DynamicBody& body) {
    // Must come before rolling, since an old rig still points at the body it was built for.
    if (!rig || !rig->Fits(body, wheels)) rig = std::make_unique<Rig>(*this, body);
    rig->Roll(wheels);
}

}  // namespace halvex
