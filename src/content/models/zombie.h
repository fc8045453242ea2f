#pragma once

#include "engine/scene/template.h"

namespace halvex {

/// "Zombie": each copy comes in the next of the zombies' dresses.
Template ZombieTemplate();

}  // namespace halvex
