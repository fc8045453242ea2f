#pragma once

#include "content/models/people/human.h"
#include "kits/combat/targeting.h"

namespace halvex {

/// Where a character stands in the layer matrix.
struct CharacterLayers {
    int body = 0;
    int fists = 0;
    TargetLayers targets;
};

/// What the player and a fighter share: a figure that walks, punches, is hurt and dies, but has nobody to steer it.
void AddCharacter(SceneObject& object, const Dress& dress, Role role, const CharacterLayers& characterLayers);

}  // namespace halvex
