#pragma once

#include "content/city/scenery.h"

namespace halvex {

/// Roads with their markings and crossings, and the pavement and kerb round every block and outside the ring road.
void LayStreets(Scenery& scenery, const StreetPlan& plan);

/// The middle of one side of a plot, facing into it; 0 is the south side, and they go round clockwise.
Pose SideOf(const Plot& plot, int side);

}  // namespace halvex
