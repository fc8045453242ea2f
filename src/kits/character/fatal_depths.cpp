/*
 * Watches for two deaths: the height is compared with the world's bottom on each update, and the
 * depth over the feet is measured while the character stays in water.
 */
#include "kits/character/fatal_depths.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/combat/health_controller.h"
#include "kits/launcher/pool.h"

namespace halvex {

void FatalDepths::OnUpdate() {
    if (Object().Position().y < worldBottom) GetComponent<HealthController>()->Kill();
}

void FatalDepths::OnTriggerStay(Collider& other) {
    if (other.Object().tag != "Water") return;
    const Vec3 feet = Object().Position();
    const float depth = waterLevel - feet.y;
    // Keeps the previous state, so that the splash comes on going under and not on each call.
    const bool wasWet = std::exchange(wet, depth > 0);
    if (!wet) return;

    if (!wasWet) Spawn(splash, {feet + kUp * depth});
    Rigidbody& body = *GetComponent<Rigidbody>();
    // Sideways motion is braked along with the fall, by at most 60 metres a second for each
    // second.
    body.SetVelocity(MoveTowards(body.Velocity(), kUp * -sinkSpeed, 60 * Time::Delta()));
    if (depth > drownDepth) GetComponent<HealthController>()->Kill();
}

}  // namespace halvex
