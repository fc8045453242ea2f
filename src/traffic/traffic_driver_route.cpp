#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "traffic/junction.h"
#include "traffic/traffic_component.h"
#include "traffic/traffic_driver.h"

namespace halvex {
namespace {

constexpr float kHalfWidth = 1.05f;   ///< Metres to each side that must be clear.
constexpr float kQueueGap = 1.8f;     ///< Metres that it leaves to the car ahead.
constexpr float kObstacleGap = 3.6f;  ///< And to anything else: enough to pull out.
constexpr float kAskDistance = 18;    ///< Metres before a junction at which it asks to be let in.
constexpr float kPassLength = 13;
constexpr float kSecondsBeforeHorn = 2;
constexpr float kSecondsBeforePassing = 6;

bool IsTraffic(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    return body && body->GetComponent<TrafficDriver>();
}

}  // namespace

const Lane& TrafficDriver::LaneAt(int index) const {
    return traffic->lanes[index];
}

Vec3 TrafficDriver::PathAhead(float metres) const {
    const Lane& current = LaneAt(lane);
    const float beyond = distance + metres - current.Length();
    return beyond > 0 ? LaneAt(nextLane).PointAt(beyond) : current.PointAt(distance + metres);
}

float TrafficDriver::ToLaneEnd() const {
    return LaneAt(lane).Length() - distance - length / 2;
}

void TrafficDriver::EnterLane(int index) {
    lane = index;
    nextLane = Random().Pick(LaneAt(lane).next);
}

void TrafficDriver::LeaveJunction() {
    if (junction) std::exchange(junction, {})->Leave(*this);
}

void TrafficDriver::Forget(std::span<const Ref<Collider>> colliders) {
    if (obstacle && std::find(colliders.begin(), colliders.end(), obstacle) != colliders.end()) obstacle = {};
}

void TrafficDriver::Think() {
    LookAhead();
    if (!LaneAt(lane).junction) AskForJunction();
    if (standing < kSecondsBeforeHorn || !obstacle || gap > 0.5f || IsTraffic(*obstacle)) return;

    if (Time::Reached(nextHorn)) {
        nextHorn = Time::Now() + Random().Range(4.0f, 9.0f);
        Audio::PlayAt(horn, Object().Position());
    }
    if (standing > kSecondsBeforePassing) PullRound();
}

// A ball is rolled along the path in a few straight pieces, so that it follows a bend and stays out of the other lane.
void TrafficDriver::LookAhead() {
    constexpr float kPiece = 5;
    const float reach = kObstacleGap + 1 + speed * 1.4f;
    const Vec3 left = glm::cross(Normalized(PathAhead(1) - PathAhead(0)), kUp);
    const Vec3 shift = kUp * 0.8f + (passing > 0 ? left * kPassingOffset : offset);
    const float nose = length / 2 - kHalfWidth;
    const QueryFilter filter{.layers = traffic->obstacles, .ignore = &Object()};

    obstacle = {};
    for (float gone = 0; gone < reach && !obstacle;) {
        const bool straight = !LaneAt(lane).junction && gone + kPiece < ToLaneEnd();
        const float piece = std::min(reach - gone, straight ? ToLaneEnd() - gone : kPiece);
        const Vec3 from = PathAhead(nose + gone);
        const Vec3 to = PathAhead(nose + gone + piece);
        if (const auto hit = Physics::SphereCast(from + shift, kHalfWidth, to - from, Distance(from, to), filter)) {
            obstacle = hit->collider;
            gap = gone + hit->distance - (IsTraffic(*obstacle) ? kQueueGap : kObstacleGap);
        }
        gone += std::max(piece, 0.1f);
    }
}

void TrafficDriver::AskForJunction() {
    const Lane& way = LaneAt(nextLane);
    if (junction) {
        // It gives its turn back when the light changes while it can still stop.
        const bool canStop = ToLaneEnd() > speed * speed / 12 - 0.5f;
        if (canStop && !junction->IsGreen(way.entryArm)) LeaveJunction();
        return;
    }
    const bool queueing = obstacle && gap < ToLaneEnd() - 1 && speed < 2;
    if (ToLaneEnd() > kAskDistance || queueing || !way.junction->IsGreen(way.entryArm)) return;

    // Nobody enters without room on the far side, or a jam would lock the junction.
    const Lane& exit = LaneAt(way.next.front());
    const Pose room{exit.PointAt(3) + kUp, LookRotation(exit.PointAt(4) - exit.PointAt(3))};
    const auto isStanding = [](const Ref<Collider>& collider) {
        const Ref<Rigidbody> other = collider->AttachedBody();
        return other && Length(other->Velocity()) < 2;
    };
    const auto inTheWay = Physics::OverlapBox(room, {kHalfWidth, 0.8f, 4}, {traffic->obstacles});
    if (way.junction->IsFree(way) && std::none_of(inTheWay.begin(), inTheWay.end(), isStanding)) {
        junction = way.junction;
        junction->Enter(*this, way);
    } else if (standing > 1) {
        nextLane = Random().Pick(LaneAt(lane).next);
    }
}

void TrafficDriver::PullRound() {
    constexpr float kClearRoad = 22;  // Half the length of opposite lane that must be empty.
    if (LaneAt(lane).junction || ToLaneEnd() < kPassLength + 4) return;
    const Quat heading = LookRotation(PathAhead(1) - PathAhead(0));
    const Pose opposite{PathAhead(kClearRoad - length) + heading * Vec3(-3.9f, 1, 0), heading};
    if (!Physics::CheckBox(opposite, {1.5f, 0.8f, kClearRoad}, {traffic->obstacles})) passing = kPassLength;
}

}  // namespace halvex
