#include "kits/driving/wheeled_vehicle.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace halvex {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
constexpr float kBodyFriction = 0.12f;  ///< It glances off walls rather than sticking to them.
constexpr float kCrawl = 0.8f;          ///< Metres a second, below which the brake becomes the other gear.

// Its build.
constexpr float kShortestWheelbase = 0.5f;  ///< Metres that the steering reckons with, however close the axles.
constexpr float kSingleTrackWidth = 0.1f;   ///< Metres between the outer hubs, below which it balances like a bike.
constexpr float kMassOverHubs = 0.1f;       ///< Metres from the hubs' middle up to the centre of mass...
constexpr float kHighestMass = 0.16f;       ///< ...which stays below this share of the wheelbase, lest it nose over.
constexpr float kLeastGyration = 1;         ///< Metres, so that a light vehicle does not rock on its springs.
constexpr float kAngularDrag = 0.4f;        ///< As the rigid body's.

// At rest, with nobody in control.
constexpr float kStillSpeed = 0.3f;  ///< Metres a second.
constexpr float kStillSpin = 0.1f;   ///< Radians a second.
constexpr float kParkedUp = 0.9f;    ///< Least height of its up axis, from 0 to 1, for it to count as on its wheels.

// Metres a second squared.
constexpr float kEngineBraking = 1.8f;
constexpr float kHandbraking = 7;

// Tyres and tracks.
constexpr float kTyreGrip = 2.4f;     ///< As the wheels' grip: newtons passed on for each newton carried.
constexpr float kDriftGrip = 0.7f;    ///< The same, while the handbrake has let the tail go.
constexpr float kTrackGrip = 0.9f;    ///< The same, for tracks.
constexpr float kWidestDrift = 0.4f;  ///< Radians between nose and path, beyond which the tail is caught.
constexpr float kDriftSpeed = 6;      ///< Metres a second, above which the handbrake lets the tail go.
constexpr float kDriftPush = 0.6f;    ///< Share of the engine's push that is left while the handbrake holds a drift.
constexpr float kDriftTurn = 1.2f;    ///< Share by which a full drift turns it faster than its wheels would.
constexpr float kDriftPull = 0.45f;   ///< Share of the sideways grip that a full drift loses.
constexpr float kDriftRefund = 0.6f;  ///< Share of the speed scrubbed off by a slide that power gives back.
constexpr float kSlipAngleSpeed = 3;  ///< Metres a second below which a slide has no angle worth catching.
constexpr float kSkidSlip = 4;        ///< Metres a second sideways, above which the tyres squeal.
constexpr float kSkidBrake = 0.7f;    ///< Brake input, from 0 to 1, above which the wheels lock and squeal at speed...
constexpr float kSkidBrakeSpeed = 8;  ///< ...which is more than these metres a second.

// Per second.
constexpr float kSteerRate = 4.5f;   ///< Of the steering, from -1 to 1, as it turns in.
constexpr float kCentringRate = 8;   ///< Of the steering, as it comes back.
constexpr float kDriftRate = 6;      ///< Of the drift, from 0 to 1, as the tail goes.
constexpr float kRegripRate = 1.6f;  ///< Of the drift, as the tyres find their grip again.
constexpr float kYawAid = 10;        ///< Of the difference between the turn asked for and the turn made, on tyres.
constexpr float kTrackYawAid = 25;   ///< The same, on tracks.
constexpr float kAirYawAid = 3;      ///< The same, in the air.
constexpr float kSlipAid = 5;        ///< Of the sideways speed, taken off by the tyres.
constexpr float kCatchRate = 5;      ///< Of a drift beyond the widest, steered back.

constexpr float kAirYawRate = 0.7f;       ///< Radians a second that full lock turns it in the air.
constexpr float kStrandedSeconds = 1.2f;  ///< Off its wheels and held up for this long, it hops.
constexpr float kStrandedSpeed = 1.5f;    ///< Metres a second, below which it counts as held up.
constexpr float kShuffleSpeed = 7;        ///< Metres a second at which a held-up vehicle swings round, as if moving.
constexpr float kHopSpeed = 4.5f;         ///< Metres a second upwards.
constexpr float kHopLunge = 3;            ///< Metres a second forwards or backwards, as the driver asks, with the hop.
constexpr float kOverturnedUp = 0.5f;     ///< Height of its up axis, from 0 to 1, below which it lies on its side.
constexpr float kGroundUp = 0.5f;         ///< Least height of the wheels' ground normal, from 0 to 1, to stand on.

// The nose's pitch in the air.
constexpr float kArcPerClimb = 0.025f;  ///< Radians that the nose follows for each metre a second of climb.
constexpr float kArcDown = -0.1f;       ///< Radians: the most that it follows a fall.
constexpr float kArcUp = 0.25f;         ///< Radians: the most that it follows a climb.
constexpr float kArcFromSpeed = 3;      ///< Metres a second from which it follows the arc at all...
constexpr float kArcFullSpeed = 12;     ///< ...and from which in full.

// What it strikes.
constexpr float kFirmShare = 0.25f;   ///< Share of its own mass from which a body does not give way.
constexpr float kWallNormal = 0.75f;  ///< Height of a blow's normal, from 0 to 1, below which it is from the side.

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

constexpr float kOpposedCosine = -0.95f;  ///< Below this, two directions are taken as opposite.

