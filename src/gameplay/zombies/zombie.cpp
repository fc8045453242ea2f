/*
 * Drives a zombie through wandering, chase, attack and death, from its enabling until it is
 * hidden. `OnUpdate` steers the agent and sets animator parameters, while the animation's root
 * motion moves the body in `OnRootMotion`. The two positions can drift apart, so `OnUpdate` also
 * pulls the agent back. Enabling resets health and mode, which lets the same object live again.
 */
#include "gameplay/zombies/zombie.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/tween.h"
#include "gameplay/city/milestones.h"
#include "gameplay/flow/save_data.h"
#include "gameplay/zombies/zombie_animation.h"

namespace halvex {
namespace {

using namespace zombie_animation;

constexpr float kFullHealth = 100;
constexpr float kReach = 1;  ///< Metres within which it stops chasing and attacks.
constexpr float kSecondsLyingDead = 3;

}  // namespace

// Not left to the start, since a shot can land between the first placing and the first frame.
void Zombie::OnCreate() {
    agent = GetComponent<NavMeshAgent>();
    animator = GetComponent<Animator>();
    // The agent keeps a position of its own and leaves the body's to `OnRootMotion`.
    agent->updatePosition = false;
}

void Zombie::OnEnable() {
    isWanding = true;
    health = kFullHealth;
    animator->SetBool(kChasing, false);
    // It may have been hidden in the middle of an attack, or dead.
    SetHitBoxesActive(false);
    agent->isStopped = false;
}

void Zombie::OnUpdate() {
    const float distance = Distance(Object().Position(), player->Position());
    if (isWanding) {
        Wander(distance);
    } else {
        Chase();
    }
    worldDeltaPosition = agent->NextPosition() - Object().Position();

    if (Time::Now() > attackTime && distance < kReach) {
        animator->SetTrigger(kAttack);
        attackTime = Time::Now() + attackDelay;
    }
    if (Length(worldDeltaPosition) > agent->radius) {
        // Takes a tenth off the gap: with a radius of 0.5, an agent 2 m ahead is put at 1.8 m.
        agent->SetNextPosition(Object().Position() + 0.9f * worldDeltaPosition);
    }
}

void Zombie::Wander(float distance) {
    if (distance < playerDetectionRadius) isWanding = false;
    if (Time::Now() > rotateTime) {
        Tween::Rotate(Object(), Yaw(static_cast<float>(Random().Range(0, 360))), 1);
        rotateTime = Time::Now() + rotateDelay;
    }
    animator->SetBool(kWalking, true);
}

void Zombie::Chase() {
    animator->SetBool(kWalking, false);
    agent->SetDestination(player->Position());
    animator->SetBool(kChasing, agent->RemainingDistance() > kReach);
}

void Zombie::OnRootMotion() {
    position = animator->RootPosition();
    position.y = agent->NextPosition().y;
    Object().SetPosition(position);
}

void Zombie::ApplyDamage(float damage) {
    // Keeps a death from being counted twice: two hits of 60 leave 40 and then -20, and a third
    // stops here.
    if (health <= 0) return;
    // A hit starts the hunt from any distance.
    isWanding = false;
    animator->SetTrigger(kHit);
    health -= damage;
    if (health > 0) return;

    animator->SetTrigger(kDie);
    agent->isStopped = true;
    CountTowardsMilestone(SaveData::zombieKilled, "Zombie_", "_Killed");
    StartSequence(DisableZombie());
}

Sequence Zombie::DisableZombie() {
    co_await Wait(kSecondsLyingDead);
    Object().SetActive(false);
}

void Zombie::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    if (!body || body->Object().layer != kVehicleLayer) return;
    Instantiate(zombieRagdoll, Object().WorldPose());
    // Hiding also ends a `DisableZombie` still waiting, which would otherwise hide the zombie in
    // its next life.
    Object().SetActive(false);
}

}  // namespace halvex
