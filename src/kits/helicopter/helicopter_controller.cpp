#include "kits/helicopter/helicopter_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_effect.h"

namespace halvex {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
constexpr float kSpoolSeconds = 0.7f;
constexpr float kSounding = 50;       ///< Metres down to which the ground is looked for.
constexpr float kCruiseAltitude = 3;  ///< Metres that it keeps by itself while it is flown along.
constexpr float kDownwashAltitude = 9;
constexpr float kGlideSpeed = 8;  ///< Metres a second downwards, without a pilot.
constexpr float kMostPull = 13;   ///< Metres a second squared, level.
constexpr float kBackwardShare = 0.4f;
constexpr float kNoseDown = 16;  ///< Degrees.
constexpr float kBank = 24;
constexpr float kRotorDegreesPerSecond = 1450;
constexpr float kEdgeTurnRate = 50;  ///< Degrees a second, at a side of the airspace.
constexpr float kReturnRate = 1.5f;  ///< Metres a second inwards for each metre beyond a side.

/// Metres a second; slower near the ground, for a soft landing.
float SafeSinkRate(float altitude) {
    return 0.9f + 1.1f * altitude;
}

}  // namespace

void HelicopterController::OnStart() {
    body = GetComponent<Rigidbody>();
    body->centreOfMass = {0, 0.6f, 0};
}

void HelicopterController::OnPhysicsStep() {
    engineForce = MoveTowards(engineForce, canControl ? 1 : 0, kStep / kSpoolSeconds);
    if (!canControl && body->IsSleeping()) return;
    MeasureAltitude();
    if (canControl && engineForce == 1) {
        Fly(DriverInput::Read());
    } else {
        Glide();
    }
}

void HelicopterController::MeasureAltitude() {
    const LayerMask solid = LayerMask::FromBits(ground.bits & Physics::LayersMetBy(Object().layer).bits);
    const std::optional<RayHit> below =
        Physics::Raycast(Object().Position() + kUp, -kUp, kSounding + 1, {.layers = solid, .ignore = &Object()});
    altitude = below ? std::max(below->distance - 1, 0.0f) : kSounding;
}

void HelicopterController::Fly(const DriverInput& input) {
    float rise = input.climb * climbSpeed;
    if (input.climb == 0 && input.drive != 0) rise = std::max(kCruiseAltitude - altitude, 0.0f) * 2;
    rise = std::min(std::max(rise, -SafeSinkRate(altitude)), ceiling - Object().Position().y);
    if (IsLanded() && rise <= 0) return Glide();

    // Close to the ground it keeps level, or its nose and tail would strike.
    const float freedom = InverseLerp(0.2f, kCruiseAltitude, altitude);
    const Vec3 velocity = body->Velocity();
    const Vec3 heading = Normalized(Flat(Object().Forward()));
    Vec3 wanted = heading * (input.drive * topSpeed * (input.drive < 0 ? kBackwardShare : 1) * freedom);
    const float edgeTurn = KeepInside(heading, wanted);
    // What it drifts across its course is damped; along a side that course is no longer its nose.
    const Vec3 course = Length(wanted) > 0.5f ? Normalized(wanted) : heading;
    const Vec3 sideways = Flat(velocity) - course * glm::dot(velocity, course);
    const Vec3 pull = ClampLength((wanted - Flat(velocity)) * 0.9f, kMostPull) - sideways * 1.8f;
    body->AddForce(pull + kUp * (rise - velocity.y) * 4.0f - Physics::kGravity, ForceMode::Acceleration);

    turning = MoveTowards(turning, input.steer, 4 * kStep);
    const float pace = glm::dot(velocity, heading) / topSpeed;
    const float pitch = kNoseDown * Clamp(glm::dot(pull, heading) / kMostPull + 0.7f * pace, -0.8f, 1);
    const float roll = -turning * kBank * Lerp(0.2f, 1.0f, Clamp01(pace));
    HoldAttitude(pitch * freedom, roll * freedom, turning * turnRate * Lerp(1.0f, 0.7f, Clamp01(pace)) + edgeTurn);
}

