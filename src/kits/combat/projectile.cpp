/*
 * Flies a pooled shot: Launch sets it going, each update traces the stretch covered in that frame,
 * and a hit or the end of the range finishes it. It then lingers without its model before it
 * returns to the pool, and the flying flag keeps it still meanwhile.
 */
#include "kits/combat/projectile.h"

#include <algorithm>

#include "engine/render/particle_effect.h"
#include "kits/combat/blast.h"
#include "kits/combat/hits.h"
#include "kits/launcher/pool.h"

namespace halvex {

void Projectile::Launch(const Template& original, const Pose& pose, SceneObject& sender, Callback<> onFelt) {
    Projectile& shot = *Spawn(original, pose)->GetComponent<Projectile>();
    shot.sender = sender;
    shot.onFelt = std::move(onFelt);
    // A pooled shot may have flown before, so its distance, flag and model are all set again.
    shot.flown = 0;
    shot.flying = true;
    if (shot.model) shot.model->SetActive(true);
}

void Projectile::OnUpdate() {
    if (!flying) return;
    const float step = speed * Time::Delta();
    const Vec3 from = Object().Position();
    const Vec3 to = from + Object().Forward() * step;
    // Tracing the whole stretch keeps a fast shot from skipping thin things: at 100 metres a
    // second, a frame of 0.02 seconds covers 2 metres.
    const std::optional<RayHit> hit = TraceShot(from, to, layers.all, sender.Get());
    Object().SetPosition(hit ? hit->point : to);
    flown += step;
    // Finished before the strike, so flying is already false when receivers and onFelt run.
    if (hit || flown >= range) Finish();
    if (hit) Strike(*hit);
}

void Projectile::Strike(const RayHit& hit) {
    SceneObject& target = hit.collider->Object();
    const bool onFigure = figureEffect && layers.figures.Contains(target.layer);
    Spawn(onFigure ? figureEffect : impactEffect, {hit.point + hit.normal * 0.05f, LookRotation(hit.normal)});

    // A Blast replaces the direct hit altogether; the shot's own damage and impulse are not used.
    if (const auto blast = GetComponent<Blast>()) {
        if (blast->Detonate(hit.point, sender)) onFelt();
        return;
    }
    // Asked before the damage is dealt, or a killing shot would not count as felt.
    if (FeelsHits(target)) onFelt();
    if (const auto body = hit.collider->AttachedBody()) {
        // Caps the change of speed at 4 metres a second: a body of 2 kg gets at most 8.
        const float push = std::min(impulse, 4 * body->mass);
        body->AddForceAtPosition(Object().Forward() * push, hit.point, ForceMode::Impulse);
    }
    HitWithBullet(target, {damage, sender});
}

void Projectile::Finish() {
    flying = false;
    if (model) model->SetActive(false);
    if (const auto trail = GetComponent<ParticleEffect>()) trail->Stop();
    CallLater(linger, &Projectile::Return);
}

void Projectile::Return() {
    GetComponent<PoolMember>()->ReturnToPool();
}

}  // namespace halvex
