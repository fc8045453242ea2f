/*
 * Answers questions about a slot's path without changing it. Entry 0 of the path is the current
 * target and entry 1 the next, while the previous one is kept apart from the list. Most methods
 * check the slot first and then read the stored path. The stop and crossing answers look up the
 * waypoints themselves through `WaypointAt`, so they can change while the path stays the same.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

bool PedestrianWaypointManager::IsPedestrianIndexValid(int slot) const {
    if (slot < 0) {
        Log::Error("Pedestrian index {} should be >= 0", slot);
        return false;
    }
    // With 10 slots the valid ones are 0 to 9. `std::ssize` is signed, which keeps the comparison
    // free of a signed-to-unsigned conversion.
    if (slot >= std::ssize(_movementParams)) {
        Log::Error("Pedestrian index {} should be < {}", slot, _movementParams.size());
        return false;
    }
    return true;
}

// The caller must have checked the slot and must pass a position of 0 or more, as neither is
// tested here. The pointer leads to the shared waypoint data and not to a copy, so it shows the
// present stop state.
const PedestrianWaypoint* PedestrianWaypointManager::WaypointAt(int slot, int pathPosition) const {
    const std::vector<PositionWaypoint>& targets = _movementParams[slot].GetPath();
    if (pathPosition >= std::ssize(targets) || targets[pathPosition].WaypointIndex < 0) return nullptr;
    return &_pedestrianWaypointsDataHendler.GetWaypoint(targets[pathPosition].WaypointIndex);
}

std::optional<std::vector<int>> PedestrianWaypointManager::GetPathWaypoints(int slot) const {
    if (!IsPedestrianIndexValid(slot)) return std::nullopt;
    return _movementParams[slot].GetAllPathWaypoints();
}

// Ids are compared as they are, so the negative id of a free position can be asked for as well.
bool PedestrianWaypointManager::HasTarget(int slot, int id) const {
    return IsPedestrianIndexValid(slot) &&
           std::ranges::count(_movementParams[slot].GetPath(), id, &PositionWaypoint::WaypointIndex) > 0;
}

int PedestrianWaypointManager::GetPathLength(int slot) const {
    return IsPedestrianIndexValid(slot) ? _movementParams[slot].PathLength() : 0;
}

bool PedestrianWaypointManager::HasCustomPath(int slot) const {
    return IsPedestrianIndexValid(slot) && _movementParams[slot].HasPath;
}

bool PedestrianWaypointManager::CannotPass(int slot) const {
    return IsPedestrianIndexValid(slot) && _movementParams[slot].CannotPass;
}

bool PedestrianWaypointManager::IsCrossing(int slot) const {
    return IsPedestrianIndexValid(slot) && _movementParams[slot].IsCrossing;
}

bool PedestrianWaypointManager::IsPedestrianAtThisWaypoint(int slot, int waypointIndex) const {
    const int current = GetCurrentWaypointIndexFromPath(slot);
    // Without the first test, a bad slot would count as being at a waypoint when asked about
    // `INVALID_WAYPOINT_INDEX`.
    return current != INVALID_WAYPOINT_INDEX && current == waypointIndex;
}

int PedestrianWaypointManager::GetPreviousWaypointIndexFromPath(int slot) const {
    return IsPedestrianIndexValid(slot) ? _movementParams[slot].OldWaypointIndex : INVALID_WAYPOINT_INDEX;
}

int PedestrianWaypointManager::GetCurrentWaypointIndexFromPath(int slot) const {
    return IsPedestrianIndexValid(slot) ? _movementParams[slot].GetWaypointIndex(0) : INVALID_WAYPOINT_INDEX;
}

int PedestrianWaypointManager::GetNextWaypointIndexFromPath(int slot) const {
    return IsPedestrianIndexValid(slot) ? _movementParams[slot].GetWaypointIndex(1) : INVALID_WAYPOINT_INDEX;
}

int PedestrianWaypointManager::GetSecondToLastWaypointIndex(int slot) const {
    if (!IsPedestrianIndexValid(slot)) return INVALID_WAYPOINT_INDEX;
    // A path of three asks for entry 1. A path of one asks for entry -1 and an empty one for -2,
    // so this relies on `GetWaypointIndex` taking negative positions.
    return _movementParams[slot].GetWaypointIndex(_movementParams[slot].PathLength() - 2);
}

int PedestrianWaypointManager::GetLastWaypointIndexFromPath(int slot) const {
    if (!IsPedestrianIndexValid(slot)) return INVALID_WAYPOINT_INDEX;
    return _movementParams[slot].GetWaypointIndex(_movementParams[slot].PathLength() - 1);
}

Vec3 PedestrianWaypointManager::GetPreviousWaypointPositionFromPath(int slot) const {
    return IsPedestrianIndexValid(slot) ? _movementParams[slot].OldPosition : INVALID_WAYPOINT_POSITION;
}

Vec3 PedestrianWaypointManager::GetCurrentWaypointPositionFromPath(int slot) const {
    if (!IsPedestrianIndexValid(slot)) return INVALID_WAYPOINT_POSITION;
    const MovementParams& params = _movementParams[slot];
    if (!IsCurrentWaypointAStopWaypoint(slot)) return params.GetWaypointPosition(0);
    // Neither pointer can be null, since the stop test above is true only when both waypoints
    // exist. The place is the centre of the current waypoint moved by the lane shift of the next,
    // so the pedestrian waits level with the lane it will cross in.
    return WaypointAt(slot, 0)->Position() + WaypointAt(slot, 1)->LaneShift(params.Offset);
}

Vec3 PedestrianWaypointManager::GetNextWaypointPositionFromPath(int slot) const {
    return IsPedestrianIndexValid(slot) ? _movementParams[slot].GetWaypointPosition(1) : INVALID_WAYPOINT_POSITION;
}

// The slot is tested here directly so that the log can name the waypoint too. The waypoint index
// is not tested, so callers must pass a valid one.
Vec3 PedestrianWaypointManager::GetWaypointPositionWithOffset(int slot, int waypointIndex) const {
    if (slot < 0 || slot >= std::ssize(_movementParams)) {
        Log::Error(" Waypoint index {} is not valid for pedestrian index {}", waypointIndex, slot);
        return INVALID_WAYPOINT_POSITION;
    }
    const PedestrianWaypoint& waypoint = _pedestrianWaypointsDataHendler.GetWaypoint(waypointIndex);
    return waypoint.Position() + waypoint.LaneShift(_movementParams[slot].Offset);
}

Quat PedestrianWaypointManager::GetCurrentWaypointRotation(int slot) const {
    if (!IsPedestrianIndexValid(slot)) return kUnturned;
    const PedestrianWaypoint* current = WaypointAt(slot, 0);
    const PedestrianWaypoint* next = WaypointAt(slot, 1);
    // Waypoint centres are used and not the shifted targets, so the offset does not affect the
    // direction. If either target is a free position, the result is unturned.
    return current && next ? LookRotation(next->Position() - current->Position()) : kUnturned;
}

// Both are needed: somebody at a red waypoint whose next target is not on the road has no reason
// to wait.
bool PedestrianWaypointManager::IsCurrentWaypointAStopWaypoint(int slot) const {
    return GetCurrentWaypointStopState(slot) && GetNextWaypointCrossingState(slot);
}

bool PedestrianWaypointManager::GetCurrentWaypointStopState(int slot) const {
    const PedestrianWaypoint* current = IsPedestrianIndexValid(slot) ? WaypointAt(slot, 0) : nullptr;
    return current && current->Stop();
}

bool PedestrianWaypointManager::GetNextWaypointCrossingState(int slot) const {
    const PedestrianWaypoint* next = IsPedestrianIndexValid(slot) ? WaypointAt(slot, 1) : nullptr;
    return next && next->Crossing();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
