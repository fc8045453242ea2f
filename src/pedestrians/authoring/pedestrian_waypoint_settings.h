#pragma once

#include <vector>

#include "pedestrians/pedestrian_system.h"
#include "urban/waypoints/waypoint_settings_base.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// A pedestrian waypoint as it is authored. It lies where its object does.
class PedestrianWaypointSettings : public Urban::WaypointSettingsBase {
public:
    std::vector<PedestrianTypes> AllowedPedestrians;
    Vec3 Left = kZero;            ///< Across the lane.
    float LaneWidth = 0;          ///< Metres.
    bool InIntersection = false;  ///< It belongs to a crossing, so nobody is spawned on it.
    bool Crossing = false;        ///< It lies on the road.

    /// Whether it keeps its allowed types when those of a waypoint before it are set.
    bool PedestrianLocked() const { return _pedestrianLocked; }
    /// Whether that is one of the `PedestrianTypes`.
    static bool IsValid(int value) { return value == static_cast<int>(PedestrianTypes::Normal); }

    void VerifyAssignments(bool showPrevsWarning) override;
    void ResetProperties() { InIntersection = Crossing = false; }
    /// Hands the types on from neighbour to neighbour, as far as the next locked waypoints, and locks this one.
    void SetPedestrianTypesForAllNeighbors(const std::vector<PedestrianTypes>& allowedPedestrians);

private:
    bool _pedestrianLocked = false;
};

using AuthoredWaypoints = std::vector<Ref<PedestrianWaypointSettings>>;

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
