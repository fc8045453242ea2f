/*
 * Changes the list of targets that each pedestrian slot walks along, and raises events when the
 * current target changes or the list runs out. A target pairs a waypoint index with a position
 * that is worked out when the target is added, from the offset the slot has at that time. So the
 * offset must be set before waypoints are added, and a later change has to rewrite the stored
 * positions. Spawning starts with `SetInitialWaypoint`, and walking then moves along the list
 * through `ChangeWaypoint`. The stop state of waypoints belongs to the shared waypoint data, not
 * to a slot.
 */
#include "pedestrians/managers/pedestrian_waypoint_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

PedestrianWaypointManager::PedestrianWaypointManager(int maxNumberOfPedestrians,
                                                     const Urban::GridDataHandler& gridDataHandler,
                                                     PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler)
    : _movementParams(maxNumberOfPedestrians),
      _gridDataHandler(gridDataHandler),
      _pedestrianWaypointsDataHendler(pedestrianWaypointsDataHandler) {
    Assign();
    // `OnRelease` takes away this same pair of object and method, so the two calls must be changed
    // together.
    Events::OnStopStateChanged.Subscribe(this, &PedestrianWaypointManager::StopStateChanged);
}

void PedestrianWaypointManager::Assign() {
    Urban::DestroyableManager::Instance().Register(this);
}

void PedestrianWaypointManager::OnRelease() {
    Events::OnStopStateChanged.Unsubscribe(this, &PedestrianWaypointManager::StopStateChanged);
}

// The value goes into the data that all slots share, so every pedestrian heading for this waypoint
// sees it at its next query.
void PedestrianWaypointManager::StopStateChanged(int waypointIndex, bool newValue) {
    if (!_pedestrianWaypointsDataHendler.IsWaypointIndexValid(waypointIndex)) return;
    _pedestrianWaypointsDataHendler.SetStopValue(waypointIndex, newValue);
}

void PedestrianWaypointManager::SetInitialWaypoint(int slot, int waypointIndex, PedestrianTypes type, float offset) {
    if (!IsPedestrianIndexValid(slot) || !_pedestrianWaypointsDataHendler.IsWaypointIndexValid(waypointIndex)) return;
    // An idle slot may have been given a path or a hold, which was not meant for this life.
    MovementParams& params = _movementParams[slot];
    params.ClearPath();
    params.GetPath().clear();
    // Must come before the waypoints are added, since `AddWaypointToPath` reads the stored offset
    // to place them.
    params.Offset = offset;
    AddWaypointToPath(slot, waypointIndex);
    const std::vector<int> candidates = _pedestrianWaypointsDataHendler.GetPossibleWaypoints(waypointIndex, type);
    // Without a candidate for this pedestrian type the path keeps just the spawn waypoint, and
    // next-waypoint queries find nothing.
    if (!candidates.empty()) AddWaypointToPath(slot, Random().Pick(candidates));
}

void PedestrianWaypointManager::SetPath(int slot, const std::vector<int>& path) {
    if (!IsPedestrianIndexValid(slot)) return;
    // The targets are gathered aside, so an invalid waypoint anywhere in the list leaves the old
    // path whole. With {4, 9, 5000} and 5000 invalid, 4 and 9 are dropped too.
    std::vector<PositionWaypoint> targets;
    for (const int waypoint : path) {
        if (!_pedestrianWaypointsDataHendler.IsWaypointIndexValid(waypoint)) return;
        targets.push_back({waypoint, GetWaypointPositionWithOffset(slot, waypoint)});
    }
    _movementParams[slot].SetPath(std::move(targets));
    // Read after the new path is in place, so that listeners get its first target, moved into the
    // crossing lane if that waypoint is a stop.
    Events::TriggerDestinationChangedEvent(slot, GetCurrentWaypointPositionFromPath(slot));
}

void PedestrianWaypointManager::RemovePath(int slot) {
    if (IsPedestrianIndexValid(slot)) _movementParams[slot].ClearPath();
}

void PedestrianWaypointManager::AddWaypointToPath(int slot, int waypointIndex) {
    if (!IsPedestrianIndexValid(slot)) return;
    // Negative ids stand for free positions, which enter a path through `InsertPositionAsTarget`
    // and not here.
    if (waypointIndex < 0) return Log::Error("Cannot add {} as target", waypointIndex);
    if (!_pedestrianWaypointsDataHendler.IsWaypointIndexValid(waypointIndex)) return;
    _movementParams[slot].AddWaypointAsTarget(waypointIndex, GetWaypointPositionWithOffset(slot, waypointIndex));
}

int PedestrianWaypointManager::InsertPositionAsTarget(int slot, int positionInCurrentPath, const Vec3& point) {
    if (!IsPedestrianIndexValid(slot)) return INVALID_WAYPOINT_INDEX;
    return _movementParams[slot].InsertPositionAsTarget(positionInCurrentPath, point);
}