float HelicopterController::KeepInside(const Vec3& heading, Vec3& wanted) {
    const Vec3 at = Object().Position();
    const struct {
        Vec3 outward;
        float room;  ///< Metres to that side; negative beyond it.
    } sides[]{{-kRight, at.x - airspace.min.x},
              {kRight, airspace.max.x - at.x},
              {-kForward, at.z - airspace.min.z},
              {kForward, airspace.max.z - at.z}};
    nearEdge = false;
    float turn = 0;
    for (const auto& side : sides) {
        const float depth = 1 - side.room / edgeMargin;  // 0 where the margin begins, 1 at the side.
        if (depth <= 0) continue;
        nearEdge = true;
        if (side.room < 0) wanted -= side.outward * (-side.room * kReturnRate);
        const float pressing = glm::dot(wanted, side.outward);
        if (pressing <= 0) continue;
        wanted -= side.outward * (pressing * std::min(depth, 1.0f));

        // Flown at the side, the nose comes round to whichever way along it is nearer, so that it goes on flying.
        const float facing = glm::dot(heading, side.outward);
        if (facing <= 0) continue;
        const float across = glm::cross(heading, side.outward).y;
        turn += (across > 0 ? -1.0f : 1.0f) * kEdgeTurnRate * std::min(depth, 1.0f) * std::sqrt(facing);
    }
    return turn;
}

void HelicopterController::Glide() {
    turning = 0;
    const Vec3 velocity = body->Velocity();
    if (Length(velocity) < 0.2f && Object().Up().y > 0.8f) return;
    const float tooFast = -velocity.y - std::min(kGlideSpeed, SafeSinkRate(altitude));
    body->AddForce(kUp * std::max(tooFast, 0.0f) * 12.0f - Flat(velocity) * 1.2f, ForceMode::Acceleration);
    HoldAttitude(0, 0, 0);
}

void HelicopterController::HoldAttitude(float pitch, float roll, float yawRate) {
    const Vec3 up = Object().Up();
    const Vec3 wantedUp = Euler(pitch, YawOf(Object().Forward()), roll) * kUp;
    const Vec3 error = up.y < -0.9f ? Object().Forward() : glm::cross(up, wantedUp);
    const Vec3 wantedSpin = Normalized(error) * (Angle(up, wantedUp) * kDegToRad * 3.5f) + kUp * (yawRate * kDegToRad);
    body->AddTorque((wantedSpin - body->AngularVelocity()) * 9.0f, ForceMode::Acceleration);
}

void HelicopterController::OnUpdate() {
    const float seconds = Time::Delta();
    rotorSpeed = MoveTowards(rotorSpeed, engineForce, seconds / (engineForce > rotorSpeed ? kSpoolSeconds : 5));
    if (rotorSpeed > 0) {
        const float turn = rotorSpeed * kRotorDegreesPerSecond * seconds;
        if (mainRotor) mainRotor->SetLocalRotation(mainRotor->LocalRotation() * Yaw(turn));
        if (tailRotor) tailRotor->SetLocalRotation(tailRotor->LocalRotation() * AngleAxis(1.7f * turn, kRight));
    }
    if (rotorSound) {
        const Vec3 velocity = body->Velocity();
        rotorSound->volume = rotorSpeed;
        rotorSound->pitch =
            Lerp(0.35f, 1.0f, rotorSpeed) + 0.1f * (velocity.y / climbSpeed + Length(velocity) / topSpeed);
        if (rotorSpeed > 0 && !rotorSound->IsPlaying()) rotorSound->Play();
        if (rotorSpeed == 0 && rotorSound->IsPlaying()) rotorSound->Stop();
    }
    if (downwash) {
        const bool blowing = rotorSpeed > 0.6f && altitude < kDownwashAltitude;
        if (blowing) downwash->Object().SetPose({Object().Position() - kUp * altitude});
        downwash->SetPlaying(blowing);
    }
}

HelicopterCamera::HelicopterCamera() {
    offset = {0, 3.2f, 11};
    focusHeight = 3;
    swingRate = 4.5f;
    speedWidening = 8;
}

}  // namespace halvex
