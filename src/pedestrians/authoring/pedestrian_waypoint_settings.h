#pragma once

#include <vector>

#include "pedestrians/pedestrian_system.h"
#include "urban/waypoints/waypoint_settings_base.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// A pedestrian waypoint as it is authored. It lies where its object does.
class PedestrianWaypointSettings : public Urban::WaypointSettingsBase {
public:
    std::vector<PedestrianTypes> _allowedPedestrians;
    Vec3 _left = kZero;            ///< Across the lane.
    float _laneWidth = 0;          ///< Metres.
    bool _inIntersection = false;  ///< It belongs to a crossing, so nobody is spawned on it.
    bool _crossing = false;        ///< It lies on the road.

    const std::vector<PedestrianTypes>& AllowedPedestrians() const { return _allowedPedestrians; }
    const Vec3& Left() const { return _left; }
    float LaneWidth() const { return _laneWidth; }
    bool InIntersection() const { return _inIntersection; }
    bool Crossing() const { return _crossing; }
    /// Whether it keeps its allowed types when those of a waypoint before it are set.
    bool PedestrianLocked() const { return _pedestrianLocked; }
    /// Whether that is one of the `PedestrianTypes`.
    static bool IsValid(int value) { return value == static_cast<int>(PedestrianTypes::Normal); }

    void VerifyAssignments(bool showPrevsWarning) override;
    void ResetProperties() { _inIntersection = _crossing = false; }
    /// Hands the types on from neighbour to neighbour, as far as the next locked waypoints, and locks this one.
    void SetPedestrianTypesForAllNeighbors(const std::vector<PedestrianTypes>& allowedPedestrians);

private:
    bool _pedestrianLocked = false;
};

using AuthoredWaypoints = std::vector<Ref<PedestrianWaypointSettings>>;

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
