#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Sounds a character's steps.
class Footsteps : public Component {};

}  // namespace halvex
