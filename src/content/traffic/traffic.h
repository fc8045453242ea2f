#pragma once

#include "content/city/street_plan.h"
#include "engine/core/ref.h"

namespace halvex {

class PedestrianCrossing;
class TrafficComponent;

/// The junctions with their lights, which switch the given crossings, and the cars. The cars are below the returned
/// component's object, so a mode without traffic deactivates that and keeps the lights.
TrafficComponent& AddTraffic(const StreetPlan& plan, const std::vector<Ref<PedestrianCrossing>>& crossings);

}  // namespace halvex
