/*
 * Hands one Damage to up to three kinds of receiver, looked up on the struck object itself; a kind
 * that is absent is passed over. The public hit functions differ in the order of these calls,
 * while the two queries at the end deal nothing.
 */
#include "kits/combat/hits.h"

#include "kits/combat/health_controller.h"

namespace halvex {
namespace {

// Only this receiver gets the whole Damage; the other two get the bare number and do not learn the
// sender.
void TellHealth(SceneObject& target, const Damage& damage) {
    if (const auto health = target.GetComponent<HealthController>()) health->TakeDamage(damage);
}

void TellDamageable(SceneObject& target, const Damage& damage) {
    if (const auto receiver = target.GetComponent<IDamageable>()) {
        receiver->ApplyDamage(static_cast<float>(damage.damageValue));
    }
}

void TellHitable(SceneObject& target, const Damage& damage) {
    if (const auto receiver = target.GetComponent<IHitable>()) receiver->OnHit(static_cast<float>(damage.damageValue));
}

}  // namespace

// Health comes first, so later receivers on the object already see it dead if this hit was fatal.
void HitWithBullet(SceneObject& target, const Damage& damage) {
    TellHealth(target, damage);
    TellDamageable(target, damage);
    TellHitable(target, damage);
}

void HitWithExplosive(SceneObject& target, const Damage& damage) {
    HitWithBullet(target, damage);
}

// Here the other receivers run while health is still as it was before the blast.
void HitWithLauncherExplosion(SceneObject& target, const Damage& damage) {
    TellHitable(target, damage);
    TellDamageable(target, damage);
    TellHealth(target, damage);
}

bool FeelsHits(const SceneObject& object) {
    // An IMortal decides alone: once dead, the object feels nothing even if it also has an
    // IDamageable.
    if (const auto mortal = object.GetComponent<IMortal>()) return !mortal->IsDead();
    return object.GetComponent<IDamageable>() || object.GetComponent<IHitable>();
}

Ref<SceneObject> FindHitReceiver(SceneObject& thing) {
    Ref<SceneObject> receiver;
    thing.Visit([&receiver](SceneObject& object) {
        // The visitor cannot end the walk, so the check on receiver keeps the first match.
        if (!receiver && object.IsActiveInHierarchy() && FeelsHits(object)) receiver = object;
    });
    return receiver;
}

}  // namespace halvex
