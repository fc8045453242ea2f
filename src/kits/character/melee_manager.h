#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Throws a character's punches.
class MeleeManager : public Component {};

}  // namespace halvex
