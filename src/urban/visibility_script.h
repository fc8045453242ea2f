#pragma once

#include "engine/scene/component.h"
#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// Sits beside an agent's renderer and tells whether the agent could vanish unnoticed.
class VisibilityScript : public Component {
public:
    bool IsNotInView() const { return _neverBeenVisible || _readyToRemove; }

    /// A reused agent counts as out of view until it is first seen.
    void Reset() {
        _readyToRemove = false;
        _neverBeenVisible = true;
    }

private:
    void OnVisibilityChanged(bool visible) override {
        _readyToRemove = !visible;
        if (visible) _neverBeenVisible = false;
    }

    bool _readyToRemove = false;
    bool _neverBeenVisible = false;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
