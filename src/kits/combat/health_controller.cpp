/*
 * Health is kept as points lost, which damage raises and recovery lowers until death stops both.
 */
#include "kits/combat/health_controller.h"

#include <algorithm>

namespace halvex {

void HealthController::TakeDamage(const Damage& damage) {
    if (IsDead() || damage.damageValue <= 0) return;
    lost = std::min(lost + static_cast<float>(damage.damageValue), maxHealth);
    recoveryStart = Time::Now() + recoveryDelay;
    // Read before the event: if a listener calls Kill(), that call raises onDead and this one does
    // not repeat it.
    const bool fatal = IsDead();
    onDamaged.Raise(damage);
    if (fatal) onDead.Raise();
}

void HealthController::Kill() {
    if (IsDead()) return;
    lost = maxHealth;
    onDead.Raise();
}

void HealthController::OnUpdate() {
    if (!IsDead() && Time::Reached(recoveryStart)) lost = MoveTowards(lost, 0, recoveryRate * Time::Delta());
}

}  // namespace halvex
