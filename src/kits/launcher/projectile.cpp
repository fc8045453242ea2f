/*
 * Moves a shot frame by frame, from `Launch` to its return to the pool. `OnUpdate` traces the
 * stretch covered in the frame, and a hit or the end of the range leads to `Finish`, which stops
 * the flight and schedules `Return`. On a hit, `Strike` then deals out the effect, the damage and
 * the blast.
 */
#include "kits/launcher/projectile.h"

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
    // A pooled copy still holds the state of its last flight, so these fields are set anew.
    shot.flown = 0;
    shot.flying = true;
    shot.ShowModel();
}

void Projectile::OnUpdate() {
    if (!flying) return;
    const float step = speed * Time::Delta();
    const Vec3 from = Object().Position();
    const Vec3 to = from + Object().Forward() * step;
    const std::optional<RayHit> hit = TraceShot(from, to, layers, sender.Get());
    Object().SetPosition(hit ? hit->point : to);
    flown += Distance(from, Object().Position());
    ShowModel();
    if (hit || flown >= range) Finish();
    if (hit) Strike(*hit);
}

void Projectile::ShowModel() {
    // A streak grows out of the muzzle, instead of reaching back through whoever fired it.
    constexpr float kMuzzle = 0.9f;
    // With a `streakLength` of 10 the model is hidden up to 0.9 metres, and drawn 5 long after
    // 5.9.
    const float shown = streakLength > 0 ? Clamp01((flown - kMuzzle) / streakLength) : 1;
    model->SetActive(shown > 0);
    if (streakLength > 0 && shown > 0) model->SetLocalScale({1, 1, shown * streakLength});
}

void Projectile::Strike(const RayHit& hit) {
    const bool onFigure = figureEffect && layers.figures.Contains(hit.collider->Object().layer);
    Spawn(onFigure ? figureEffect : impactEffect, {hit.point + hit.normal * 0.05f, LookRotation(hit.normal)});

    // Both results are taken before the test, so a hit that hurts still detonates the blast, and
    // `onFelt` is called once at most.
    const bool pierced = damage > 0 && Pierce(hit);
    const Ref<Blast> blast = GetComponent<Blast>();
    const bool blasted = blast && blast->Detonate(hit.point, sender);
    if (pierced || blasted) onFelt();
}

bool Projectile::Pierce(const RayHit& hit) const {
    constexpr float kMostKick = 4;  // Metres a second that it may add to a light body.
    if (const auto body = hit.collider->AttachedBody()) {
        // An impulse of 30 is cut to 8 for a mass of 2, and acts in full from a mass of 7.5
        // upwards.
        const float push = std::min(impulse, kMostKick * body->mass);
        body->AddForceAtPosition(Object().Forward() * push, hit.point, ForceMode::Impulse);
    }
    SceneObject& target = hit.collider->Object();
    // Asked before the hit, which could change the answer.
    const bool felt = FeelsHits(target);
    HitWithBullet(target, {damage, sender});
    return felt;
}

void Projectile::Finish() {
    flying = false;
    // A streak is seen for this last frame too, or a short shot would have none.
    if (streakLength == 0) model->SetActive(false);
    if (const auto trail = GetComponent<ParticleEffect>()) trail->Stop();
    CallLater(linger, &Projectile::Return);
}

void Projectile::Return() {
    GetComponent<PoolMember>()->ReturnToPool();
}

}  // namespace halvex
