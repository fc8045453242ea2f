#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Turns the fire button, F, Control and the mouse into shots while a weapon is held and into blows while none is.
class CombatInput : public Component {
public:
    float memory = 0.25f;  ///< Seconds for which a press that comes too early is kept.

    /// For the HUD's aim toggle.
    void StartAiming();
    void StopAiming();

private:
    void OnUpdate() override;

    double wantedUntil = -1;
};

}  // namespace halvex
