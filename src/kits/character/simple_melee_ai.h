#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/combat/damage.h"

namespace halvex {

class HealthController;
class MeleeManager;
class ThirdPersonController;

/// Runs at its enemy and punches, with the `ThirdPersonController` and the `MeleeManager` on its object. It removes
/// itself a while after its death, when it has been left far behind, and when it has lost its enemy: it has neither
/// come near it nor been hurt for a while, and no camera sees it go.
class SimpleMeleeAI : public Component {
public:
    std::string enemyName = "Player";
    LayerMask obstacles;        ///< What it steers round.
    float runSpeed = 4;         ///< Metres a second.
    float attackRange = 1.25f;  ///< Metres.
    float attackPause = 1;      ///< Seconds between two attacks, on average.
    float giveUpRange = 70;     ///< Metres from the camera.
    float loseTime = 20;        ///< Seconds without a brush with its enemy after which it has lost it.
    float corpseTime = 6;       ///< Seconds.
    Template ragDoll;           ///< Optional: takes its place when a vehicle or one huge hit kills it.
    int hugeHit = 90;           ///< Points of damage.

    /// A hit whose sender is not known is laid at the enemy's door.
    void TakeDamage(const Damage& damage);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnVisibilityChanged(bool visible) override { seen = visible; }

    void OnDamaged(const Damage& damage);
    void OnDead();
    void Fight();
    /// The clear direction nearest to the wanted one.
    Vec3 Steer(const Vec3& wanted);
    void GoLimp(const Vec3& velocity);

    Ref<ThirdPersonController> controller;
    Ref<MeleeManager> melee;
    Ref<HealthController> health;
    Ref<SceneObject> enemy;
    double nextAttack = 0;
    double nextSearch = 0;
    double lastBrush = 0;  ///< When it was last within reach of its enemy, or hurt.
    bool seen = false;
    float detourSide = 1;  ///< 1 for right, -1 for left. Keeping to one side gets it round a corner.
};

}  // namespace halvex
