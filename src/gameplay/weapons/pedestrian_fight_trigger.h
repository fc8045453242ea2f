#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/combat/damage.h"

namespace halvex {

/// Replaces a pedestrian who is struck by a copy who fights back. Its object has a trigger collider of its own, and it
/// is armed while that is on: from each enabling until the first hit.
class PedestrianFightTrigger : public Component, public IHitable {
public:
    Template fightingPedestrian;  ///< Carries a `SimpleMeleeAI`.
    Ref<SceneObject> parent;      ///< The pedestrian's top object.
    Ref<SceneObject> spawnPoint;

    using IHitable::OnHit;
    void OnHit(float damage) override;
    void SwitchToFight(float damage);

    /// The last copy it made, until that goes away.
    const Ref<SceneObject>& Fighter() const { return fighter; }

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    Sequence ApplyDamageWithDelay(float damage);

    Ref<SceneObject> fighter;
};

}  // namespace halvex
