#pragma once

#include <vector>

#include "content/city/street_plan.h"
#include "engine/core/ref.h"

namespace halvex {

class PedestrianCrossing;

/// Lays a lane of waypoints round every block and over every zebra, and bakes them, with the cell grid, into the scene.
/// Gives the crossings, which are red until something switches them.
std::vector<Ref<PedestrianCrossing>> AddWalkways(const StreetPlan& plan);

}  // namespace halvex
