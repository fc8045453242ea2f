#pragma once

#include "engine/physics/rigidbody.h"

namespace halvex {

/// Moves a boat through its body. It gathers way and loses it slowly, and has no reverse.
class My final : public Component {
public:
    float acceleration = 5;  ///< Metres a second squared; it coasts down at half of that.
    float maxSpeed = 20;     ///< Metres a second.
    float turnSpeed = 100;   ///< Degrees a second at full stick.

private:
    void OnStart() override { rb = GetComponent<Rigidbody>(); }
    void OnUpdate() override;

    Ref<Rigidbody> rb;
    float currentSpeed = 0;
};

}  // namespace halvex
