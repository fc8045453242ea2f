#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Walks, runs and jumps a character's upright body.
class ThirdPersonController : public Component {
public:
    /// Leaves the ground, or gets a lift in the air.
    void Jump();
    /// Puts it somewhere at rest, with its camera behind it.
    void Teleport(const Pose& pose);
};

}  // namespace halvex
