#pragma once

#include <string>

#include "engine/animation/animator_design.h"
#include "engine/core/event.h"

namespace halvex {

class Zombie;

/// What a zombie's animator understands.
namespace zombie_animation {

inline constexpr AnimatorKey kWalking = "Walking";  ///< Bool.
inline constexpr AnimatorKey kChasing = "Chasing";  ///< Bool.
inline constexpr AnimatorKey kAttack = "Attack";    ///< Trigger.
inline constexpr AnimatorKey kHit = "Hit";          ///< Trigger.
inline constexpr AnimatorKey kDie = "Die";          ///< Trigger.

inline constexpr AnimatorKey kAttackState = "Attack";
inline constexpr AnimatorKey kHitState = "Hit";
inline constexpr AnimatorKey kDieState = "Die";

}  // namespace zombie_animation

/// Keeps a zombie's hit boxes on for as long as its animator is in the state that carries this.
class AnimationEvents : public StateHook {
public:
    Event<> onStateEnter;  ///< Nothing raises these two.
    Event<> onStateExit;
    Ref<Zombie> zombie;  ///< Left empty, it is the one on the animator's object.

    void OnStateEnter(Animator& animator) override { SwitchHitBoxes(animator, true); }
    void OnStateExit(Animator& animator) override { SwitchHitBoxes(animator, false); }

private:
    void SwitchHitBoxes(const Animator& animator, bool on);
};

/// Draws an integer parameter anew when its state, or its state machine, is entered.
class RandomGenerator : public StateHook {
public:
    RandomGenerator(std::string parameterName, int min, int max)
        : parameterName(std::move(parameterName)), min(min), max(max) {}

    std::string parameterName;
    int min;
    int max;  ///< Excluded.

    void OnStateEnter(Animator& animator) override { Draw(animator); }
    void OnStateMachineEnter(Animator& animator) override { Draw(animator); }

private:
    void Draw(Animator& animator) const;
};

}  // namespace halvex
