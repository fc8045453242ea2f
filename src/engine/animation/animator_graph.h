#pragma once

#include "engine/animation/animator_design.h"

namespace halvex {

/// For the animator alone: the design's states and transitions, with places instead of names.
struct AnimatorGraph {
    struct Check {
        int value = 0;
        Condition::Test test = Condition::Test::Equals;
        float against = 0;
    };

    struct Exit {
        int to = 0;
        std::uint32_t triggers = 0;
        std::vector<Check> checks;
        float fade = 0;
        float after = 0;
    };

    /// Two neighbouring clips of a state, and how far its parameter is from one to the other.
    struct Mixture {
        const Clip& low;
        const Clip& high;
        float weight = 0;
    };

    struct State : AnimatorState {
        int blendValue = 0;
        int turnValue = 0;
        bool waitsForTrigger = true;  ///< None of its exits is taken without one.
        std::vector<Exit> exits;

        Mixture MixtureAt(float value) const {
            std::size_t high = 0;
            while (high + 1 < clips.size() && clips[high].value < value) ++high;
            const std::size_t low = high == 0 ? 0 : high - 1;
            return {clips[low].clip, clips[high].clip, InverseLerp(clips[low].value, clips[high].value, value)};
        }
    };

    struct Layer {
        std::vector<State> states;
        std::uint32_t bones = 0;
    };

    /// -1 when it is not among the keys.
    static int PlaceOf(AnimatorKey key, const std::vector<AnimatorKey>& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) return static_cast<int>(i);
        }
        return -1;
    }

    Skeleton skeleton;
    std::vector<AnimatorKey> values;
    std::vector<AnimatorKey> triggers;
    std::vector<Layer> layers;
    std::vector<HookPlacement> hooks;
};

}  // namespace halvex