/// The axis and the radians of the shortest turn between two directions.
Vec3 TurnBetween(const Vec3& from, const Vec3& to, const Vec3& axisIfOpposed) {
    const Vec3 axis = glm::cross(from, to);
    const float cosine = glm::dot(from, to);
    return (cosine < kOpposedCosine ? axisIfOpposed : Normalized(axis)) * std::atan2(Length(axis), cosine);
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
    wheelbase = std::max(hubs.Size().z, kShortestWheelbase);
    middle = hubs.Centre().z;
    singleTrack = hubs.Size().x < kSingleTrackWidth;

    // Where every spring bears the same, and too low for the brakes to tip it over its nose.
    body->centreOfMass = sum / static_cast<float>(wheels.size());
    body->centreOfMass.y = std::min(body->centreOfMass.y + kMassOverHubs, kHighestMass * wheelbase);
    body->leastGyration = kLeastGyration;
    body->angularDrag = kAngularDrag;
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        if (collider->AttachedBody() == body) collider->friction = kBodyFriction;
    }
}

void WheeledVehicle::Drive(const DriverInput& input, bool driven) {
    speed = glm::dot(body->Velocity(), Object().Forward());
    WorkPedals(input, driven);

    // The aids would keep a parked vehicle awake, so one that cannot stand by itself is put on its stand instead.
    const bool still = Length(body->Velocity()) < kStillSpeed && Length(body->AngularVelocity()) < kStillSpin;
    const bool parked = !driven && still && Object().Up().y > kParkedUp && (IsGrounded() || body->IsSleeping());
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
        push *= input.steer != 0 ? kDriftPush : 0;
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
    const bool drifting = input.handbrake && speed > kDriftSpeed && handling.pivotRate == 0;
    drift = MoveTowards(drift, drifting ? 1 : 0, (drifting ? kDriftRate : kRegripRate) * kStep);

    const float yawRate = TurnWheels();
    const float slip = glm::dot(body->Velocity(), Object().Right());
    HoldCourse(yawRate, slip);
    skidding =
        IsGrounded() && (std::abs(slip) > kSkidSlip || (brakeInput > kSkidBrake && std::abs(speed) > kSkidBrakeSpeed));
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
    return pace * std::tan(angle) / wheelbase * (1 + kDriftTurn * drift);
}

// Turns the body as the driver asks and its path after it, so that it neither ploughs on nor spins.
void WheeledVehicle::HoldCourse(float yawRate, float slip) {
    const Vec3 up = Object().Up();
    const float turning = glm::dot(body->AngularVelocity(), up);
    if (!IsGrounded())
        return body->AddTorque(up * (steering * kAirYawRate - turning) * kAirYawAid, ForceMode::Acceleration);

    const float aid = handling.pivotRate > 0 ? kTrackYawAid : kYawAid;
    const float slipAngle = speed > kSlipAngleSpeed ? std::atan2(slip, speed) : 0;
    const float counterSteer = (slipAngle - Clamp(slipAngle, -kWidestDrift, kWidestDrift)) * kCatchRate;
    body->AddTorque(up * (yawRate + counterSteer - turning) * aid, ForceMode::Acceleration);

    // Under power, some of the speed that a slide scrubs off is given back.
    const float pull = Clamp(slip * kSlipAid, -handling.cornering, handling.cornering) * (1 - kDriftPull * drift);
    const float refund = std::abs(pull * slipAngle) * drift * std::max(throttle, 0.0f) * kDriftRefund;
    body->AddForce(Object().Forward() * refund - Object().Right() * pull, ForceMode::Acceleration);
}

void WheeledVehicle::OnCollisionEnter(const Collision& collision) {
    const bool firm =
        !collision.body || collision.body->IsKinematic() || collision.body->mass > body->mass * kFirmShare;
    if (firm && std::abs(collision.normal.y) < kWallNormal) steadying = kSteadySeconds;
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
    if (Normalized(ground).y < kGroundUp) {
        // In the air the nose follows the arc a little, and comes down nearly level.
        const float arc = Clamp(body->Velocity().y * kArcPerClimb, kArcDown, kArcUp) *
                          InverseLerp(kArcFromSpeed, kArcFullSpeed, speed);
        const Vec3 level = Normalized(kUp - Normalized(Flat(forward)) * arc);
        torque = kAirLevelling.Pull(TurnBetween(up, level, forward), spin - up * glm::dot(spin, up));
    }
    if (singleTrack || ground != kZero) {
        const Vec3 error = TurnBetween(up, singleTrack ? kUp : Normalized(ground), forward);
        const Vec3 pull = (singleTrack ? kBalance : kAntiRoll).Pull(error, spin);
        torque += forward * glm::dot(pull, forward);
    }
    if (Normalized(ground).y >= kGroundUp && chassis->GroundedCount() < std::ssize(wheels)) {
        const Vec3 right = Object().Right();
        torque += right * glm::dot(kAntiWheelie.Pull(TurnBetween(up, Normalized(ground), forward), spin), right);
    }
    body->AddTorque(torque, ForceMode::Acceleration);
}

// A hop gives the levelling room to work, and lets the driver off whatever the belly is caught on.
void WheeledVehicle::RecoverIfStranded(const DriverInput& input) {
    const bool overturned = Object().Up().y < kOverturnedUp;
    const bool beached = input.drive != 0 && chassis->GroundedCount() * 2 < std::ssize(wheels);
    stranded = (overturned || beached) && Length(body->Velocity()) < kStrandedSpeed ? stranded + kStep : 0;
    if (stranded < kStrandedSeconds) return;
    stranded = 0;
    body->AddForce(kUp * kHopSpeed + Flat(Object().Forward()) * input.drive * kHopLunge, ForceMode::VelocityChange);
}

}  // namespace halvex
