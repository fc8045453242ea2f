#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// A HUD button with two states. Its events are raised even when the value does not change.
class MyToggle : public Component {
public:
    bool toggleValue = false;
    Event<> onToggleTrue;
    Event<> onToggleFalse;

    void ToggleInteract() { Set(!toggleValue); }
    void ToggleOn() { Set(true); }
    void ToggleOff() { Set(false); }

private:
    void Set(bool value) {
        toggleValue = value;
        (value ? onToggleTrue : onToggleFalse).Raise();
    }
};

}  // namespace halvex
