/*
 * Deals fixed damage on entry to colliders that have both a listed tag and a `HealthController`.
 */
#include "gameplay/weapons/my_hit_box.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "kits/combat/health_controller.h"

namespace halvex {

void MyHitBox::OnTriggerEnter(Collider& other) {
    Log::Info("Enter: {}", other.Object().name);
    for (const std::string& tag : targetTags) {
        // The loop goes on after a match, so a tag listed twice hurts twice.
        if (other.Object().tag != tag) continue;
        if (const auto health = other.GetComponent<HealthController>()) health->TakeDamage({damageValue});
    }
}

}  // namespace halvex
