/*
 * Keeps the two states that the behaviours share, requested and active, and tells the owner when
 * either changes. Requests come in through Start and Stop, while activation and deactivation also
 * call the subclass's hooks.
 */
#include "pedestrians/behaviours/pedestrian_behaviour.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/prefetch.h"
#include "pedestrians/api.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem {

void PedestrianBehaviour::Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) {
    CharacterAnimator = characterAnimator;
    Priority = priority;
    PedestrianIndex = pedestrianIndex;
    AnimatorMethods = std::make_unique<PedestrianSystem::AnimatorMethods>(characterAnimator);
}

void PedestrianBehaviour::ActivateBehaviour() {
    if (!_behaviourCanRun) return;
    SetFlag(_behaviourIsActive, true);
    OnBecomeActive();
}

void PedestrianBehaviour::DeactivateBehaviour() {
    SetFlag(_behaviourIsActive, false);
    OnBecameInactive();
}

// The hook for becoming inactive runs even if the behaviour was not active, so overrides must bear
// that. OnReset comes last, so that a Start made there, as in Walk, outlives the Stop.
void PedestrianBehaviour::ResetBehaviour() {
    Stop();
    DeactivateBehaviour();
    OnReset();
}

void PedestrianBehaviour::PrefetchDriver() const {
    if (AnimatorMethods) Prefetch(*AnimatorMethods);
    CharacterAnimator.GetLifetime().Prefetch();
}

void PedestrianBehaviour::PrefetchAnimator() const {
    if (const Animator* animator = CharacterAnimator.Get()) Prefetch(*animator);
}

void PedestrianBehaviour::AnnounceTarget() const {
    Events::TriggerDestinationChangedEvent(PedestrianIndex, API::GetCurrentWaypointPosition(PedestrianIndex));
}

// Setting a flag to the value it already has leaves the owner's selection as it is.
void PedestrianBehaviour::SetFlag(bool& flag, bool value) {
    if (std::exchange(flag, value) != value && _ownersSelectionIsStale) *_ownersSelectionIsStale = true;
}

}  // namespace halvex::Tarnel::PedestrianSystem
