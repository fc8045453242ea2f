#pragma once

#include "content/city/props.h"
#include "content/city/scenery.h"
#include "engine/core/random.h"

namespace halvex {

/// What a part of the city is laid out into. The stream is the city's own, so the city is the same in every game.
struct Site {
    Scenery scenery;
    std::vector<PropSpot> props;
    RandomStream random{1};

    void Drop(Prop kind, const Pose& pose) { props.push_back({kind, pose}); }
    /// A few crates and barrels round a point.
    void DropCargo(const Pose& pose) {
        Drop(Prop::Crate, pose);
        Drop(Prop::Crate, Within(pose, {1.35f, 0, 0.3f}, 17));
        Drop(Prop::Barrel, Within(pose, {-1.2f, 0, -0.3f}));
    }
};

}  // namespace halvex
