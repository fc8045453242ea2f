/*
 * Two routes, a reported hit and a melee hit box entering the trigger, meet in `SwitchToFight`,
 * which disarms the trigger and starts the swap. The sequence then makes the fighter, hides the
 * pedestrian two frame ends later and passes the blow on. Enabling the object arms it again.
 */
#include "gameplay/weapons/pedestrian_fight_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/character/simple_melee_ai.h"
#include "kits/combat/melee_hit_box.h"

namespace halvex {

void PedestrianFightTrigger::OnHit(float damage) {
    SwitchToFight(damage);
}

void PedestrianFightTrigger::SwitchToFight(float damage) {
    // One pedestrian makes one fighter, however many hits land before it is hidden.
    Collider& trigger = *GetComponent<Collider>();
    if (!trigger.IsEnabled()) return;
    trigger.SetEnabled(false);
    StartSequence(ApplyDamageWithDelay(damage));
}

void PedestrianFightTrigger::OnEnable() {
    GetComponent<Collider>()->SetEnabled(true);
}

void PedestrianFightTrigger::OnTriggerEnter(Collider& other) {
    const Ref<MeleeHitBox> hitBox = other.GetComponent<MeleeHitBox>();
    if (!hitBox) return;
    const Ref<Rigidbody> body = other.AttachedBody();
    // The tag is read from the body's object, not from the hit box's own, so only the player's
    // blows count here.
    if (body && body->Object().tag == "Player") SwitchToFight(static_cast<float>(hitBox->damagePercentage));
}

Sequence PedestrianFightTrigger::ApplyDamageWithDelay(float damage) {
    Log::Info("Applying damage with delay{}", damage);
    fighter = Instantiate(fightingPedestrian, spawnPoint->WorldPose());
    const Ref<SimpleMeleeAI> ai = fighter->GetComponent<SimpleMeleeAI>();
    co_await EndOfFrame();
    co_await EndOfFrame();
    parent->SetActive(false);
    // The fraction is dropped: a hit of 12.7 reaches the fighter as 12.
    if (ai) ai->TakeDamage({static_cast<int>(damage)});
}

}  // namespace halvex
