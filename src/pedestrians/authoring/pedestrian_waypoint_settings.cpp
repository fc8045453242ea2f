/*
 * Cleans a waypoint's list of allowed types and spreads such a list through the graph of
 * neighbours, breadth first, until locked waypoints stop it.
 */
#include "pedestrians/authoring/pedestrian_waypoint_settings.h"

#include <queue>
#include <unordered_set>

#include "engine/core/log.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

void PedestrianWaypointSettings::VerifyAssignments(bool showPrevsWarning) {
    WaypointSettingsBase::VerifyAssignments(showPrevsWarning);
    std::erase_if(_allowedPedestrians, [](PedestrianTypes type) { return !IsValid(static_cast<int>(type)); });
}

void PedestrianWaypointSettings::SetPedestrianTypesForAllNeighbors(
    const std::vector<PedestrianTypes>& allowedPedestrians) {
    // Unlocked first, or the loop would stop at this waypoint at once.
    _pedestrianLocked = false;
    std::queue<PedestrianWaypointSettings*> waiting({this});
    std::unordered_set<const PedestrianWaypointSettings*> visited{this};
    for (; !waiting.empty(); waiting.pop()) {
        PedestrianWaypointSettings& waypoint = *waiting.front();
        // A locked waypoint keeps its types and hands nothing on; what lies behind it changes only
        // if another way leads there.
        if (waypoint._pedestrianLocked) continue;
        waypoint._allowedPedestrians = allowedPedestrians;
        for (const auto& link : waypoint.neighbors) {
            auto* neighbor = dynamic_cast<PedestrianWaypointSettings*>(link.Get());
            // Marked when queued, so a loop of links ends and no waypoint is queued twice.
            if (neighbor && visited.insert(neighbor).second) waiting.push(neighbor);
        }
    }
    // Setting an empty list leaves this one unlocked, open to a later spread.
    _pedestrianLocked = !allowedPedestrians.empty();
    Log::Info("Done");
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
