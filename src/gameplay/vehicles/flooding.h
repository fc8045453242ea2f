#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

/// What a trigger tagged "Water" does to the vehicle on this object: it splashes, is held back as it sinks, and is
/// given up by its rider once it is under.
class Flooding : public Component {
public:
    Template splash;
    float resistance = 5;   ///< Per second.
    float giveUpDepth = 2;  ///< Metres of water over its origin.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;

    Ref<Collider> water;
    bool givenUp = false;
};

}  // namespace halvex
