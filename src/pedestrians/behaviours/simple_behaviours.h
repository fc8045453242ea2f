#pragma once

#include "pedestrians/behaviours/pedestrian_behaviour.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// What a pedestrian does when nothing else is requested.
class Walk : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "Walk";
    Walk() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override { AnimatorMethods->FreeWalk(turnAngle, moveSpeed); }
    void OnRelease() override {}
    void OnReset() override { Start(); }
};

/// Turns the pedestrian into its rag doll, until its slot is taken back.
class Dead : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "Dead";
    Dead() : PedestrianBehaviour(kName) {}

    void Execute(float /*turnAngle*/, float /*moveSpeed*/) override { AnimatorMethods->StopMoving(); }
    void OnRelease() override {}
    void OnBecomeActive() override;
};

/// Staggers, for as long as the animator takes over it.
class Hit : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "Hit";
    Hit() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override {}
    void OnBecomeActive() override;
    void OnBecameInactive() override { _stateChanged = false; }

private:
    static constexpr std::string_view _hitState = "Hit";  ///< Names both the trigger and the state.
    static constexpr AnimatorKey _moveStateHash = "MoveBlendTree";
    static constexpr AnimatorKey _hitStateHash = _hitState;

    bool _stateChanged = false;  ///< The animator has been seen in the hit state.
};

/// Stands at the end of a path until there are targets again.
class DestinationReached : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "DestinationReached";
    DestinationReached() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override;
    void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) override;

private:
    void PerformDestinationReachedAction(int /*pedestrianIndex*/) { Start(); }
};

/// Runs from when it is started by name until it is stopped.
class RunForever : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "RunForever";
    explicit RunForever(float runSpeed) : PedestrianBehaviour(kName), _runSpeed(runSpeed) {}

    void SetParams(float runSpeed) { _runSpeed = runSpeed; }
    void Execute(float turnAngle, float /*moveSpeed*/) override { AnimatorMethods->FreeWalk(turnAngle, _runSpeed); }
    void OnRelease() override {}

private:
    float _runSpeed;
};

/// Runs for a while once it is started by name. An interruption starts the while again.
class TimeRun : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "TimeRun";
    TimeRun(float runSpeed, float runTime) : PedestrianBehaviour(kName), _runSpeed(runSpeed), _runTime(runTime) {}

    void SetParams(float runSpeed, float runTime);
    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override {}
    void OnBecomeActive() override { _currentRunTime = 0; }

private:
    float _runSpeed;
    float _runTime;  ///< Seconds.
    float _currentRunTime = 0;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
