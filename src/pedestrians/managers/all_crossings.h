#pragma once

#include <map>
#include <string>
#include <vector>

#include "pedestrians/street_crossing_component.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// The scene's `StreetCrossingComponent`s by name.
class AllCrossings {
public:
    using ByName = std::map<std::string, std::vector<Ref<StreetCrossingComponent>>, std::less<>>;

    /// Turns them all red.
    explicit AllCrossings(PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler);

    void SetStopWaypointState(std::string_view crossingName, bool stopState) const;
    /// That of the first of that name; false when there is none.
    bool GetstopWaypointState(std::string_view crossingName) const;
    const ByName& GetAllCrossings() const { return _allCrossings; }

private:
    ByName _allCrossings;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
