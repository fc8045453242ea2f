#include "kits/driving/wheeled_vehicle.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace halvex {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
constexpr float kBodyFriction = 0.12f;  ///< It glances off walls rather than sticking to them.
constexpr float kCrawl = 0.8f;          ///< Metres a second, below which the brake becomes the other gear.

// Metres a second squared.
constexpr float kEngineBraking = 1.8f;
constexpr float kHandbraking = 7;

constexpr float kTyreGrip = 2.4f;
constexpr float kDriftGrip = 0.7f;
constexpr float kWidestDrift = 0.4f;  ///< Radians between nose and path, beyond which the tail is caught.
constexpr float kTrackGrip = 0.9f;

// Per second.
constexpr float kSteerRate = 4.5f;
constexpr float kCentringRate = 8;
constexpr float kYawAid = 10;
constexpr float kTrackYawAid = 25;
constexpr float kSlipAid = 5;
constexpr float kCatchRate = 5;

constexpr float kAirYawRate = 0.7f;  ///< Radians a second.
constexpr float kStrandedSeconds = 1.2f;
constexpr float kShuffleSpeed = 7;  ///< Metres a second.
constexpr float kHopSpeed = 4.5f;   ///< Metres a second.

// The most that a crash may do to it.
constexpr float kSteadySeconds = 0.15f;
constexpr float kCrashTumble = 0.8f;  ///< Radians a second, as is the next.
constexpr float kCrashSpin = 4;
constexpr float kCrashLeap = 2.5f;  ///< Metres a second.

/// Pulls an angle to zero.
struct Spring {
    float stiffness;
    float damping;

    Vec3 Pull(const Vec3& error, const Vec3& rate) const { return error * stiffness - rate * damping; }
};

constexpr Spring kAirLevelling{20, 7};
constexpr Spring kAntiRoll{15, 3};
constexpr Spring kAntiWheelie{60, 12};
constexpr Spring kBalance{220, 24};

/// The axis and the radians of the shortest turn between two directions.
Vec3 TurnBetween(const Vec3& from, const Vec3& to, const Vec3& axisIfOpposed) {
    const Vec3 axis = glm::cross(from, to);
    const float cosine = glm::dot(from, to);
    return (cosine < -0.95f ? axisIfOpposed : Normalized(axis)) * std::atan2(Length(axis), cosine);
}

}  // namespace

void WheeledVehicle::OnStart() {
    body = Body();
    chassis = Object().AddComponent<Wheels>();
    Bounds hubs;
    Vec3 sum = kZero;
    for (const WheelMount& mount : wheels) {
        chassis->wheels.push_back({.hub = mount.hub, .radius = mount.radius});
        hubs.Include(mount.hub);
        sum += mount.hub;
    }
    if (wheels.empty()) return;
    wheelbase = std::max(hubs.Size().z, 0.5f);
    middle = hubs.Centre().z;
    singleTrack = hubs.Size().x < 0.1f;

    // Where every spring bears the same, and too low for the brakes to tip it over its nose.
    body->centreOfMass = sum / static_cast<float>(wheels.size());
    body->centreOfMass.y = std::min(body->centreOfMass.y + 0.1f, 0.16f * wheelbase);
    body->leastGyration = 1;
    body->angularDrag = 0.4f;
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        if (collider->AttachedBody() == body) collider->friction = kBodyFriction;
    }
}

void WheeledVehicle::Drive(const DriverInput& input, bool driven) {
    speed = glm::dot(body->Velocity(), Object().Forward());
    WorkPedals(input, driven);

    // The aids would keep a parked vehicle awake, so one that cannot stand by itself is put on its stand instead.
    const bool still = Length(body->Velocity()) < 0.3f && Length(body->AngularVelocity()) < 0.1f;
    const bool parked = !driven && still && Object().Up().y > 0.9f && (IsGrounded() || body->IsSleeping());
    if (singleTrack) body->locks = parked ? Locks::Tilt : Locks::None;
    if (parked) {
        skidding = false;
        return;
    }

    body->WakeUp();
    Steer(input);
    RideOutCrash();
    StayUpright();
    RecoverIfStranded(input);
}

void WheeledVehicle::WorkPedals(const DriverInput& input, bool driven) {
    const bool opposed = input.drive * speed < 0 && std::abs(speed) > kCrawl;
    throttle = opposed ? 0 : input.drive;
    brakeInput = opposed ? std::abs(input.drive) : input.handbrake ? 1 : 0;

    const float share = speed / (throttle < 0 ? handling.reverseSpeed : handling.topSpeed);
    float push = throttle * handling.acceleration * std::max(1 - share * share, 0.0f);
    float brake = driven ? kEngineBraking : handling.braking;
    if (opposed) {
        brake = handling.braking * brakeInput;
    } else if (input.handbrake) {
        // With the pedal down it drifts on through a corner; in a straight line it stops.
        brake = kHandbraking;
        push *= input.steer != 0 ? 0.6f : 0;
    }

    // The wheels on the ground do the work of all.
    const float load = body->mass / static_cast<float>(std::max(chassis->GroundedCount(), 1));
    for (Wheel& wheel : chassis->wheels) {
        wheel.drive = push * load;
        wheel.brake = brake * load;
    }
}

void WheeledVehicle::Steer(const DriverInput& input) {
    const bool turningIn = input.steer * steering >= 0 && std::abs(input.steer) > std::abs(steering);
    steering = MoveTowards(steering, input.steer, (turningIn ? kSteerRate : kCentringRate) * kStep);
    const bool drifting = input.handbrake && speed > 6 && handling.pivotRate == 0;
    drift = MoveTowards(drift, drifting ? 1 : 0, (drifting ? 6 : 1.6f) * kStep);

    const float yawRate = TurnWheels();
    const float slip = glm::dot(body->Velocity(), Object().Right());
    HoldCourse(yawRate, slip);
    skidding = IsGrounded() && (std::abs(slip) > 4 || (brakeInput > 0.7f && std::abs(speed) > 8));
}

