#pragma once

#include <vector>

#include "engine/core/system.h"

namespace halvex {

class Animator;

/// Advances the running animators once a frame, in the order in which they were enabled.
class Animation : public System<Animation> {
public:
    void Run();

private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void CloseGaps();

    std::vector<Animator*> animators;  ///< One that stops leaves a null behind.
    bool hasGaps = false;
};

}  // namespace halvex
