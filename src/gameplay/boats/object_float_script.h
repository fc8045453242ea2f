#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Floats a body of any mass, with gravity on, against flat water.
class ObjectFloatScript final : public Component {
public:
    float waterLevel = 0;         ///< World height at which buoyancy equals the weight.
    float floatThreshold = 2;     ///< Metres of depth over which it grows by the weight.
    float waterDensity = 0.125f;  ///< Damps the vertical speed.
    float downForce = 4;          ///< Metres a second squared downwards, while it floats.

private:
    void OnPhysicsStep() override;

    float forceFactor = 0;
    Vec3 floatForce = kZero;
};

}  // namespace halvex
