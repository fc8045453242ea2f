#pragma once

#include <functional>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Each shows something of the game on the HUD, and changes nothing in it.
namespace halvex {

class HealthController;
class ShooterManager;
class ShooterWeapon;

class HealthGauge : public Component {
public:
    Ref<HealthController> health;
    Ref<Image> bar;
    Ref<Image> trail;    ///< Behind the bar: what has just been lost.
    Ref<Element> flash;  ///< Lights up with each blow.

private:
    void OnUpdate() override;
};

/// The crosshair, the hit marker, the scope and the picture of the weapon in hand.
class WeaponGauge : public Component {
public:
    Ref<ShooterManager> shooter;
    std::vector<Ref<ShooterWeapon>> weapons;  ///< Element 0 stands for the fists.
    std::vector<Sprite> pictures;             ///< One for each weapon.
    Ref<Image> picture;
    Ref<SceneObject> crosshair;
    Ref<SceneObject> scope;
    Ref<Element> hitMarker;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

class Speedometer : public Component {
public:
    std::function<Ref<SceneObject>()> vehicle;
    Ref<Text> reading;  ///< Kilometres an hour.
    Ref<Image> bar;
    float fullScale = 180;  ///< Kilometres an hour.

private:
    void OnUpdate() override;
};

/// Tells the pilot to turn back while the helicopter is near the edge of where it may fly.
class EdgeWarning : public Component {
public:
    std::function<Ref<SceneObject>()> vehicle;
    Ref<SceneObject> sign;

private:
    void OnUpdate() override;
};

}  // namespace halvex
