/*
 * Reacts when another pedestrian enters the trigger, and compares the directions the two face. If
 * they differ by more than the limit, this behaviour starts and puts a point beside the other at
 * the front of the path. If not, only the lane offset changes and the behaviour does not start.
 * Both ways announce the new target. The exit report stops the behaviour, and `OnRelease` ends the
 * subscriptions.
 */
#include "pedestrians/behaviours/avoid_other_pedestrians.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "pedestrians/api.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

constexpr float kSameWayAngle = 60;  ///< Degrees up to which two walk the same way.
constexpr float kTurnGain = 3;       ///< How much more sharply than usual a sidestep turns.
constexpr float kLaneChange = 0.5f;  ///< From the other's offset to the one at which it is overtaken.

// Lets through only zero and the very smallest floats, so lines that are merely close to parallel
// still count as crossing ones.
bool IsZero(float value) {
    return std::abs(value) < 8 * std::numeric_limits<float>::denorm_min();
}

}  // namespace

void AvoidOtherPedestrians::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    PedestrianBehaviour::Initialize(characterAnimator, pedestrianIndex, priority);
    _pedestrianTransform = characterAnimator.Object();
    _oldIndex = -1;
    Events::OnPedestrianTriggerEnter.SubscribeTo<&AvoidOtherPedestrians::SomethingInTrigger>(pedestrianIndex, this);
    Events::OnPedestrianTriggerExit.SubscribeTo<&AvoidOtherPedestrians::NothingInTrigger>(pedestrianIndex, this);
}

void AvoidOtherPedestrians::OnRelease() {
    Events::OnPedestrianTriggerEnter.UnsubscribeFrom(PedestrianIndex, this);
    Events::OnPedestrianTriggerExit.UnsubscribeFrom(PedestrianIndex, this);
}

void AvoidOtherPedestrians::Execute(float turnAngle, float moveSpeed) {
    // A turn of 10 degrees is passed on as 30.
    AnimatorMethods->FreeWalk(kTurnGain * turnAngle, moveSpeed);
}

void AvoidOtherPedestrians::SomethingInTrigger(int pedestrianIndex, Pedestrian& other) {
    const PedestrianBehaviour* current = API::GetCurrentBehaviour(pedestrianIndex);
    // Goes on only if its own priority number is below that of the current behaviour: 2 against 5
    // does, 5 against 5 does not.
    if (!current || Priority >= current->Priority || API::GetPathLength(pedestrianIndex) == 0) return;
    if (Angle(_pedestrianTransform->Forward(), other.Object().Forward()) > kSameWayAngle) {
        Sidestep(other);
    } else {
        Overtake(other);
    }
}

void AvoidOtherPedestrians::Sidestep(const Pedestrian& other) {
    if (API::IsCurrentWaypointAStopWaypoint(PedestrianIndex)) return;
    // One sidestep at a time: while the last point is still in the path, no other is added.
    if (API::HasTarget(PedestrianIndex, _addedWaypoint) || CanRun()) return;
    Start();

    const Vec3 position = _pedestrianTransform->Position();
    const Vec3 way = Normalized(API::GetCurrentWaypointPosition(PedestrianIndex) - position);
    // A quarter turn to either side by chance. Walking along (0, 0, 1), it is one unit along x,
    // one way or the other.
    const Vec3 aside = Yaw(Random().Chance(0.5f) ? 90.0f : -90.0f) * way;
    const Vec3 otherPosition = other.Object().Position();
    // Asks whether the line to the chosen point would cross the other's line to its own target; if
    // so, the opposite side is taken. Someone without a path has no target to ask for, hence the
    // length check first.
    const bool cutsItsWay = API::GetPathLength(other.PedestrianIndex) > 0 &&
                            LineSegmentsIntersect(position, otherPosition + aside, otherPosition,
                                                  API::GetCurrentWaypointPosition(other.PedestrianIndex));
    _addedWaypoint = API::InsertPositionAsTarget(PedestrianIndex, 0, otherPosition + (cutsItsWay ? -aside : aside));
    AnnounceTarget();
}

void AvoidOtherPedestrians::Overtake(const Pedestrian& other) {
    // The same slot is not overtaken twice in a row, until another has been or the behaviour has
    // become inactive.
    if (other.PedestrianIndex == _oldIndex) return;
    if (other.WalkSpeed >= API::GetPedestrian(PedestrianIndex)->WalkSpeed) return;
    // Moves half a unit across towards the other side of the lane: an offset of 0.3 gives -0.2,
    // -0.3 gives 0.2, and 0 gives -0.5.
    API::SetPedestrianOffset(PedestrianIndex, other.Offset + (other.Offset < 0 ? kLaneChange : -kLaneChange));
    AnnounceTarget();
    _oldIndex = other.PedestrianIndex;
}

bool AvoidOtherPedestrians::LineSegmentsIntersect(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
    // Here a / d is how far along p1-p2 the crossing lies, and b / d how far along p3-p4. In x and
    // z, (0, 0)-(2, 0) and (1, -1)-(1, 1) give a = 2, b = 2, d = 4, so both are 0.5 and the
    // segments cross.
    const float a = (p1.z - p3.z) * (p4.x - p3.x) - (p1.x - p3.x) * (p4.z - p3.z);
    const float b = (p2.x - p1.x) * (p1.z - p3.z) - (p2.z - p1.z) * (p1.x - p3.x);
    const float d = (p2.x - p1.x) * (p4.z - p3.z) - (p2.z - p1.z) * (p4.x - p3.x);
    if (IsZero(a) && IsZero(b) && IsZero(d)) {
        // All four are on one line.
        return glm::dot(Normalized(p2 - p1), Normalized(p3 - p1)) < 0 ||
               glm::dot(Normalized(p1 - p2), Normalized(p4 - p2)) < 0;
    }
    // Parallel lines have d = 0, which is tested first to keep it out of the divisions. Touching
    // at an end counts as crossing.
    return !IsZero(d) && a / d >= 0 && a / d <= 1 && b / d >= 0 && b / d <= 1;
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
