#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

/// Kills a character who falls out of the world, or sinks in a trigger tagged "Water". Nobody here can swim.
class FatalDepths : public Component {
public:
    float worldBottom = -30;  ///< The height below which there is nothing.
    float waterLevel = 0;     ///< The height of the surface within the trigger.
    float drownDepth = 1.5f;  ///< Metres of water over the feet.
    float sinkSpeed = 1.5f;   ///< Metres a second that the water slows a fall to.
    Template splash;

private:
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    bool wet = false;
};

}  // namespace halvex
