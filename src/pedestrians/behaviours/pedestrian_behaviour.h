#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "pedestrians/behaviours/animator_methods.h"

namespace halvex::Tarnel::PedestrianSystem {

class Pedestrian;

/// One thing that a pedestrian can be doing. Each frame the most important of those that are requested runs.
///
/// A subclass gives its class name as `kName`. If it listens to `Events`, it subscribes to its own slot in `Initialize`
/// and lets go in `OnRelease`.
class PedestrianBehaviour : public Tracked, public BlockPool::Pooled {
public:
    virtual ~PedestrianBehaviour() = default;

    std::unique_ptr<PedestrianSystem::AnimatorMethods> AnimatorMethods;
    std::string_view Name;  ///< What it is started and stopped by.
    int Priority = 0;       ///< Its place in the list that it came from; 0 is the most important.
    int PedestrianIndex = Internal::INVALID_PEDESTRIAN_INDEX;
    Ref<Animator> CharacterAnimator;

    /// Each frame while it is current. `turnAngle` is the turn towards the target, in degrees.
    virtual void Execute(float turnAngle, float moveSpeed) = 0;
    /// It leaves its pedestrian, and gets no further calls.
    virtual void OnRelease() = 0;
    /// An override calls this first.
    virtual void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority);
    /// The pedestrian goes back to the pool.
    virtual void OnReset() {}
    virtual void OnBecomeActive() {}
    virtual void OnBecameInactive() {}
    /// Whether it put in the free position of that id to steer round something, so that a better way may drop it.
    virtual bool PutIn(int /*targetId*/) const { return false; }

    /// Requests it. Like `Stop`, this shows at the next selection.
    void Start() { SetFlag(_behaviourCanRun, true); }
    /// Withdraws the request. It goes on running for as long as no other is requested.
    void Stop() { SetFlag(_behaviourCanRun, false); }
    bool CanRun() const { return _behaviourCanRun; }
    bool IsRunning() const { return _behaviourIsActive; }

    void ActivateBehaviour();
    void DeactivateBehaviour();
    void ResetBehaviour();

    // For a run over many pedestrians that is about to reach this one: the driver and the animator's lifetime, and a
    // little later the animator.

    void PrefetchDriver() const;
    void PrefetchAnimator() const;

protected:
    explicit PedestrianBehaviour(std::string_view name) : Name(name) {}

    /// Tells the walk job of the pedestrian's current target, after a change to its targets.
    void AnnounceTarget() const;

    bool _debugBehaviours = false;

private:
    friend class Pedestrian;

    void SetFlag(bool& flag, bool value);

    bool _behaviourCanRun = false;
    bool _behaviourIsActive = false;
    bool* _ownersSelectionIsStale = nullptr;
};

using Behaviours = std::vector<std::unique_ptr<PedestrianBehaviour>>;

class IBehaviourList {
public:
    virtual ~IBehaviourList() = default;
    /// New behaviours for one pedestrian, the most important first.
    virtual Behaviours GetBehaviours() = 0;
};

}  // namespace halvex::Tarnel::PedestrianSystem
