#pragma once

#include "engine/physics/rigidbody.h"

namespace halvex {

/// A ship whose rudder and throttle stay where the stick leaves them. It thrusts along its object's own up.
class ShipController final : public Component {
public:
    Ref<SceneObject> oRudder;   ///< Where the rudder's force acts.
    float throttle = 0;         ///< It has no bounds.
    float throttleRate = 0.1f;  ///< Newtons for each unit of throttle.
    float throttleStep = 0.1f;  ///< Throttle for each frame of held stick.
    float rudder = 0;           ///< Degrees.
    float maxRudder = 40;       ///< Degrees.
    float rudderDelta = 10;     ///< Degrees a second at full stick.
    float speed = 0;            ///< The square of the body's speed, as of the last frame.
    float speedRate = 0.5f;     ///< Newtons at the rudder for each unit of that.

    static float signedSqrt(float x) { return std::copysign(std::sqrt(std::abs(x)), x); }

private:
    void OnStart() override { rigidbody = GetComponent<Rigidbody>(); }
    void OnUpdate() override;

    Ref<Rigidbody> rigidbody;
};

}  // namespace halvex
