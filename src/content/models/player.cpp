/*
 * Builds the player character and its on-foot camera, and returns a rig through which the rest of
 * the scene reaches them. `AddPlayer` first has `AddCharacter` fit out the object, then adds
 * camera, input, shooting and vehicle components, because these look up or refer to what is
 * already there. The melee manager's hit event drives the camera, and the dash trail hangs on the
 * player as a dormant child.
 */
#include "content/models/player.h"

#include "content/city/sites.h"
#include "content/models/character.h"
#include "content/models/people/human.h"
#include "content/models/projectiles.h"
#include "content/models/weapons.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particle_effect.h"
#include "gameplay/vehicles/simple_ik.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/character/combat_input.h"
#include "kits/character/melee_manager.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/third_person_camera.h"
#include "kits/character/third_person_controller.h"
#include "kits/character/third_person_input.h"
#include "kits/combat/health_controller.h"

namespace halvex {
namespace {

// The player must already carry its `ThirdPersonController` and `MeleeManager`: the first becomes
// the target, and the second is dereferenced here without a check.
ThirdPersonCamera& AddCamera(SceneObject& player) {
    SceneObject& object = SceneObject::Create("CharacterCamera");
    object.AddComponent<Camera>().nearClip = 0.12f;
    auto& camera = object.AddComponent<ThirdPersonCamera>();
    camera.target = player.GetComponent<ThirdPersonController>();
    camera.obstacles = layers::kSeenSolids;
    camera.lowestFeet = sites::kWaterLevel;
    camera.vehicles = {layers::kVehicle};
    camera.bodyRadius = human::kRadius;
    camera.bodyHeight = human::kHeight;
    // The handler holds the camera by reference, so it must not run after the camera component is
    // gone.
    player.GetComponent<MeleeManager>()->onHit.Subscribe(&camera, [&camera] {
        camera.Shake(0.35f);
        camera.Flank();
    });
    return camera;
}

SceneObject& AddDashTrail(SceneObject& player) {
    const Emitter streaks{.shape = ParticleShape::Spark,
                          .rate = 110,
                          .life = {0.2f, 0.35f},
                          .speed = {4, 8},
                          .size = {0.03f, 0.06f},
                          .startColor = palette::kCream,
                          .endColor = palette::kTeal.WithAlpha(0),
                          .direction = -kForward,
                          .spread = 4,
                          .offset = kUp,
                          .radius = 0.6f};
    const Emitter glow{.shape = ParticleShape::Glow,
                       .rate = 120,
                       .life = {0.15f, 0.22f},
                       .speed = {0, 0.5f},
                       .size = {0.45f, 0.7f},
                       .growth = 0.3f,
                       .startColor = palette::kTeal.WithAlpha(0.35f),
                       .endColor = palette::kBlue.WithAlpha(0),
                       .offset = kUp * 0.9f,
                       .radius = 0.45f};
    SceneObject& trail = player.AddChild("DashTrail");
    // The effect lasts as long as the dash animation, so a change to `kDashSeconds` carries over
    // to it. The child starts inactive, and whoever starts a dash has to activate it through
    // `PlayerRig::dashParticle`.
    trail.AddComponent<ParticleEffect>(std::vector{streaks, glow}).duration = character_animation::kDashSeconds;
    trail.SetActive(false);
    return trail;
}

}  // namespace

PlayerRig AddPlayer(const Pose& start) {
    SceneObject& player = SceneObject::Create("Player");
    player.tag = "Player";
    player.SetPose(start);
    AddCharacter(player, HeroDress(), Role::Player, {layers::kPlayer, layers::kWeapon, kPlayerTargets});
    player.GetComponent<HealthController>()->recoveryRate = 4;

    ThirdPersonCamera& camera = AddCamera(player);
    player.AddComponent<ThirdPersonInput>().camera = camera;
    auto& shooter = player.AddComponent<ShooterManager>();
    shooter.camera = camera;
    // Set before the return statement, which dereferences `shooter.hand` to hang the weapons on
    // this socket.
    shooter.hand = AddLimbSocket(player, Limb::RightHand, "WeaponHand");
    shooter.layers = kPlayerTargets;
    shooter.equipSound = &sounds::kEquip;
    player.AddComponent<CombatInput>();

    // The agent is present but starts disabled, so it does not steer the player until something
    // enables it.
    player.AddComponent<NavMeshAgent>().SetEnabled(false);
    player.AddComponent<SimpleIK>();
    player.AddComponent<VehicleInteraction>();
    // The values follow the field order of `PlayerRig`. Braces evaluate from left to right, so the
    // trail is added before the weapons.
    return {player, camera.Object(), AddDashTrail(player), AddWeapons(*shooter.hand)};
}

}  // namespace halvex
