/*
 * HealthController is not looked up here, so a listener or an IDamageable has to pass the blow on.
 */
#include "kits/combat/melee_hit_box.h"

#include "engine/physics/collider.h"
#include "kits/combat/damage.h"

namespace halvex {

void MeleeHitBox::OnTriggerEnter(Collider& other) {
    onEntered.Raise(*this, other);
    if (const auto receiver = other.GetComponent<IDamageable>()) {
        receiver->ApplyDamage(static_cast<float>(damagePercentage));
    }
}

}  // namespace halvex
