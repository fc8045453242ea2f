#pragma once

#include <optional>
#include <vector>

#include "pedestrians/data/pedestrian_waypoints_data_handler.h"
#include "pedestrians/delegates.h"
#include "pedestrians/managers/movement_params.h"
#include "urban/destroyable_manager.h"
#include "urban/grid/grid_data_handler.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Keeps every slot's targets. An operation logs a bad slot, target or waypoint, changes nothing, and answers with
/// false, 0, none or the invalid index or position.
class PedestrianWaypointManager final : public Tracked, public Urban::IDestroyable {
public:
    PedestrianWaypointManager(int maxNumberOfPedestrians, const Urban::GridDataHandler& gridDataHandler,
                              PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler);

    void Assign() override;
    void OnRelease() override;

    bool IsPedestrianIndexValid(int slot) const;
    const std::vector<MovementParams>& GetMovementParams() const { return _movementParams; }
    static bool IsJustPosition(int id) { return id < 0 && id != INVALID_WAYPOINT_INDEX; }

    // Changes

    /// For a spawn: that waypoint, and a random one beside it.
    void SetInitialWaypoint(int slot, int waypointIndex, PedestrianTypes type, float offset);
    void SetPath(int slot, const std::vector<int>& path);
    void RemovePath(int slot);
    void AddWaypointToPath(int slot, int waypointIndex);
    int InsertPositionAsTarget(int slot, int positionInCurrentPath, const Vec3& point);
    void RemoveWaypointFromPath(int slot, int waypointIndex);
    /// Moves the waypoints among the targets to that place across the lane.
    void UpdateOffset(int slot, float offset);
    void RemovePedestrian(int slot);
    void SetCrossingProperty(int slot, bool wantsToCross);
    void SetCannotPassProperty(int slot, bool cannotPass);
    /// Passes the current target, and tells its intersection and the events.
    void ChangeWaypoint(int slot);

    // Questions

    std::optional<std::vector<int>> GetPathWaypoints(int slot) const;
    bool HasTarget(int slot, int id) const;
    int GetPathLength(int slot) const;
    bool HasCustomPath(int slot) const;
    bool CannotPass(int slot) const;
    bool IsCrossing(int slot) const;
    bool IsPedestrianAtThisWaypoint(int slot, int waypointIndex) const;

    int GetPreviousWaypointIndexFromPath(int slot) const;
    int GetCurrentWaypointIndexFromPath(int slot) const;
    int GetNextWaypointIndexFromPath(int slot) const;
    int GetSecondToLastWaypointIndex(int slot) const;
    int GetLastWaypointIndexFromPath(int slot) const;

    Vec3 GetPreviousWaypointPositionFromPath(int slot) const;
    /// At a red crossing it lines up with the pedestrian's lane on the road.
    Vec3 GetCurrentWaypointPositionFromPath(int slot) const;
    Vec3 GetNextWaypointPositionFromPath(int slot) const;
    Vec3 GetWaypointPositionWithOffset(int slot, int waypointIndex) const;
    /// From the current waypoint to the next; unturned unless there are two.
    Quat GetCurrentWaypointRotation(int slot) const;

    /// Whether the current target is red and the next lies on the road.
    bool IsCurrentWaypointAStopWaypoint(int slot) const;
    bool GetCurrentWaypointStopState(int slot) const;
    bool GetNextWaypointCrossingState(int slot) const;

    // Where to spawn

    void SetSpawnWaypointSelector(PedestrianSpawnWaypointSelector selector);
    /// A spawn waypoint within `depth` cells of that one, or `INVALID_WAYPOINT_INDEX`.
    int GetNeighborCellWaypoint(int row, int column, int depth, PedestrianTypes pedestrianType,
                                const Vec3& playerPosition, const Vec3& playerDirection,
                                bool useWaypointPriority) const;
    /// The random selector stands in for one that throws.
    int ApplyNeighborSelectorMethod(const std::vector<Urban::CellIndex>& neighbors, const Vec3& playerPosition,
                                    const Vec3& playerDirection, PedestrianTypes pedestrianType,
                                    bool useWaypointPriority) const;

private:
    void StopStateChanged(int waypointIndex, bool newValue);
    /// Null when the slot has no such target, or that is a free position.
    const PedestrianWaypoint* WaypointAt(int slot, int pathPosition) const;

    std::vector<MovementParams> _movementParams;  ///< By slot.
    const Urban::GridDataHandler& _gridDataHandler;
    PedestrianWaypointsDataHandler& _pedestrianWaypointsDataHendler;
    PedestrianSpawnWaypointSelector _spawnWaypointSelector;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
