/*
 * Puts a zombie together from a physics body, a dressed human model, a voice, a burst of earth, a
 * navigation agent and a claw, and gives it the template of its remains. `ZombieTemplate` counts
 * its copies, and `BuildZombie` turns that count into the dress and passes it to the voice. The
 * same dress goes to the remains, so the body that falls matches the one that stood.
 */
#include "content/models/zombie.h"

#include "content/layers.h"
#include "content/models/effects.h"
#include "content/models/people/human.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_effect.h"
#include "gameplay/weapons/my_hit_box.h"
#include "gameplay/zombies/zombie.h"
#include "gameplay/zombies/zombie_voice.h"

namespace halvex {
namespace {

// `Zombie` has its own constant for this layer, so the build stops if the two numbers ever differ.
static_assert(layers::kVehicle == Zombie::kVehicleLayer);

constexpr float kRagDollSeconds = 8;

// Weapons and vehicles meet the trigger. The solid inside it keeps a wanderer out of walls, and is on an object of its
// own because weapons hurt once for each collider beside the `Zombie`.
void AddBody(SceneObject& zombie) {
    const Vec3 middle = kUp * (human::kHeight / 2);
    zombie.layer = layers::kEnemy;
    zombie.AddComponent<Collider>(CapsuleShape{human::kRadius + 0.08f, human::kHeight + 0.1f}, middle).isTrigger = true;
    zombie.AddChild("Solid")
        .AddComponent<Collider>(CapsuleShape{human::kRadius, human::kHeight - 0.2f}, middle)
        .friction = 0;
    Rigidbody& body = zombie.AddComponent<Rigidbody>();
    body.mass = 30;
    body.drag = 8;
    // With height locked and gravity off, physics can push the zombie sideways but not lift, drop
    // or topple it.
    body.locks = Locks::HeightAndRotation;
    body.useGravity = false;
}

// Just one, since every entry of a hit box hurts.
SceneObject& AddClaw(SceneObject& zombie) {
    SceneObject& claw = AddLimbSocket(zombie, Limb::RightHand, "Claw");
    claw.layer = layers::kEnemyWeapon;
    claw.AddComponent<Collider>(SphereShape{0.13f}).isTrigger = true;
    claw.AddComponent<MyHitBox>().targetTags = {"Player"};
    // Starts inactive, and reaches `Zombie` through `hitBoxes`.
    claw.SetActive(false);
    return claw;
}

void AddVoice(SceneObject& zombie, int number) {
    ZombieVoice& voice = zombie.AddComponent<ZombieVoice>(number);
    voice.throat = zombie.AddComponent<AudioSource>();
    voice.groan = &sounds::kZombieGroan;
    voice.attack = &sounds::kZombieAttack;
    voice.death = &sounds::kZombieDeath;
}

/// Thrown up while it climbs out of the ground.
void AddEarth(SceneObject& zombie) {
    // At 12 a second for 2.5 seconds, some 30 clods fly up and fall back, among about 15 puffs of
    // fumes.
    const Emitter clods{.shape = ParticleShape::Chip,
                        .rate = 12,
                        .life = {0.5f, 0.8f},
                        .speed = {1.5f, 3.5f},
                        .size = {0.08f, 0.17f},
                        .startColor = palette::kCharcoal,
                        .endColor = palette::kInk,
                        .spread = 40,
                        .radius = 0.35f,
                        .gravity = 10};
    const Emitter fumes{.rate = 6,
                        .life = {0.9f, 1.4f},
                        .speed = {0.3f, 0.8f},
                        .size = {0.5f, 0.8f},
                        .growth = 2,
                        .startColor = palette::kMint.WithAlpha(0.55f),
                        .endColor = palette::kLeaf.WithAlpha(0),
                        .spread = 70,
                        .radius = 0.35f};
    zombie.AddComponent<ParticleEffect>(std::vector{clods, fumes}).duration = 2.5f;
}

Template Remains(const Dress& dress) {
    // The dress is captured by value, because the build function runs long after the reference
    // passed in here may have ended.
    return {"RagDoll", [dress](SceneObject& remains) {
                RagDollTemplate(dress).build(remains);
                AudioSource& rattle = remains.AddComponent<AudioSource>();
                rattle.clip = &sounds::kZombieDeath;
                // The sound comes from the remains, so it does not depend on the zombie's own
                // audio source still being there.
                rattle.playOnEnable = true;
                effects::Bump().build(remains.AddChild("Bump", kUp));
                // Takes the bump along too, since that is a child.
                remains.DestroyAfter(kRagDollSeconds);
            }};
}

void BuildZombie(SceneObject& object, int number) {
    const Dress dress = ZombieDress(number);
    AddBody(object);
    AddHuman(object, dress, Role::Zombie);
    AddVoice(object, number);
    AddEarth(object);
    NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
    agent.radius = 0.35f;
    agent.angularSpeed = 300;
    Zombie& zombie = object.AddComponent<Zombie>();
    zombie.zombieRagdoll = Remains(dress);
    // Comes after `AddHuman`, as the claw's socket is on the right hand.
    zombie.hitBoxes = {AddClaw(object)};
}

}  // namespace

Template ZombieTemplate() {
    // The counter lives in the lambda, hence `mutable`: the first copy gets 0, the next 1. It
    // never wraps here, so whatever takes the number must accept any count. Another call of
    // `ZombieTemplate` starts again from 0.
    return {"Zombie", [made = 0](SceneObject& object) mutable { BuildZombie(object, made++); }};
}

}  // namespace halvex
