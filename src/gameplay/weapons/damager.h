#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/combat/damage.h"

namespace halvex {

class PoolMember;

/// The hit points of a vehicle or a prop. It sits on the object of the collider that weapons hit.
class Damager : public Component, public IDamageable {
public:
    Template Effect;  ///< Optional: appears at its death, and makes that count towards the "destroyed" milestones.
    Ref<SceneObject> originalObject;  ///< Optional: a further object that goes with it.
    float HP = 100;
    bool DestroyOnDead = true;  ///< Whether `originalObject` does go.
    Event<> onDead;             ///< Raised last, while everything that goes is still there.

    /// The dead, and a helicopter that is being flown, take none.
    void ApplyDamage(float damage) override;
    void Dead();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<PoolMember> objPool;
    float fullHP = 0;
};

}  // namespace halvex
