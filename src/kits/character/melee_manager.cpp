/*
 * Takes a blow from request to hit. `Attack` picks the blow, steps in and starts the `Strike`
 * sequence, which opens the hit box for part of the blow; whatever enters the box then takes the
 * damage. The controller is committed to a heading and speed twice, for the step in and for the
 * recovery.
 */
#include "kits/character/melee_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/health_controller.h"
#include "kits/combat/hits.h"
#include "kits/combat/melee_hit_box.h"
#include "kits/launcher/pool.h"

namespace halvex {
namespace {

namespace anim = character_animation;

constexpr float kStrikingDistance = 0.65f;  ///< Metres from the chest to what the fist should just reach.
constexpr float kComboPause = 0.35f;        ///< Seconds after a blow within which the next goes on with the combo.

}  // namespace

bool MeleeManager::Attack() {
    // The sequence ends halfway through the recovery, so the next blow may cut off the rest of
    // this one.
    if (!IsRunning() || !controller->CanAct() || strike.IsRunning()) return false;
    const std::size_t index = Time::Now() < comboEnd ? nextBlow : 0;
    const anim::Blow& blow = anim::kBlows[index];
    nextBlow = (index + 1) % anim::kBlows.size();
    // Counted from the start of the blow, so its own length is added: one of 0.5 seconds keeps the
    // combo open for 0.85.
    comboEnd = Time::Now() + blow.seconds + kComboPause;

    Animator& animator = *GetComponent<Animator>();
    animator.SetInteger(anim::kBlow, static_cast<int>(index));
    animator.SetTrigger(anim::kAttack);
    Audio::PlayAt(swingSound, Chest());
    // Must be set before the box opens, as the damage is read from it on contact.
    hitBox->damagePercentage = blowDamage[index];
    StepIn(blow);
    strike = StartSequence(Strike(blow));
    return true;
}

void MeleeManager::Interrupt() {
    strike.Stop();
    comboEnd = 0;
    // A stopped sequence never reaches its own line that closes the box.
    hitBox->Object().SetActive(false);
}

void MeleeManager::OnCreate() {
    controller = GetComponent<ThirdPersonController>();
    hitBox->onEntered.Subscribe(this, &MeleeManager::OnHitBoxEntered);
}

void MeleeManager::StepIn(const anim::Blow& blow) {
    if (!controller->IsGrounded()) return;
    const Vec3 heading = Yaw(controller->WantedHeading()) * kForward;
    const std::optional<Vec3> target = ChooseBlowTarget(Chest(), heading, lungeRange, layers, Object());
    const Vec3 way = target ? Flat(*target - Chest()) : heading * kStrikingDistance;
    // Closes the gap by the time the hit window ends: a target 1.85 metres off and a `hitUntil` of
    // 0.3 give 1.2 / 0.3, or 4 metres a second. With no target the way equals the striking
    // distance, and it only turns.
    const float speed = std::max(Length(way) - kStrikingDistance, 0.0f) / blow.hitUntil;
    // A target almost straight above or below gives no direction to turn to, so the wanted heading
    // stands in.
    controller->Commit(YawOf(Length(way) > 0.05f ? way : heading), Normalized(way) * speed, blow.hitUntil);
}

Sequence MeleeManager::Strike(anim::Blow blow) {
    landed = false;
    co_await Wait(blow.hitFrom);
    hitBox->Object().SetActive(true);
    co_await Wait(blow.hitUntil - blow.hitFrom);
    hitBox->Object().SetActive(false);

    const float recovery = (blow.seconds - blow.hitUntil) / 2;
    // Outlasts the wait below by one physics step, so that the hold does not lapse before the
    // sequence ends.
    if (controller->IsGrounded()) controller->Commit(controller->Heading(), kZero, recovery + Clock::kPhysicsStep);
    co_await Wait(recovery);
}

void MeleeManager::OnHitBoxEntered(MeleeHitBox& box, Collider& other) {
    if (landed || !FeelsHits(other.Object())) return;
    landed = true;
    Spawn(hitEffect, {other.ClosestPoint(Chest() + Object().Forward() * 0.3f), LookRotation(-Object().Forward())});
    if (const auto health = other.GetComponent<HealthController>())
        health->TakeDamage({box.damagePercentage, Object()});
    onHit.Raise();
}

}  // namespace halvex
