#pragma once

#include "engine/scene/component.h"

namespace halvex {

/// Raises the target frame rate for its scene, until the menu lowers it again.
class FPS : public Component {
    void OnStart() override;
};

}  // namespace halvex
