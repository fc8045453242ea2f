/*
 * Detonate works in two passes: damage goes out per collider, scaled by distance, and then each
 * body found on the way is thrown. The derived classes supply the falloff and the way a hit is
 * delivered.
 */
#include "kits/combat/blast.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "kits/combat/hits.h"

namespace halvex {

bool Blast::Detonate(const Vec3& centre, Ref<SceneObject> sender) {
    bool felt = false;
    std::vector<Ref<Rigidbody>> bodies;
    for (const auto& collider : Physics::OverlapSphere(centre, radius, {layers, Triggers::Include})) {
        SceneObject& target = collider->Object();
        const bool own = sender && target.IsWithin(*sender);
        const float share =
            Falloff(Distance(centre, collider->ClosestPoint(centre)) / radius) * (own ? senderShare : 1);
        // Asked before Hit, since a target that this blast kills no longer counts as feeling hits.
        felt = felt || (!own && FeelsHits(target));
        Hit(target, {static_cast<int>(std::round(static_cast<float>(damage) * share)), sender});

        const Ref<Rigidbody> body = collider->AttachedBody();
        // A body with several colliders is listed once, so it is thrown once.
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    for (const auto& body : bodies) {
        // Set free before the push, as forces do not move a kinematic body.
        if (uprooted.Contains(body->Object().layer)) body->SetKinematic(false);
        // With the defaults a body of 100 kg gets 900 rather than 9000; the cap stops mattering
        // from 1000 kg.
        body->AddExplosionForce(std::min(impulse, maxKick * body->mass), centre, radius, 1.5f, ForceMode::Impulse);
    }
    return felt;
}

float Explosive::Falloff(float distance) const {
    // At two thirds of the radius this gives 0.6, so 150 points become 90.
    return Lerp(1.0f, 0.2f, InverseLerp(1.0f / 3, 1, distance));
}

void Explosive::Hit(SceneObject& target, const Damage& dealt) const {
    HitWithExplosive(target, dealt);
}

void LauncherExplosion::Hit(SceneObject& target, const Damage& dealt) const {
    HitWithLauncherExplosion(target, dealt);
}

}  // namespace halvex
