/*
 * Decides when the weapon may fire, where the shot goes and how the character is posed. `Shoot`
 * works out a direction from the camera's aim, hands the launch to the weapon and then keeps it
 * raised for a while. `ShowStance` passes the outcome to the controller, camera and animator; it
 * runs on each update, after a shot and when the component is switched off.
 */
#include "kits/character/shooter_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "kits/character/shooter_weapon.h"
#include "kits/character/third_person_controller.h"

namespace halvex {

namespace anim = character_animation;

void ShooterManager::SetRightWeapon(Ref<SceneObject> weaponObject) {
    weapon = weaponObject ? weaponObject->GetComponent<ShooterWeapon>() : nullptr;
    // Time left over from a shot with the last weapon must not hold up the new one.
    raisedUntil = 0;
    if (weapon) Audio::Play(equipSound);
}

bool ShooterManager::CanShoot() const {
    return weapon && IsRunning() && controller->CanAct();
}

bool ShooterManager::IsAiming() const {
    return aiming && CanShoot();
}

bool ShooterManager::IsScoped() const {
    // `IsAiming` comes first because it is true only with a weapon in hand, which makes the access
    // after it valid.
    return IsAiming() && weapon->handling.scoped;
}

bool ShooterManager::IsWeaponRaised() const {
    return CanShoot() && (aiming || Time::Now() < raisedUntil);
}

bool ShooterManager::Shoot() {
    if (!CanShoot() || !weapon->IsReady()) return false;
    const WeaponHandling& handling = weapon->handling;
    const Vec3 origin = Object().Position() + Yaw(camera->ViewYaw()) * shoulder;
    // The aim comes from the camera but the shot leaves from the shoulder, so the direction is
    // taken from there to the chosen point. Assist narrows with the sights: a field of view of 44
    // gives 2.75, against 6 from the hip.
    const Sighting sighting{.view = camera->AimRay(),
                            .origin = origin,
                            .assistAngle = aiming ? handling.sights.fieldOfView / 16 : 6,
                            .fromTheHip = !aiming};
    const Vec3 direction = Normalized(ChooseAimPoint(sighting, layers, Object()) - origin);
    // The spread becomes radians because it is added to a unit vector: 3 degrees shift the
    // direction by at most 0.052 from the hip.
    const Vec3 stray = Random().InsideUnitSphere() * (handling.spread * kDegToRad / (aiming ? 3.0f : 1.0f));
    weapon->Shoot({origin, LookRotation(direction + stray)}, Object(), {this, [this] { onHit.Raise(); }});

    raisedUntil = Time::Now() + raisedTime;
    // The angle from straight up, less 90, is the pitch downwards: a shot 10 degrees below level
    // measures 100, and with the view at 4 the offset is 6. Aimed shots keep the pose on the view.
    pitchOffset = aiming ? 0 : Angle(direction, kUp) - 90 - camera->ViewPitch();
    yawOffset = aiming ? 0 : DeltaAngle(camera->ViewYaw(), YawOf(direction));
    animator->SetTrigger(anim::kShoot);
    camera->Kick(handling.kick * (aiming ? 0.6f : 1));
    camera->Shake(handling.shake);
    // Turns the character to the shot now instead of at the next update.
    ShowStance();
    return true;
}

void ShooterManager::OnCreate() {
    controller = GetComponent<ThirdPersonController>();
    animator = GetComponent<Animator>();
}

void ShooterManager::OnEnable() {
    if (hand) hand->SetActive(true);
}

void ShooterManager::OnDisable() {
    if (hand) hand->SetActive(false);
    // No update follows to lower the weapon, so the stance is written once more here.
    if (camera) ShowStance();
}

void ShooterManager::OnUpdate() {
    // Both offsets fade, so that a raised weapon drifts from the line of the last shot back to the
    // view.
    pitchOffset *= 1 - Approach(2, Time::Delta());
    yawOffset *= 1 - Approach(1, Time::Delta());
    ShowStance();
}

void ShooterManager::ShowStance() {
    const bool raised = IsWeaponRaised();
    controller->Face(raised ? std::optional(camera->ViewYaw() + yawOffset) : std::nullopt);
    camera->Zoom(IsAiming() ? &weapon->handling.sights : nullptr);
    animator->SetInteger(anim::kWeapon,
                         static_cast<int>(weapon && IsRunning() ? weapon->handling.hold : anim::Hold::Fists));
    animator->SetBool(anim::kAiming, raised);
    animator->SetFloat(anim::kPitch, raised ? Clamp(camera->ViewPitch() + pitchOffset, -60, 60) : 0);
}

}  // namespace halvex
