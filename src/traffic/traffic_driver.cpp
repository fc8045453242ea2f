#include "traffic/traffic_driver.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "traffic/traffic_component.h"

namespace halvex {
namespace {

constexpr int kStepsPerThought = 6;
constexpr float kAcceleration = 3.5f;  ///< Metres a second, each second.
constexpr float kGentleBraking = 4.5f;
constexpr float kHardBraking = 12;
constexpr float kStartledBraking = 36;
constexpr float kStartledSeconds = 4;
constexpr float kPassingSpeed = 5;
constexpr float kSideways = 0.7f;  ///< Metres that it can move aside for each one ahead.
constexpr float kSkidFriction = 14;
constexpr float kFarthestSkid = 6;

/// The speed from which gentle braking comes down to `endSpeed` within that distance.
float ApproachSpeed(float distance, float endSpeed = 0) {
    return std::sqrt(endSpeed * endSpeed + 2 * kGentleBraking * std::max(distance, 0.0f));
}

}  // namespace

void TrafficDriver::OnCreate() {
    body = GetComponent<Rigidbody>();
    door = Object().GetComponentInChildren<VehicleTrigger>();
}

void TrafficDriver::Place(int laneIndex, float distanceAlong) {
    EnterLane(laneIndex);
    distance = distanceAlong;
    haste = Random().Range(0.85f, 1.1f);
    speed = LaneAt(lane).speedLimit / 2;
    stepsToThink = Random().Range(0, kStepsPerThought);
    standing = accosted = passing = spin = dazed = 0;
    offset = skid = kZero;
    obstacle = {};
    yaw = YawOf(PathAhead(1) - PathAhead(0));
    Object().SetPose({PathAhead(0), Yaw(yaw)});
    Object().SetActive(true);
}

void TrafficDriver::OnPhysicsStep() {
    if (--stepsToThink < 0) {
        stepsToThink = kStepsPerThought - 1;
        Think();
    }
    const float oldYaw = yaw;
    const float oldSpeed = speed;
    if (dazed > 0) {
        Slide(Time::Delta());
    } else {
        Drive(Time::Delta());
    }
    standing = speed < 0.2f ? standing + Time::Delta() : 0;
    body->MovePosition(PathAhead(0) + offset);
    body->MoveRotation(Yaw(yaw));
    Show(DeltaAngle(oldYaw, yaw), speed < oldSpeed || speed == 0);
}

float TrafficDriver::WantedSpeed() const {
    float wanted = passing > 0 ? kPassingSpeed : LaneAt(lane).speedLimit * haste;
    const bool mayGoOn = junction || LaneAt(lane).junction;
    wanted = std::min(wanted, ApproachSpeed(ToLaneEnd(), mayGoOn ? LaneAt(nextLane).speedLimit : 0));
    return obstacle ? std::min(wanted, ApproachSpeed(gap)) : wanted;
}

void TrafficDriver::Drive(float seconds) {
    // A player who steps up to the door stops the car for a while; nobody could catch it otherwise.
    accosted = door && door->IsOnOffer() ? accosted + seconds : 0;
    const bool startled = accosted > 0 && accosted < kStartledSeconds;
    const float wanted = startled ? 0 : WantedSpeed();
    const float braking = startled ? kStartledBraking : kHardBraking;
    speed = MoveTowards(speed, wanted, (wanted > speed ? kAcceleration : braking) * seconds);
    const float travel = speed * seconds;
    if (travel == 0) return;

    const Vec3 from = PathAhead(0) + offset;
    distance += travel;
    gap -= travel;
    passing = std::max(passing - travel, 0.0f);
    if (distance > LaneAt(lane).Length()) {
        distance -= LaneAt(lane).Length();
        if (LaneAt(lane).junction) LeaveJunction();
        EnterLane(nextLane);
    }

    const Vec3 ahead = Normalized(PathAhead(1) - PathAhead(0));
    offset = MoveTowards(offset, passing > 0 ? glm::cross(ahead, kUp) * kPassingOffset : kZero, travel * kSideways);
    // The nose follows the way that the car is really going, within about a metre.
    yaw += DeltaAngle(yaw, YawOf(PathAhead(0) + offset - from)) * Approach(1.3f, travel);
}

void TrafficDriver::Slide(float seconds) {
    offset = ClampLength(offset + skid * seconds, kFarthestSkid);
    skid = MoveTowards(skid, kZero, kSkidFriction * seconds);
    yaw += spin * seconds;
    spin *= 1 - Approach(3, seconds);
    dazed -= seconds;
}

// The solver has treated this car as a wall. The two bodies now share the blow as equals would, so that ramming traffic
// shoves it aside instead of stopping the player dead.
void TrafficDriver::OnCollisionEnter(const Collision& collision) {
    constexpr float kLightestRammer = 150;  // Kilograms.
    constexpr float kSlowestCrash = 2;      // Metres a second.
    const Vec3 normal = Normalized(Flat(collision.normal));
    const float closing = glm::dot(collision.relativeVelocity, normal);
    const Ref<Rigidbody> other = collision.body;
    if (!other || other->IsKinematic() || other->mass < kLightestRammer || closing < kSlowestCrash) return;

    const float share = other->mass / (other->mass + body->mass);
    const Vec3 kick = normal * closing * share;
    skid = Flat(body->Velocity()) + kick * 1.3f;
    spin = Clamp(glm::cross(collision.point - Object().Position(), kick).y * 18, -220, 220);
    other->SetVelocity(body->Velocity() + collision.relativeVelocity - normal * closing * (1 - share));
    speed = 0;
    dazed = 2.5f;
    Audio::PlayAt(horn, Object().Position());
}

void TrafficDriver::Show(float turned, bool braking) {
    if (brakeLights) brakeLights->SetActive(braking);
    if (engine) engine->pitch = 1 + speed * 0.08f;
    if (!wheels || speed == 0) return;

    const float travel = speed * Time::Delta();
    wheelAngle = std::fmod(wheelAngle + travel / wheelRadius * kRadToDeg, 360.0f);
    const Quat rolled = AngleAxis(wheelAngle, kRight);
    const Quat steered = Yaw(Clamp(turned / travel * length * 0.6f, -35, 35)) * rolled;
    for (int i = 0; i < wheels->ChildCount(); ++i) wheels->Child(i).SetLocalRotation(i < 2 ? steered : rolled);
}

}  // namespace halvex
