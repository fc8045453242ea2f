#pragma once

#include <deque>

#include "engine/core/system.h"
#include "engine/scene/tween.h"

namespace halvex {

/// Advances the running tweens, in the order in which they were started.
class Tweener : public System<Tweener> {
public:
    /// `apply` gets the eased fraction from 0 to 1.
    void Add(float seconds, Callback<float> apply, TweenOptions options);
    void StopAllOf(Lifetime target);
    void Run();

private:
    struct Running {
        Callback<float> apply;
        TweenOptions options;
        double start = 0;
        float seconds = 0;
        bool ended = false;
    };

    std::deque<Running> tweens;  ///< A deque, since a tween may add another while it runs.
};

}  // namespace halvex
