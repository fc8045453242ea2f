/*
 * Chooses where a pedestrian may spawn and lets a game install its own chooser. Both default
 * selectors first settle on one cell, at random or by direction, and then leave the choice within
 * that cell to `GetPossibleWaypoint`. They do not try a second cell when the first has no
 * candidate, so the caller must be ready for `INVALID_WAYPOINT_INDEX`.
 */
#include "pedestrians/delegates.h"

#include "engine/core/random.h"
#include "pedestrians/api.h"
#include "pedestrians/managers/pedestrian_manager.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"
#include "urban/grid/grid_data_handler.h"

namespace halvex::Tarnel::PedestrianSystem {

using Internal::INVALID_WAYPOINT_INDEX;

// Takes effect only once the manager and its waypoint manager exist. Before that the selector is
// dropped without a message, so it has to be set again later.
void Delegates::SetSpawnWaypointSelector(PedestrianSpawnWaypointSelector spawnWaypointSelectorDelegate) {
    const Ref<Internal::PedestrianManager> manager = Internal::PedestrianManager::Instance();
    if (auto* waypoints = manager ? manager->WaypointManager() : nullptr) {
        waypoints->SetSpawnWaypointSelector(std::move(spawnWaypointSelectorDelegate));
    }
}

namespace DefaultPedestrianDelegates {

int GetRandomSpawnWaypoint(const std::vector<Urban::CellIndex>& neighbors, const Vec3& /*position*/,
                           const Vec3& /*direction*/, PedestrianTypes pedestrianType, bool useWaypointPriority) {
    if (neighbors.empty()) return INVALID_WAYPOINT_INDEX;
    // Cells are equally likely, whatever they hold. With one waypoint in the first cell and four
    // in the second, and no priorities, the lone one is drawn half the time and each of the others
    // one time in eight.
    return GetPossibleWaypoint(Random().Pick(neighbors), pedestrianType, useWaypointPriority);
}

int GetForwardSpawnWaypoint(const std::vector<Urban::CellIndex>& neighbors, const Vec3& position, const Vec3& direction,
                            PedestrianTypes pedestrianType, bool useWaypointPriority) {
    const Urban::GridDataHandler* grid = API::GetGridDataHandler();
    if (!grid || neighbors.empty()) return INVALID_WAYPOINT_INDEX;

    Urban::CellIndex best = neighbors.front();
    // No cell can lie further off than this, so a cell directly behind leaves `front()` as the
    // choice.
    float bestAngle = 180;
    for (const Urban::CellIndex cell : neighbors) {
        const float angle = Angle(direction, grid->GetCellPosition(cell) - position);
        // Strictly smaller, so the earlier cell wins a tie: angles of 90, 30 and 30 select the
        // second.
        if (angle < bestAngle) {
            best = cell;
            bestAngle = angle;
        }
    }
    return GetPossibleWaypoint(best, pedestrianType, useWaypointPriority);
}

int GetPossibleWaypoint(Urban::CellIndex selectedNeighbor, PedestrianTypes pedestrianType, bool usePriority) {
    const Urban::GridDataHandler* grid = API::GetGridDataHandler();
    if (!grid) return INVALID_WAYPOINT_INDEX;
    const auto candidates =
        grid->GetPedestrianSpawnWaypointsForCell(selectedNeighbor, static_cast<int>(pedestrianType));
    if (candidates.empty()) return INVALID_WAYPOINT_INDEX;
    if (!usePriority) return Random().Pick(candidates).WaypointIndex();

    int total = 0;
    for (const Urban::SpawnWaypoint& candidate : candidates) total += candidate.Priority();
    // The upper bound is exclusive, hence the 1 added. Priorities 1 and 3 give a draw from 1 to 4:
    // 1 selects the first candidate, and 2 to 4 the second.
    const int draw = Random().Range(1, total + 1);
    int sum = 0;
    for (const Urban::SpawnWaypoint& candidate : candidates) {
        sum += candidate.Priority();
        // As the draw starts at 1, a candidate of priority 0 never brings the sum up to it and is
        // passed over.
        if (sum >= draw) return candidate.WaypointIndex();
    }
    return INVALID_WAYPOINT_INDEX;
}

}  // namespace DefaultPedestrianDelegates
}  // namespace halvex::Tarnel::PedestrianSystem