float WheeledVehicle::TurnWheels() {
    if (handling.pivotRate > 0) {
        for (Wheel& wheel : chassis->wheels) wheel.grip = kTrackGrip;
        return steering * handling.pivotRate * kDegToRad * (speed < -kCrawl ? -1.0f : 1.0f);
    }
    // Full lock asks for no more than the tyres can give at this speed.
    const float gripLock = std::atan2(wheelbase * handling.cornering, speed * speed);
    const float angle = steering * std::min(handling.steeringLock * kDegToRad, gripLock);
    for (Wheel& wheel : chassis->wheels) {
        const bool front = wheel.hub.z > middle;
        wheel.steer = front ? angle * kRadToDeg : 0;
        wheel.grip = Lerp(kTyreGrip, kDriftGrip, drift);
    }
    // Held up with the pedal down, it still swings round, and so works its way off a wall or from between two posts.
    const float pace = std::abs(speed) < kCrawl ? speed + throttle * kShuffleSpeed : speed;
    return pace * std::tan(angle) / wheelbase * (1 + 1.2f * drift);
}

// Turns the body as the driver asks and its path after it, so that it neither ploughs on nor spins.
void WheeledVehicle::HoldCourse(float yawRate, float slip) {
    const Vec3 up = Object().Up();
    const float turning = glm::dot(body->AngularVelocity(), up);
    if (!IsGrounded()) return body->AddTorque(up * (steering * kAirYawRate - turning) * 3.0f, ForceMode::Acceleration);

    const float aid = handling.pivotRate > 0 ? kTrackYawAid : kYawAid;
    const float slipAngle = speed > 3 ? std::atan2(slip, speed) : 0;
    const float counterSteer = (slipAngle - Clamp(slipAngle, -kWidestDrift, kWidestDrift)) * kCatchRate;
    body->AddTorque(up * (yawRate + counterSteer - turning) * aid, ForceMode::Acceleration);

    // Under power, some of the speed that a slide scrubs off is given back.
    const float pull = Clamp(slip * kSlipAid, -handling.cornering, handling.cornering) * (1 - 0.45f * drift);
    const float refund = std::abs(pull * slipAngle) * drift * std::max(throttle, 0.0f) * 0.6f;
    body->AddForce(Object().Forward() * refund - Object().Right() * pull, ForceMode::Acceleration);
}

void WheeledVehicle::OnCollisionEnter(const Collision& collision) {
    const bool firm = !collision.body || collision.body->IsKinematic() || collision.body->mass > body->mass / 4;
    if (firm && std::abs(collision.normal.y) < 0.75f) steadying = kSteadySeconds;
    ShowCrash(collision, firm);
}

// A blow above the low centre of mass would throw it end over end.
void WheeledVehicle::RideOutCrash() {
    if (steadying <= 0) return;
    steadying -= kStep;
    const Vec3 spin = body->AngularVelocity();
    const Vec3 velocity = body->Velocity();
    body->SetAngularVelocity(ClampLength(Flat(spin), kCrashTumble) + kUp * Clamp(spin.y, -kCrashSpin, kCrashSpin));
    body->SetVelocity({velocity.x, std::min(velocity.y, kCrashLeap), velocity.z});
}

void WheeledVehicle::StayUpright() {
    const Vec3 up = Object().Up();
    const Vec3 forward = Object().Forward();
    const Vec3 spin = body->AngularVelocity();
    Vec3 ground = kZero;
    for (const Wheel& wheel : chassis->wheels) ground += wheel.grounded ? wheel.groundNormal : kZero;

    Vec3 torque = kZero;
    if (Normalized(ground).y < 0.5f) {
        // In the air the nose follows the arc a little, and comes down nearly level.
        const float arc = Clamp(body->Velocity().y * 0.025f, -0.1f, 0.25f) * InverseLerp(3, 12, speed);
        const Vec3 level = Normalized(kUp - Normalized(Flat(forward)) * arc);
        torque = kAirLevelling.Pull(TurnBetween(up, level, forward), spin - up * glm::dot(spin, up));
    }
    if (singleTrack || ground != kZero) {
        const Vec3 error = TurnBetween(up, singleTrack ? kUp : Normalized(ground), forward);
        const Vec3 pull = (singleTrack ? kBalance : kAntiRoll).Pull(error, spin);
        torque += forward * glm::dot(pull, forward);
    }
    if (Normalized(ground).y >= 0.5f && chassis->GroundedCount() < std::ssize(wheels)) {
        const Vec3 right = Object().Right();
        torque += right * glm::dot(kAntiWheelie.Pull(TurnBetween(up, Normalized(ground), forward), spin), right);
    }
    body->AddTorque(torque, ForceMode::Acceleration);
}

// A hop gives the levelling room to work, and lets the driver off whatever the belly is caught on.
void WheeledVehicle::RecoverIfStranded(const DriverInput& input) {
    const bool overturned = Object().Up().y < 0.5f;
    const bool beached = input.drive != 0 && chassis->GroundedCount() * 2 < std::ssize(wheels);
    stranded = (overturned || beached) && Length(body->Velocity()) < 1.5f ? stranded + kStep : 0;
    if (stranded < kStrandedSeconds) return;
    stranded = 0;
    body->AddForce(kUp * kHopSpeed + Flat(Object().Forward()) * input.drive * 3.0f, ForceMode::VelocityChange);
}

}  // namespace halvex
