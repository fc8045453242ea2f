/*
 * Drives a fighter through its life. Each update first deals with death and with removal when it
 * is far off or has lost its enemy, then finds the enemy by name and either fights or stands
 * still. Its moves go through the controller and its blows through the melee manager, while events
 * from its health delay its next attack and schedule the body's removal. A vehicle or one huge hit
 * can swap the body for a rag doll.
 */
#include "kits/character/simple_melee_ai.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "kits/character/melee_manager.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/health_controller.h"

namespace halvex {
namespace {

constexpr float kSquareUpRange = 3;  ///< Metres within which it keeps its face to the enemy.
constexpr float kLookAhead = 1.4f;   ///< Metres.
constexpr float kRunOverSpeed = 5;   ///< Metres a second.
constexpr float kVehicleMass = 150;  ///< Kilograms; anything lighter only jostles.

}  // namespace

void SimpleMeleeAI::TakeDamage(const Damage& damage) {
    health->TakeDamage({damage.damageValue, damage.sender ? damage.sender : enemy});
}

void SimpleMeleeAI::OnCreate() {
    controller = GetComponent<ThirdPersonController>();
    melee = GetComponent<MeleeManager>();
    health = GetComponent<HealthController>();
    health->onDamaged.Subscribe(this, &SimpleMeleeAI::OnDamaged);
    health->onDead.Subscribe(this, &SimpleMeleeAI::OnDead);
    nextAttack = Time::Now() + attackPause;
    // Starts the clock at creation, or one that spawns out of sight late in the game would count
    // as having lost its enemy at once.
    lastBrush = Time::Now();
}

void SimpleMeleeAI::OnUpdate() {
    if (health->IsDead()) {
        // The body stays solid until it has come to rest, and is then walked over.
        if (!controller->IsGrounded()) return;
        controller->SetEnabled(false);
        // Comes before the collider goes, as a body still under physics would then drop through
        // the ground.
        GetComponent<Rigidbody>()->SetKinematic(true);
        GetComponent<Collider>()->SetEnabled(false);
        SetEnabled(false);
        return;
    }

    const Ref<Camera> camera = Camera::Main();
    if (camera && Distance(camera->Object().Position(), Object().Position()) > giveUpRange) Object().Destroy();
    // One that chases a running player round and round would otherwise never end, and each shot adds another.
    if (!seen && Time::Now() > lastBrush + loseTime) Object().Destroy();
    if (!enemy && Time::Reached(nextSearch)) {
        enemy = Scenes::Find(enemyName);
        // The search by name is repeated every 2 seconds at most, not on each update, while there
        // is no enemy.
        nextSearch = Time::Now() + 2;
    }

    if (enemy && !enemy->GetComponent<HealthController>()->IsDead()) {
        Fight();
    } else {
        controller->Move(kZero);
    }
}

void SimpleMeleeAI::Fight() {
    const Vec3 way = enemy->Position() - Object().Position();
    const float distance = Length(Flat(way));
    const bool close = distance < kSquareUpRange;
    if (close) lastBrush = Time::Now();
    controller->Face(close ? std::optional(YawOf(way)) : std::nullopt);

    // Slows down on approach: with a range of 1.25 it runs at full speed from 1.95 metres, at half
    // at 1.45 and stops at 0.95, which is inside its reach.
    const float speed = runSpeed * InverseLerp(attackRange - 0.3f, attackRange + 0.7f, distance);
    // Nearer than the look-ahead, the sweep would reach past the enemy and find obstacles that are
    // not in the way, so it goes straight.
    controller->Move((distance > kLookAhead ? Steer(Normalized(Flat(way))) : Normalized(Flat(way))) * speed);

    // Height counts here, unlike in the distance above, so an enemy overhead is not punched at.
    // `Attack` is tried last: a refusal leaves `nextAttack` alone, and it tries again on the next
    // update.
    if (Length(way) < attackRange && Time::Reached(nextAttack) && melee->Attack()) {
        const bool followUp = Random().Chance(0.4f);
        // Four times in ten the next blow is due at once and lands in the combo as soon as the
        // manager accepts it; otherwise it pauses for 0.7 to 1.5 times `attackPause`.
        nextAttack = Time::Now() + (followUp ? 0 : attackPause * Random().Range(0.7f, 1.5f));
    }
}

Vec3 SimpleMeleeAI::Steer(const Vec3& wanted) {
    const auto isClear = [this](const Vec3& direction) {
        // With a radius of 0.28 at a height of 0.7, anything that ends lower than 0.42 metres
        // above the feet goes unnoticed.
        const Vec3 hips = Object().Position() + kUp * 0.7f;
        return !Physics::SphereCast(hips, 0.28f, direction, kLookAhead, {.layers = obstacles, .ignore = &Object()});
    };
    if (isClear(wanted)) return wanted;
    // The whole of the last side is tried before the other, so 105 degrees there wins over 35 on
    // the far side. Choosing afresh each time could make it dither in front of a wall.
    for (const float side : {detourSide, -detourSide}) {
        for (const float angle : {35.0f, 70.0f, 105.0f}) {
            const Vec3 direction = Yaw(angle * side) * wanted;
            if (!isClear(direction)) continue;
            detourSide = side;
            return direction;
        }
    }
    // Hemmed in on both sides, it pushes on towards the enemy.
    return wanted;
}

void SimpleMeleeAI::OnCollisionEnter(const Collision& collision) {
    if (!collision.body || collision.body->mass < kVehicleMass) return;
    // Its own running into a parked car does not count.
    const Vec3 velocity = collision.body->Velocity();
    // Only the speed along the contact normal counts: a vehicle at 8 metres a second that strikes
    // at 60 degrees to it brings 4, which is not enough.
    if (glm::dot(velocity, collision.normal) < kRunOverSpeed) return;
    health->Kill();
    GoLimp(velocity + kUp * 3.0f);
}

void SimpleMeleeAI::OnDamaged(const Damage& damage) {
    lastBrush = Time::Now();
    // Replaces the time set before, so that hits in quick succession keep putting its attack off.
    nextAttack = Time::Now() + character_animation::kHitSeconds + attackPause * Random().Range(0.0f, 0.4f);
    // Only the hit that leaves it dead can throw it, and only from `hugeHit` points up.
    if (!health->IsDead() || damage.damageValue < hugeHit) return;
    const Vec3 away = damage.sender ? Flat(Object().Position() - damage.sender->Position()) : -Object().Forward();
    GoLimp(Normalized(away) * 4.0f + kUp * 3.5f);
}

void SimpleMeleeAI::OnDead() {
    Object().DestroyAfter(corpseTime);
}

void SimpleMeleeAI::GoLimp(const Vec3& velocity) {
    // Without a rag doll the body stays and goes after `corpseTime`. An object already due to go
    // must not leave a second doll.
    if (!ragDoll || Object().IsDoomed()) return;
    SceneObject& doll = Instantiate(ragDoll, Object().WorldPose());
    for (const auto& limb : doll.GetComponentsInChildren<Rigidbody>()) {
        // Each limb strays a little from the common velocity, so that the doll tumbles instead of
        // flying stiffly.
        limb->SetVelocity(velocity + Random().InsideUnitSphere() * 1.5f);
    }
    doll.DestroyAfter(corpseTime);
    Object().Destroy();
}

}  // namespace halvex
