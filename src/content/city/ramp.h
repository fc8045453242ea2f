#pragma once

#include "content/city/scenery.h"

namespace halvex {

/// Where a ramp's deck has its left and its right edge, as its driver sees them.
struct RampRib {
    Vec3 left;
    Vec3 right;
};

/// A deck over the ribs, with walls down to the ground. `railed` keeps cars on it.
void BuildRamp(Scenery& scenery, const std::vector<RampRib>& ribs, Color paint, bool railed = false);

/// A place on a straight ramp's side view. Between two of them the deck is a smooth curve.
struct RampKnot {
    float along;
    float height;
    float slope;  ///< Rise over run.
};

/// From the pose along its +z.
std::vector<RampRib> StraightRibs(const Pose& start, float width, const std::vector<RampKnot>& knots);
/// Half a turn to the right, which begins heading north and is banked in between.
std::vector<RampRib> BankedTurnRibs(const Vec3& centre, float innerRadius, float outerRadius, float bankHeight);

}  // namespace halvex
