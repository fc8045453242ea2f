#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace halvex {

/// Owns the simulation and takes it through its steps. The frame drives it; game code has no need of it.
///
/// All colliders stand in one grid of our own, which answers queries and finds trigger pairs. Bullet moves the free
/// bodies, and is shown only the scenery round them. Walkers, of which there may be thousands, never enter it.
class PhysicsSystem : public Tracked {
public:
    PhysicsSystem();
    ~PhysicsSystem();

    /// One step, and then its contact callbacks.
    void Step();
    /// Puts the bodies between their last two steps, for late updates and drawing.
    void ShowDrawnPoses();
    void RestoreTruePoses();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace halvex
