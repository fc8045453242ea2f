#pragma once

#include "engine/scene/component.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Shows how crossings are switched through the facade: two of them change on a timer, and on the keys 1 and 2.
class PedestrianExample : public Component {
private:
    static constexpr float _crossingTimer = 10;  ///< Seconds between changes.

    void OnUpdate() override;

    float _time = 0;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
