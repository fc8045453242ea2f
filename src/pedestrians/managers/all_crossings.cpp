/*
 * Groups the scene's crossings by name, so that one call switches all those that share it. The
 * names are read once, during construction, and each crossing is initialized before it can be
 * looked up.
 */
#include "pedestrians/managers/all_crossings.h"

#include "urban/component_utilities.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

AllCrossings::AllCrossings(PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler) {
    for (const auto& crossing : Urban::ComponentUtilities::FindObjectsByType<StreetCrossingComponent>()) {
        crossing->Initialize(pedestrianWaypointsDataHandler);
        _allCrossings[crossing->CrossingName()].push_back(crossing);
    }
}

void AllCrossings::SetStopWaypointState(std::string_view crossingName, bool stopState) const {
    const auto found = _allCrossings.find(crossingName);
    if (found == _allCrossings.end()) {
        // Setting an unknown name is logged, whereas asking for its state below is silent.
        return Log::Error("{} not found. Make sure a crossing with that name exists.", crossingName);
    }
    for (const auto& crossing : found->second) crossing->SetStopWaypointsState(stopState);
}

bool AllCrossings::GetstopWaypointState(std::string_view crossingName) const {
    const auto found = _allCrossings.find(crossingName);
    // `front()` needs no check, since a name enters the map together with its first crossing.
    return found != _allCrossings.end() && found->second.front()->GetStopState();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