void PedestrianWaypointManager::RemoveWaypointFromPath(int slot, int waypointIndex) {
    if (IsPedestrianIndexValid(slot)) _movementParams[slot].RemoveWaypointFromTarget(waypointIndex);
}

void PedestrianWaypointManager::UpdateOffset(int slot, float offset) {
    if (!IsPedestrianIndexValid(slot)) return;
    const bool inLane = std::abs(offset) <= 1;  // Not so for not-a-number.
    if (!inLane) return Log::Warning("Offset {} is not valid. Should be between [-1,1]", offset);
    // Stored before the loop, because `GetWaypointPositionWithOffset` takes the offset from here
    // and would otherwise return the old places.
    _movementParams[slot].Offset = offset;
    for (PositionWaypoint& target : _movementParams[slot].GetPath()) {
        // A free position has a negative id and no lane to shift across, so it stays where it was
        // put.
        if (target.WaypointIndex < 0) continue;
        target.WaypointPosition = GetWaypointPositionWithOffset(slot, target.WaypointIndex);
    }
}

void PedestrianWaypointManager::RemovePedestrian(int slot) {
    if (IsPedestrianIndexValid(slot)) _movementParams[slot].ClearTarget();
}

void PedestrianWaypointManager::SetCrossingProperty(int slot, bool wantsToCross) {
    if (IsPedestrianIndexValid(slot)) _movementParams[slot].IsCrossing = wantsToCross;
}

void PedestrianWaypointManager::SetCannotPassProperty(int slot, bool cannotPass) {
    if (IsPedestrianIndexValid(slot)) _movementParams[slot].CannotPass = cannotPass;
}

void PedestrianWaypointManager::ChangeWaypoint(int slot) {
    if (!IsPedestrianIndexValid(slot)) return;
    // The reached waypoint has to be looked up before `TargetPassed` moves the path on. A free
    // position gives null here, so it tells no intersection and raises no waypoint event, but it
    // is still passed below.
    if (const PedestrianWaypoint* reached = WaypointAt(slot, 0)) {
        if (const auto intersection = reached->AssociatedIntersection()) intersection->PedestrianPassed(slot);
        if (reached->TriggerEvent()) {
            Events::TriggerWaypointReachedEvent(slot, reached->ListIndex(), reached->EventData());
        }
    }
    _movementParams[slot].TargetPassed();
    if (_movementParams[slot].PathLength() == 0) {
        Events::TriggerDestinationReachedEvent(slot);
    } else {
        // The position is asked for after the pass, so it belongs to the new current target and
        // takes account of a stop there.
        Events::TriggerDestinationChangedEvent(slot, GetCurrentWaypointPositionFromPath(slot));
    }
}

void PedestrianWaypointManager::SetSpawnWaypointSelector(PedestrianSpawnWaypointSelector selector) {
    _spawnWaypointSelector = std::move(selector);
}

int PedestrianWaypointManager::GetNeighborCellWaypoint(int row, int column, int depth, PedestrianTypes pedestrianType,
                                                       const Vec3& playerPosition, const Vec3& playerDirection,
                                                       bool useWaypointPriority) const {
    std::vector<Urban::CellIndex> cells = _gridDataHandler.GetCellNeighbors(row, column, depth, false);
    // Cells without spawn waypoints are dropped before the selector runs, so a custom selector is
    // given only cells that offer one. If none is left, the selector is not called at all.
    std::erase_if(cells, [this](Urban::CellIndex cell) { return !_gridDataHandler.HasPedestrianSpawnWaypoints(cell); });
    if (cells.empty()) return INVALID_WAYPOINT_INDEX;
    return ApplyNeighborSelectorMethod(cells, playerPosition, playerDirection, pedestrianType, useWaypointPriority);
}

int PedestrianWaypointManager::ApplyNeighborSelectorMethod(const std::vector<Urban::CellIndex>& neighbors,
                                                           const Vec3& playerPosition, const Vec3& playerDirection,
                                                           PedestrianTypes pedestrianType,
                                                           bool useWaypointPriority) const {
    // The selector is supplied from outside, so its failure must not stop spawning. Only errors
    // derived from `std::exception` are caught, and anything else reaches the caller, as does an
    // error from the random selector.
    try {
        return _spawnWaypointSelector(neighbors, playerPosition, playerDirection, pedestrianType, useWaypointPriority);
    } catch (const std::exception& error) {
        Log::Error("Your neighbor selector method has the following error: {}", error.what());
        return DefaultPedestrianDelegates::GetRandomSpawnWaypoint(neighbors, playerPosition, playerDirection,
                                                                  pedestrianType, useWaypointPriority);
    }
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
