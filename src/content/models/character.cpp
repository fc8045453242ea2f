/*
 * Turns a bare scene object into a character: first the figure, then a capsule with a rigid body,
 * health and its reactions, the controller, the fists and the feet. `CharacterLayers` is spread
 * over the parts: `body` goes on the object itself, `fists` on the hit box and `targets` on the
 * melee manager. Sounds are handed over by address, so the clips have to outlive the character.
 */
#include "content/models/character.h"

#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/effects.h"
#include "content/sounds/sounds.h"
#include "kits/character/damage_reaction.h"
#include "kits/character/fatal_depths.h"
#include "kits/character/footsteps.h"
#include "kits/character/melee_manager.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/health_controller.h"
#include "kits/combat/melee_hit_box.h"

namespace halvex {
namespace {

void AddBody(SceneObject& object) {
    // The capsule's centre is raised by half its height, so the object's origin lies at the soles.
    // Zero friction keeps the body from clinging to walls it is pushed against.
    object.AddComponent<Collider>(CapsuleShape{human::kRadius, human::kHeight}, kUp * (human::kHeight / 2)).friction =
        0;
    auto& body = object.AddComponent<Rigidbody>();
    body.mass = 80;
    body.locks = Locks::Tilt;
    body.continuous = true;
}

void AddFists(SceneObject& object, const CharacterLayers& characterLayers) {
    // One generous box from the ankles to the head, so that a blow that looks right always lands.
    SceneObject& box = object.AddChild("HitBox");
    box.layer = characterLayers.fists;
    // Centred 0.95 m up and 0.6 m ahead, it spans heights from 0.15 m to 1.75 m and reaches from
    // 0.1 m to 1.1 m in front. Being a trigger, it pushes nobody.
    box.AddComponent<Collider>(BoxShape{{0.8f, 1.6f, 1}}, Vec3{0, 0.95f, 0.6f}).isTrigger = true;
    // The box starts switched off, so merely standing close to somebody is no blow.
    box.SetActive(false);

    auto& melee = object.AddComponent<MeleeManager>();
    melee.hitBox = box.AddComponent<MeleeHitBox>();
    melee.layers = characterLayers.targets;
    melee.swingSound = &sounds::kSwing;
    melee.hitEffect = effects::BodyHit(false);
}

void AddFeet(SceneObject& object) {
    auto& footsteps = object.AddComponent<Footsteps>();
    footsteps.stepSound = &sounds::kFootstep;
    footsteps.jumpSound = &sounds::kJump;
    footsteps.landSound = &sounds::kLand;
    footsteps.dashSound = &sounds::kDash;
    footsteps.dust = effects::Dust();
}

void AddMortality(SceneObject& object) {
    object.AddComponent<HealthController>();
    auto& reaction = object.AddComponent<DamageReaction>();
    reaction.hurtSound = &sounds::kHurt;
    reaction.deathSound = &sounds::kDeath;
    auto& depths = object.AddComponent<FatalDepths>();
    depths.waterLevel = sites::kWaterLevel;
    depths.splash = effects::Splash();
}

}  // namespace

void AddCharacter(SceneObject& object, const Dress& dress, Role role, const CharacterLayers& characterLayers) {
    object.layer = characterLayers.body;
    AddHuman(object, dress, role);
    AddBody(object);
    AddMortality(object);
    object.AddComponent<ThirdPersonController>().groundLayers = layers::kFooting | LayerMask{layers::kMetal};
    AddFists(object, characterLayers);
    AddFeet(object);
}

}  // namespace halvex
