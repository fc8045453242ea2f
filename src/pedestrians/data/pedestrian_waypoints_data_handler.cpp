/*
 * Checks indices from outside and filters the links of the waypoint graph for one pedestrian type.
 * The three link queries share `AppendOpen`, which reads the waypoint at the far end of each link
 * and keeps those that are open. The setters go through `GetWaypoint` and change the waypoints in
 * place, so the next query already follows the new state.
 */
#include "pedestrians/data/pedestrian_waypoints_data_handler.h"

#include "engine/core/log.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

// Compares with the current `Count()`, so it needs the waypoints to have been set. With 10
// waypoints, 0 to 9 pass, while -1 and 10 are each logged with the bound they break.
bool PedestrianWaypointsDataHandler::IsWaypointIndexValid(int index) const {
    if (index < 0) {
        Log::Error("Waypoint index {} should be >= 0", index);
        return false;
    }
    if (index >= Count()) {
        Log::Error("Waypoint index {} should be < {}", index, Count());
        return false;
    }
    return true;
}

// The pointer leads into the waypoint vector, so it must not be kept after the waypoints are set
// anew.
PedestrianWaypoint* PedestrianWaypointsDataHandler::GetWaypointWithValidation(int index) const {
    return IsWaypointIndexValid(index) ? &GetWaypoint(index) : nullptr;
}

const std::vector<PedestrianTypes>& PedestrianWaypointsDataHandler::GetAllowedPedestrians(int index) const {
    return GetWaypoint(index).AllowedPedestrians();
}

// Adds to `open` without clearing it, which lets `GetPossibleWaypoints` collect two lists of links
// in one vector.
void PedestrianWaypointsDataHandler::AppendOpen(std::vector<int>& open, const std::vector<int>& links,
                                                PedestrianTypes type) const {
    for (const int link : links) {
        const PedestrianWaypoint& waypoint = GetWaypoint(link);
        if (waypoint.Allows(type) && !waypoint.TemporaryDisabled()) open.push_back(link);
    }
}

std::vector<int> PedestrianWaypointsDataHandler::GetNeighborsWithConditions(int index, PedestrianTypes type) const {
    std::vector<int> open;
    AppendOpen(open, GetNeighbors(index), type);
    return open;
}

std::vector<int> PedestrianWaypointsDataHandler::GetPrevsWithConditions(int index, PedestrianTypes type) const {
    std::vector<int> open;
    AppendOpen(open, GetPrevs(index), type);
    return open;
}

std::vector<int> PedestrianWaypointsDataHandler::GetPossibleWaypoints(int index, PedestrianTypes type) const {
    const PedestrianWaypoint& waypoint = GetWaypoint(index);
    std::vector<int> open;
    // Both lists together are the upper bound, so the appends below never reallocate.
    open.reserve(waypoint.Prev().size() + waypoint.Neighbors().size());
    // Previous waypoints come before neighbours in the answer. A waypoint linked in both lists
    // appears twice.
    AppendOpen(open, waypoint.Prev(), type);
    AppendOpen(open, waypoint.Neighbors(), type);
    return open;
}

Ref<Urban::IIntersection> PedestrianWaypointsDataHandler::GetAssociatedIntersection(int index) const {
    return GetWaypoint(index).AssociatedIntersection();
}

void PedestrianWaypointsDataHandler::SetTemperaryDisabledValue(std::span<const int> indices, bool value) {
    // Runs in order and throws at the first bad index, by which time the earlier waypoints have
    // been switched.
    for (const int index : indices) SetTemperaryDisabledValue(index, value);
}

void PedestrianWaypointsDataHandler::SetIntersection(int index, Ref<Urban::IIntersection> intersection) {
    GetWaypoint(index).SetIntersection(intersection);
}

void PedestrianWaypointsDataHandler::SetIntersection(std::span<const int> indices,
                                                     Ref<Urban::IIntersection> intersection) {
    for (const int index : indices) SetIntersection(index, intersection);
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
