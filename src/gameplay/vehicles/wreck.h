#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace halvex {

/// The burnt shell of a destroyed vehicle. Its explosion tosses the body on its object, which lies a while and then
/// sinks away.
class Wreck : public Component {
public:
    Template explosion;
    float tossSpeed = 6;  ///< Metres a second.
    float seconds = 7;    ///< Until it sinks.

private:
    void OnStart() override { StartSequence(BurnOut()); }
    Sequence BurnOut();
};

}  // namespace halvex
