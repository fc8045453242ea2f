#pragma once

#include <span>
#include <vector>

#include "pedestrians/managers/all_pedestrians.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Runs the behaviours, and decides where each pedestrian goes next: a random walk that does not turn back.
class PedestrianAI {
public:
    PedestrianAI(PedestrianWaypointManager& waypointManager,
                 const PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler,
                 const AllPedestrians& allPedestrians, int defaultPathLength);

    /// `turnAngle` is by slot. Idle slots run too.
    void UpdatePedestrians(std::span<const float> turnAngle) const;
    /// The slot has reached its target. Without `forceSkip`, announcing a crossing takes a request of its own.
    void RequestWaypoint(int pedestrianIndex, bool forceSkip);
    /// What to append behind that waypoint, or `INVALID_WAYPOINT_INDEX`.
    int GetNewWaypointIndex(int currentWaypointIndex, int pedestrianIndex, PedestrianTypes pedestrianType) const;

private:
    /// Tells whether it was passed.
    bool PassTarget(int slot, bool forceSkip);
    void ExtendPath(int slot);
    /// Tells whether there was one to announce.
    bool AnnounceCrossing(int slot, int current);
    bool IsSharpTurnAhead(int slot) const;

    std::vector<Ref<Pedestrian>> _activePedestrians;  ///< Every slot.
    PedestrianWaypointManager& _waypointManager;
    const PedestrianWaypointsDataHandler& _pedestrianWaypointsDataHandler;
    const AllPedestrians& _allPedestrians;
    int _defaultPathLength;  ///< How many targets are kept ahead.
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
