#pragma once

#include <vector>

#include "pedestrians/pedestrian_system.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// A point to walk to.
struct PositionWaypoint {
    int WaypointIndex = 0;          ///< A waypoint, or the negative id of a free position.
    Vec3 WaypointPosition = kZero;  ///< For a waypoint, the pedestrian's own place across the lane there.
};

/// Where one slot is going. Its first target is the current one.
class MovementParams {
public:
    Vec3 OldPosition = kZero;  ///< Of the last target that was passed.
    int OldWaypointIndex = 0;  ///< The last waypoint that was passed; free positions do not count.
    float Offset = 0;          ///< Across the lane, from -1 (right) to 1 (left).
    bool HasPath = false;      ///< The targets were given from outside, and are not extended.
    bool IsCrossing = false;   ///< The crossing that begins at the current target has been announced.
    bool CannotPass = false;   ///< It is held on its current target.

    int PathLength() const { return static_cast<int>(_targetWaypoints.size()); }
    /// Logs why not; the two getters then answer with the invalid index and position.
    bool IsPathPositionValid(int pathPosition) const;
    int GetWaypointIndex(int pathPosition) const;
    Vec3 GetWaypointPosition(int pathPosition) const;
    std::vector<int> GetAllPathWaypoints() const;
    std::vector<Vec3> GetAllPathPositions() const;
    std::vector<PositionWaypoint>& GetPath() { return _targetWaypoints; }
    const std::vector<PositionWaypoint>& GetPath() const { return _targetWaypoints; }

    void SetTargetWaypoints(std::vector<PositionWaypoint> targets) { _targetWaypoints = std::move(targets); }
    void SetPath(std::vector<PositionWaypoint> targets);
    void AddWaypointAsTarget(int waypointIndex, const Vec3& position);
    /// In front of a target that exists. Gives the new id, or `INVALID_WAYPOINT_INDEX`.
    int InsertPositionAsTarget(int positionInCurrentPath, const Vec3& point);
    void RemoveWaypointFromTarget(int waypointIndex);
    void TargetPassed();
    /// Leaves nothing of this life for the slot's next.
    void ClearTarget();
    /// Keeps only the current target.
    void ClearPath();

private:
    std::vector<PositionWaypoint> _targetWaypoints;
    /// The last id. It is never reset, so that no behaviour mistakes an id for its own.
    int _negativePositionIndex = 0;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
