#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "kits/character/character_animation.h"
#include "kits/combat/targeting.h"

namespace halvex {

class MeleeHitBox;
class ThirdPersonController;

/// Throws a character's punches and kicks. Blows that follow each other make a combo, and each turns and steps towards
/// whatever is best placed to take it.
class MeleeManager : public Component {
public:
    Ref<MeleeHitBox> hitBox;  ///< Ahead of the character, on an object that is inactive between blows.
    TargetLayers layers;
    std::array<int, character_animation::kBlows.size()> blowDamage{25, 25, 30, 45};
    float lungeRange = 2.4f;  ///< Metres from which it steps in.
    const AudioClip* swingSound = nullptr;
    Template hitEffect;

    Event<> onHit;  ///< A blow struck something that felt it.

    /// Throws the next blow unless the last is still on its way, and tells whether it did.
    bool Attack();
    /// Drops the blow and the combo.
    void Interrupt();

private:
    void OnCreate() override;
    void OnDisable() override { Interrupt(); }

    void StepIn(const character_animation::Blow& blow);
    Sequence Strike(character_animation::Blow blow);
    void OnHitBoxEntered(MeleeHitBox& box, Collider& other);
    Vec3 Chest() const { return Object().Position() + kUp * 1.3f; }

    Ref<ThirdPersonController> controller;
    SequenceHandle strike;
    std::size_t nextBlow = 0;
    double comboEnd = 0;
    bool landed = false;  ///< A blow hurts one victim, and not the fighter who then takes its place.
};

}  // namespace halvex
