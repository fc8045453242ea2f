#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/combat/damage.h"

namespace halvex {

class Animator;
class NavMeshAgent;

/// Wanders until the player comes near, then hunts them for good. Root motion moves the body; a navigation agent on a
/// short leash finds the way, turns the body and lends it its height.
class Zombie : public Component, public IDamageable, public IMortal {
public:
    static constexpr int kVehicleLayer = 10;  ///< The touch of a body on it runs a zombie over.

    Template zombieRagdoll;   ///< Takes its place when it is run over.
    Ref<SceneObject> player;  ///< Whom it hunts.
    float attackDelay = 3;    ///< Seconds from one attack to the next, at least.
    float rotateDelay = 5;    ///< Seconds from one heading to the next while it wanders.
    float health = 100;
    std::vector<Ref<SceneObject>> hitBoxes;
    bool isWanding = true;             ///< Otherwise it is chasing.
    float playerDetectionRadius = 10;  ///< Metres.

    void ApplyDamage(float damage) override;
    bool IsDead() const override { return health <= 0; }
    /// Hides the body after a while, which hands it back to the manager.
    Sequence DisableZombie();

    void SetHitBoxesActive(bool active) {
        for (const Ref<SceneObject>& box : hitBoxes) box->SetActive(active);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnRootMotion() override;
    void OnTriggerEnter(Collider& other) override;

    void Wander(float distance);
    void Chase();

    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    double attackTime = 0;  ///< Game time after which it may attack.
    double rotateTime = 0;  ///< Game time after which it draws a new heading.
    Vec3 worldDeltaPosition = kZero;
    Vec3 position = kZero;
};

}  // namespace halvex
