/*
 * Holds the longer parts of the simple behaviours, which withdraw their own request once their
 * condition is met: the stagger has played out, the path has targets again, or the run time is
 * over. Death has no such end here.
 */
#include "pedestrians/behaviours/simple_behaviours.h"

#include "engine/animation/animator.h"
#include "pedestrians/api.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

void Dead::OnBecomeActive() {
    API::GetPedestrian(PedestrianIndex)->InstantiateRagDoll();
}

void Hit::OnBecomeActive() {
    AnimatorMethods->StopMoving();
    CharacterAnimator->SetTrigger(_hitState);
}

void Hit::Execute(float /*turnAngle*/, float /*moveSpeed*/) {
    const AnimatorKey state = CharacterAnimator->CurrentState(0);
    // The animator may still be in the move state just after the trigger, so that state ends the
    // stagger only after the hit state has been seen.
    if (!_stateChanged) {
        _stateChanged = state == _hitStateHash;
    } else if (state == _moveStateHash) {
        Stop();
    }
}

void DestinationReached::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    PedestrianBehaviour::Initialize(characterAnimator, pedestrianIndex, priority);
    Events::OnDestinationReached.SubscribeTo<&DestinationReached::PerformDestinationReachedAction>(pedestrianIndex,
                                                                                                   this);
}

void DestinationReached::OnRelease() {
    Events::OnDestinationReached.UnsubscribeFrom(PedestrianIndex, this);
}

void DestinationReached::Execute(float /*turnAngle*/, float /*moveSpeed*/) {
    if (API::GetPathLength(PedestrianIndex) > 0) {
        Stop();
    } else {
        AnimatorMethods->Stop();
    }
}

// The time already run is kept, so a shorter limit set during a run can end it on the next frame.
void TimeRun::SetParams(float runSpeed, float runTime) {
    _runSpeed = runSpeed;
    _runTime = runTime;
}

void TimeRun::Execute(float turnAngle, float /*moveSpeed*/) {
    _currentRunTime += Time::Delta();
    AnimatorMethods->FreeWalk(turnAngle, _runSpeed);
    // With a limit of 3 and frames of 0.5 s, the sixth frame reaches 3.0 and goes on; the seventh,
    // at 3.5, stops.
    if (_currentRunTime > _runTime) Stop();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
