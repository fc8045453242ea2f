/*
 * Carries animator state changes over to the zombie's hit boxes and to random parameters.
 */
#include "gameplay/zombies/zombie_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "gameplay/zombies/zombie.h"

namespace halvex {

void AnimationEvents::SwitchHitBoxes(const Animator& animator, bool on) {
    // Found once and kept, so a hook must not be shared between zombies.
    if (!zombie) zombie = animator.GetComponent<Zombie>();
    if (zombie) zombie->SetHitBoxesActive(on);
}

void RandomGenerator::Draw(Animator& animator) const {
    animator.SetInteger(AnimatorKey(parameterName), Random().Range(min, max));
}

}  // namespace halvex
