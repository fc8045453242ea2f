#pragma once

#include "engine/scene/template.h"

namespace halvex {

struct Dress;

/// "Fighter": what a struck pedestrian in that dress turns into. It goes for the player.
Template FighterTemplate(const Dress& dress);

}  // namespace halvex
