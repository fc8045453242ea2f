#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Follows a character over its shoulder.
class ThirdPersonCamera : public Component {};

}  // namespace halvex
