/*
 * Listens to the character's health and turns a hit into a cry, a flinch and, where `staggerTime`
 * is above zero, a shove away from the sender. Death stops the blow and sets a lasting flag in the
 * animator instead.
 */
#include "kits/character/damage_reaction.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "kits/character/melee_manager.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/health_controller.h"

namespace halvex {

void DamageReaction::OnCreate() {
    HealthController& health = *GetComponent<HealthController>();
    health.onDamaged.Subscribe(this, &DamageReaction::OnDamaged);
    health.onDead.Subscribe(this, &DamageReaction::OnDead);
}

void DamageReaction::OnDamaged(const Damage& damage) {
    // A hit that finds the character already dead must not set off the flinch over the death.
    if (GetComponent<HealthController>()->IsDead()) return;
    Audio::PlayAt(hurtSound, Object().Position());
    GetComponent<Animator>()->SetTrigger(character_animation::kHit);
    if (staggerTime <= 0) return;

    // Without a sender the hit counts as coming from ahead.
    const Vec3 towardsSender =
        damage.sender ? Flat(damage.sender->Position() - Object().Position()) : Object().Forward();
    // A strike left running would open its hit box during the stagger and then commit its own
    // recovery over it.
    GetComponent<MeleeManager>()->Interrupt();
    GetComponent<ThirdPersonController>()->Commit(YawOf(towardsSender), Normalized(towardsSender) * -staggerSpeed,
                                                  staggerTime);
}

void DamageReaction::OnDead() {
    Audio::PlayAt(deathSound, Object().Position());
    GetComponent<MeleeManager>()->Interrupt();
    GetComponent<Animator>()->SetBool(character_animation::kDead, true);
}

}  // namespace halvex
