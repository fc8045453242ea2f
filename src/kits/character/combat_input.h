#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Turns the fire button into shots while a weapon is held and into punches while none is.
class CombatInput : public Component {
public:
    /// For the HUD's aim toggle.
    void StartAiming();
    void StopAiming();
};

}  // namespace halvex
