#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace halvex {

struct Damage;

/// Makes a character cry out and flinch when it is hurt, and fall when it dies.
class DamageReaction : public Component {
public:
    const AudioClip* hurtSound = nullptr;
    const AudioClip* deathSound = nullptr;
    float staggerTime = 0;      ///< Seconds for which a hit stops its blow and drives it back; 0 for not at all.
    float staggerSpeed = 1.2f;  ///< Metres a second.

private:
    void OnCreate() override;
    void OnDamaged(const Damage& damage);
    void OnDead();
};

}  // namespace halvex
