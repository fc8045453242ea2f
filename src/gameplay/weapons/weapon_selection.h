#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace halvex {

class Animator;
class GameController;
class Image;
class MyToggle;
class ShooterManager;
class ShooterWeapon;

/// The on-foot HUD's weapon switcher and dash button. Index 0 is the fists, 1 the hand gun, 2 the AK47, 3 the sniper
/// rifle and 4 the rocket launcher; the last three are behind rewarded ads.
class WeaponSelection : public Component {
public:
    Ref<ShooterManager> weaponHandler;
    Ref<Animator> animator;         ///< The player's.
    Ref<SceneObject> dashParticle;  ///< Active while a dash runs.
    Ref<MyToggle> aimToggle;
    Ref<SceneObject> circleMenu;     ///< The weapon wheel.
    Ref<SceneObject> playerControl;  ///< The play controls, which the wheel hides.
    Ref<Image> shootImage;           ///< The fire button's.
    Sprite handSprite;
    Sprite fireSprite;
    Ref<SceneObject> sinperADIcon;
    Ref<SceneObject> rocketADIcon;
    Ref<SceneObject> ak47ADIcon;
    std::vector<Ref<ShooterWeapon>> shooterWeapons;  ///< By index; element 0 is only ever hidden.
    Ref<GameController> gameController;              ///< Taken when enabled.
    bool playingDash = false;
    float force = 50;  ///< Not used: the dash's movement is its animation's.

    /// Equips a free or unlocked weapon, and asks for a rewarded ad for any other.
    void SelectWeapon(int index);
    void SelectWeapon(ShooterWeapon& weapon);
    /// Equips it without asking.
    void SelectWeaponFunction(int index);
    void UpdateADIcons();
    /// Spends a power-up on a dash, or asks for a rewarded refill when none is left.
    void PlayDashAbility();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool IsSimpleMode() const;
    Sequence Dash();
    void EndDash();

    SequenceHandle dash;
};

}  // namespace halvex
