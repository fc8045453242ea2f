/*
 * Carries a pedestrian over a street in two stages. A street-crossing event records the stop
 * waypoint and the intersection; on red the pedestrian is held there, otherwise it sets off at
 * once. A wait ends through the light's event or through a check made on each frame of waiting,
 * and a green light found either way starts the second behaviour. That one follows destination
 * changes and the lights of its targets until it has passed another waypoint of the same
 * intersection.
 */
#include "pedestrians/behaviours/crossing_behaviours.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "pedestrians/api.h"
#include "pedestrians/data/pedestrian_waypoint.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

// Negative ids are free positions put into the path; they have no light and so never count as red.
bool IsRed(int target) {
    return target >= 0 && API::GetWaypointFromIndex(target)->Stop();
}

}  // namespace

void StopAtCrossing::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    PedestrianBehaviour::Initialize(characterAnimator, pedestrianIndex, priority);
    _pedestrianTransform = characterAnimator.Object();
    Events::OnStreetCrossing.SubscribeTo<&StopAtCrossing::PedestrianIsAtCrossing>(pedestrianIndex, this);
}

void StopAtCrossing::OnRelease() {
    Events::OnStreetCrossing.UnsubscribeFrom(PedestrianIndex, this);
    Listen(false);
}

void StopAtCrossing::Listen(bool listen) {
    // Unsubscribing first keeps a repeated Listen(true) from adding a second subscription.
    Events::OnStopStateChanged.UnsubscribeFrom(_stopWaypoint, this);
    if (listen) Events::OnStopStateChanged.SubscribeTo<&StopAtCrossing::StopStateChanged>(_stopWaypoint, this);
}

void StopAtCrossing::PedestrianIsAtCrossing(int pedestrianIndex, Ref<Urban::IIntersection> intersection,
                                            int waypointIndex) {
    const PedestrianWaypoint* waypoint = API::GetWaypointFromIndex(waypointIndex);
    if (!waypoint) return;
    _intersection = intersection;
    // The old subscription is keyed by `_stopWaypoint`, so it must go before that field is
    // overwritten. If this is not running yet, OnBecomeActive subscribes later.
    Listen(false);
    _stopWaypoint = waypointIndex;
    Listen(IsRunning());

    if (waypoint->Stop()) {
        Start();
        API::DoNotChangeWaypoint(pedestrianIndex, true);
        _destinationWaypointPosition = API::GetNextWaypointPosition(pedestrianIndex);
    } else {
        Stop();
        BeginCrossing();
    }
}

void StopAtCrossing::StopStateChanged(int waypointIndex, bool stop) {
    if (stop || !API::IsPedestrianAtThisWaypoint(PedestrianIndex, waypointIndex)) return;
    EndWait();
    BeginCrossing();
}

void StopAtCrossing::Execute(float /*turnAngle*/, float /*moveSpeed*/) {
    AnimatorMethods->LookAtTarget(_pedestrianTransform->Forward(),
                                  Flat(_destinationWaypointPosition - _pedestrianTransform->Position()));
    AnimatorMethods->StopMoving();

    // The change to green goes unheard while another behaviour runs, or while a detour point is the current target.
    if (!CanRun()) return;
    // The stop waypoint is no longer among the targets, so the hold is lifted without starting a
    // crossing.
    if (!API::HasTarget(PedestrianIndex, _stopWaypoint)) {
        EndWait();
    } else if (!IsRed(_stopWaypoint)) {
        EndWait();
        BeginCrossing();
    }
}

void StopAtCrossing::EndWait() {
    API::DoNotChangeWaypoint(PedestrianIndex, false);
    Stop();
}

void StopAtCrossing::BeginCrossing() {
    if (auto* crossing = API::GetPedestrianBehaviourOfType<Crossing>(PedestrianIndex)) {
        // Start only sets the request, so the intersection is in place before the next selection
        // acts on it.
        crossing->Start();
        crossing->SetIntersection(_intersection, _stopWaypoint);
    }
}

void Crossing::SetIntersection(Ref<Urban::IIntersection> crossingIntersection, int waypointIndex) {
    _intersection = crossingIntersection;
    _currentWaypoint = waypointIndex;
}

void Crossing::OnBecomeActive() {
    Events::OnDestinationChanged.SubscribeTo<&Crossing::WaypointChanged>(PedestrianIndex, this);
}

void Crossing::OnBecameInactive() {
    Events::OnDestinationChanged.UnsubscribeFrom(PedestrianIndex, this);
    Watch({});
    _run = false;
}

void Crossing::Execute(float turnAngle, float moveSpeed) {
    constexpr float kHurry = 0.3f;
    AnimatorMethods->FreeWalk(turnAngle, _run ? moveSpeed + kHurry : moveSpeed);
}

void Crossing::WaypointChanged(int pedestrianIndex, const Vec3& /*newPosition*/) {
    Watch(API::GetWaypointList(pedestrianIndex).value());
    // Once set, the hurry lasts until the crossing becomes inactive, even if the lights ahead turn
    // green.
    _run = _run || std::ranges::any_of(_waypointList, IsRed);

    const int passed = API::GetPreviousWaypointIndex(pedestrianIndex);
    // With a start at waypoint 12, a previous waypoint of 12 is still the near kerb; 15 at the
    // same intersection ends the crossing.
    if (passed < 0 || passed == _currentWaypoint) return;
    if (API::GetWaypointFromIndex(passed)->AssociatedIntersection() == _intersection) Stop();
}

void Crossing::StopStateChanged(int waypointIndex, bool stop) {
    if (stop && IsRed(waypointIndex)) _run = true;
}

void Crossing::Watch(std::vector<int> targets) {
    // The old list is the only record of what is subscribed, so it is worked through before it is
    // replaced.
    for (const int target : _waypointList) Events::OnStopStateChanged.UnsubscribeFrom(target, this);
    _waypointList = std::move(targets);
    for (const int target : _waypointList) {
        Events::OnStopStateChanged.SubscribeTo<&Crossing::StopStateChanged>(target, this);
    }
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
