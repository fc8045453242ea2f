#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// A firearm.
class ShooterWeapon : public Component {};

}  // namespace halvex
