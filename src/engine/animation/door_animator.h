#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_design.h"

namespace halvex {

/// Gives `door`, whose origin is its hinge and which is shut now, an animator with the triggers "Open" and "Close".
/// `swing` is the turn that opens it, in the door's own space. Hooks go on the states "Open" and "Closed".
Animator& AddDoorAnimator(SceneObject& door, const Quat& swing, float seconds = 0.3f,
                          std::vector<HookPlacement> hooks = {});

}  // namespace halvex
