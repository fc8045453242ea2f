#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "kits/combat/targeting.h"

namespace halvex {

class Animator;
class ShooterWeapon;
class ThirdPersonCamera;
class ThirdPersonController;

/// Holds, aims and fires a character's weapon. While it is switched off the weapon is put away.
class ShooterManager : public Component {
public:
    Ref<ThirdPersonCamera> camera;  ///< Shots go where the middle of its view is.
    Ref<SceneObject> hand;          ///< The parent of the weapons.
    TargetLayers layers;
    Vec3 shoulder{0.18f, 1.45f, 0};  ///< Where shots leave: within the body, so that none starts beyond a wall.
    float raisedTime = 1.2f;         ///< Seconds for which the weapon stays up after a shot from the hip.
    const AudioClip* equipSound = nullptr;

    Event<> onHit;  ///< A shot struck something that felt it.

    /// Takes the `ShooterWeapon` on that object in the right hand; an empty object leaves the hand free.
    void SetRightWeapon(Ref<SceneObject> weaponObject);
    Ref<ShooterWeapon> RightWeapon() const { return weapon; }

    void SetAiming(bool value) { aiming = value; }
    bool IsAiming() const;
    /// Aiming through a telescopic sight.
    bool IsScoped() const;
    /// Aiming, or having just fired: the character then faces where the camera does.
    bool IsWeaponRaised() const;

    /// Fires if the weapon is ready, and tells whether it did.
    bool Shoot();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool CanShoot() const;
    void ShowStance();

    Ref<ThirdPersonController> controller;
    Ref<Animator> animator;
    Ref<ShooterWeapon> weapon;
    bool aiming = false;
    double raisedUntil = 0;
    float pitchOffset = 0;  ///< Degrees from the view down to the last shot, which aim assist may have bent.
    float yawOffset = 0;    ///< The same to the right.
};

}  // namespace halvex
