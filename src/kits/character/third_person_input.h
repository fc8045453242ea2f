#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Turns the stick, the look area and the keyboard into orders for the `ThirdPersonController` on its object.
class ThirdPersonInput : public Component {
public:
    /// The movement axes as they are now, each from -1 to 1.
    float Horizontal() const;
    float Vertical() const;
};

}  // namespace halvex
