#pragma once

#include "engine/scene/component.h"

namespace halvex {

class ThirdPersonCamera;

/// Turns the stick, the look area and the keyboard into orders for the `ThirdPersonController` on its object and for
/// its camera. Moving is relative to the view; Shift, or the stick at its rim, sprints; Space jumps; I, J, K and L
/// look.
class ThirdPersonInput : public Component {
public:
    Ref<ThirdPersonCamera> camera;
    float aimingSpeed = 2.6f;  ///< Metres a second, at most, while looking down the sights.
    float keyLookRate = 130;   ///< Degrees a second.

    /// The movement axes as they are now, each from -1 to 1.
    float Horizontal() const;
    float Vertical() const;

private:
    void OnUpdate() override;
    float TopSpeed() const;
};

}  // namespace halvex
