#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Shakes the cameras that listen, each time that its object is activated.
class Tremor : public Component {
public:
    static inline Event<const Tremor&> started;

    float strength = 1;  ///< From 0 to 1.
    float range = 45;    ///< Metres at which it has faded.

    float StrengthAt(const Vec3& place) const {
        return strength * InverseLerp(range, 0, Distance(place, Object().Position()));
    }

private:
    void OnEnable() override { started.Raise(*this); }
};

}  // namespace halvex
