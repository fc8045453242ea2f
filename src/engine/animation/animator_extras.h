#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_design.h"

namespace halvex {

struct Animator::Extras {
    struct Socket {
        Ref<SceneObject> object;
        int bone = 0;
        Pose offset;
    };

    struct Goal {
        Pose pose;  ///< In the space of the animator's object.
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    Goal& GoalOf(Limb limb) { return goals[static_cast<std::size_t>(limb)]; }

    std::vector<std::unique_ptr<StateHook>> hooks;  ///< In the order of the graph's.
    std::vector<Socket> sockets;
    std::array<Goal, kLimbs.size()> goals;
    Layer second;
};

}  // namespace halvex
