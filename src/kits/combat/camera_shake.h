#pragma once

#include "engine/core/math.h"

namespace halvex {

/// The shaking of one camera: jolts add up, and die away within about half a second.
class CameraShake {
public:
    /// From 0 to 1.
    void Add(float jolt) { strength = Clamp01(strength + jolt); }
    void Settle(float seconds) { strength = MoveTowards(strength, 0, 1.8f * seconds); }
    /// What to turn the view by at this moment.
    Quat Wobble(float scale = 1) const;

private:
    float strength = 0;
};

}  // namespace halvex
