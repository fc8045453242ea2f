/*
 * Makes a character into an enemy: `AddCharacter` builds the body, then its damage and stagger are
 * tuned and an AI is added to steer it. The builder keeps its own copy of the dress, which also
 * clothes the rag doll.
 */
#include "content/models/fighter.h"

#include "content/layers.h"
#include "content/models/character.h"
#include "kits/character/damage_reaction.h"
#include "kits/character/melee_manager.h"
#include "kits/character/simple_melee_ai.h"

namespace halvex {

Template FighterTemplate(const Dress& dress) {
    return {"Fighter", [dress](SceneObject& object) {
                constexpr TargetLayers kTargets{{layers::kPlayer}, {layers::kPlayer}};
                AddCharacter(object, dress, Role::Fighter, {layers::kEnemy, layers::kEnemyWeapon, kTargets});
                // One figure for each of the four blows, the kick last. The component comes from
                // `AddCharacter`, which must therefore run first.
                object.GetComponent<MeleeManager>()->blowDamage = {7, 8, 10, 14};
                object.GetComponent<DamageReaction>()->staggerTime = 0.3f;

                auto& ai = object.AddComponent<SimpleMeleeAI>();
                ai.obstacles = {layers::kBuilding, layers::kProp, layers::kVehicle, layers::kEnemy};
                ai.ragDoll = RagDollTemplate(dress);
            }};
}

}  // namespace halvex
