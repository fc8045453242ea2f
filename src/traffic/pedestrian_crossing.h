#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "urban/road_traffic.h"

namespace halvex {

/// A zebra crossing at a junction's lights: it passes their signal on to the pedestrians, and knows who is on it. Its
/// object lies in the middle of the road.
class PedestrianCrossing : public Component, public Tarnel::Urban::IIntersection {
public:
    /// North is +z and east is +x.
    enum class Arm { North, East, South, West };

    int column = 0;  ///< Of its junction.
    int row = 0;
    Arm arm = Arm::North;            ///< The street out of the junction that it crosses.
    std::vector<int> stopWaypoints;  ///< The pedestrian waypoints on its two kerbs.

    /// It starts red, and may be switched before the pedestrians have started.
    void SetWalk(bool value);
    /// Whether somebody has left one kerb and not yet reached the other.
    bool IsOccupied() const;

private:
    void OnUpdate() override;
    void Announce() const;
    void Forget(int pedestrianIndex);

    bool IsPathFree(int /*waypointIndex*/) override { return !IsOccupied(); }
    void VehicleLeft(int /*vehicleIndex*/) override {}
    void VehicleEnter(int /*vehicleIndex*/) override {}
    void PedestrianPassed(int agentIndex) override;

    std::vector<int> crossers;  ///< Pedestrian slots.
    bool walk = false;
    bool attached = false;  ///< The stop waypoints know this crossing.
};

}  // namespace halvex
