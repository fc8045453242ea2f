/*
 * Fills the streets up to a limit, with at most one new pedestrian per update. Each attempt first
 * tries the head of a queue of requests and otherwise makes up a request from a random idle
 * pedestrian and a waypoint near the camera. Both kinds go through the same check and the same
 * activation. Calls for a pedestrian at a position only join the queue, so they are served by
 * later attempts. Spawning and removing keep one shared count, which decides whether an update
 * does anything.
 */
#include "pedestrians/managers/pedestrian_density_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

// An `initialDensity` of 0 or more takes the place of `maxNumberOfPedestrians` as the limit; a
// negative one leaves the maximum in force. With 0, nobody is made here.
PedestrianDensityManager::PedestrianDensityManager(
    AllPedestrians& allPedestrians, PedestrianWaypointManager& waypointManager,
    const PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler, const Urban::GridDataHandler& gridDataHandler,
    const std::vector<Ref<SceneObject>>& activeCameras, int maxNumberOfPedestrians, const Vec3& position,
    const Vec3& direction, PedestrianPositionValidator positionValidator, int activeSquaresLevel,
    bool useWaypointPriority, int initialDensity, bool debugDensity)
    : _allPedestrians(allPedestrians),
      _waypointManager(waypointManager),
      _gridDataHandler(gridDataHandler),
      _positionValidator(std::move(positionValidator)),
      _pedestrianWaypointsDatahandler(pedestrianWaypointsDataHandler),
      _maxNumberOfPedestrians(initialDensity >= 0 ? initialDensity : maxNumberOfPedestrians),
      _activeSquaresLevel(activeSquaresLevel),
      _useWaypointPriority(useWaypointPriority),
      _debugDensity(debugDensity) {
    std::vector<Urban::CellIndex> cells;
    for (const auto& camera : activeCameras) cells.push_back(gridDataHandler.GetCell(camera->Position()).Index());
    // This counts attempts, not successes, so fewer than the limit may be walking afterwards, and
    // the updates make up the rest. Without a camera there is no cell to pick from and the loop
    // does not run.
    for (int attempt = 0; attempt < _maxNumberOfPedestrians && !cells.empty(); ++attempt) {
        StartAddingPedestrian(position, direction, Random().Pick(cells), true);
    }
}

void PedestrianDensityManager::UpdatePedestrianDensity(const Vec3& playerPosition, const Vec3& playerDirection,
                                                       const Vec3& activeCameraposition) {
    // The limit holds for queued requests too: they wait until somebody has been removed.
    if (_currentNrOfPedestrians >= _maxNumberOfPedestrians) return;
    StartAddingPedestrian(playerPosition, playerDirection, _gridDataHandler.GetCell(activeCameraposition).Index(),
                          false);
}

void PedestrianDensityManager::StartAddingPedestrian(const Vec3& playerPosition, const Vec3& playerDirection,
                                                     Urban::CellIndex cell, bool ignoreLineOfSight) {
    std::optional<PedestrianRequest> request = TakeQueuedRequest();
    // An empty queue and a head that is not ready look the same here, so a waiting request does
    // not keep the streets from filling.
    if (!request) request = CreateRequest(playerPosition, playerDirection, cell, ignoreLineOfSight);
    if (RequestIsValid(request)) InstantiatePedestrian(*request);
}

auto PedestrianDensityManager::TakeQueuedRequest() -> std::optional<PedestrianRequest> {
    if (_requestedPedestrians.empty()) return std::nullopt;
    PedestrianRequest& head = _requestedPedestrians.front();
    // The pedestrian is chosen only now, because the idle list may have changed since the request
    // was made. It leaves that list at once, so that `CreateRequest` cannot pick it while this
    // request is still waiting.
    if (head.Category == Category::Idle && !head.Pedestrian) {
        head.Pedestrian = _allPedestrians.GetIdlePedestrianOfType(head.Type);
        _allPedestrians.RemoveIdlePedestrian(head.Pedestrian);
    }
    // A request that is not ready stays in front, along with any pedestrian it was given, and is
    // tried again at the next attempt. Those behind it keep their order and wait.
    if (!head.IsValid()) return std::nullopt;
    // Moved out before `pop`, which destroys the element that `head` refers to.
    PedestrianRequest request = std::move(head);
    _requestedPedestrians.pop();
    return request;
}

auto PedestrianDensityManager::CreateRequest(const Vec3& playerPosition, const Vec3& playerDirection,
                                             Urban::CellIndex cell, bool ignoreLineOfSight) const
    -> std::optional<PedestrianRequest> {
    // This is a place in the idle list and not a slot, so it fits only the idle getters. The
    // pedestrian stays in the list until `InstantiatePedestrian`, which means that giving up at a
    // later check has nothing to undo.
    const int idleIndex = _allPedestrians.GetRandomIdlePedestrianIndex();
    if (idleIndex == INVALID_PEDESTRIAN_INDEX) return std::nullopt;
    const Ref<Pedestrian> pedestrian = _allPedestrians.GetIdlePedestrianWithVaidation(idleIndex);
    if (!pedestrian) return std::nullopt;
    const PedestrianTypes type = _allPedestrians.GetIdlePedestrianType(idleIndex);

    const int index = _waypointManager.GetNeighborCellWaypoint(cell.row, cell.column, _activeSquaresLevel, type,
                                                               playerPosition, playerDirection, _useWaypointPriority);
    if (index == INVALID_WAYPOINT_INDEX) return std::nullopt;
    const PedestrianWaypoint* waypoint = _pedestrianWaypointsDatahandler.GetWaypointWithValidation(index);
    if (!waypoint || waypoint->TemporaryDisabled()) return std::nullopt;

    // The place tested is where this pedestrian would stand, shifted across the lane by its own
    // offset, and not the waypoint itself.
    const Vec3 spot = waypoint->Position() + waypoint->LaneShift(pedestrian->Offset);
    if (!_positionValidator.IsValid(spot, ignoreLineOfSight)) return std::nullopt;
    return PedestrianRequest{.Pedestrian = pedestrian, .Type = type, .WaypointIndex = index};
}

void PedestrianDensityManager::InstantiatePedestrian(const PedestrianRequest& request) {
    Pedestrian& pedestrian = *request.Pedestrian;
    const int slot = pedestrian.PedestrianIndex;
    ++_currentNrOfPedestrians;
    // A queued idle request has already left the list, but one from `CreateRequest` leaves it
    // here. Otherwise the same pedestrian could be picked a second time while walking.
    _allPedestrians.RemoveIdlePedestrian(pedestrian);
    // Has to come before the activation, which takes its position and rotation from the path begun
    // here.
    _waypointManager.SetInitialWaypoint(slot, request.WaypointIndex, pedestrian.Type(), pedestrian.Offset);
    pedestrian.ActivatePedestrian(_waypointManager.GetCurrentWaypointPositionFromPath(slot),
                                  _waypointManager.GetCurrentWaypointRotation(slot));
    // The callback runs on an activated pedestrian, but before the requested path is handed over.
    // The event follows both, so its listeners can look up the finished state.
    request.CompleteMethod(pedestrian, request.WaypointIndex);
    if (request.Path) _waypointManager.SetPath(slot, *request.Path);
    Events::TriggerPedestrianAddedEvent(slot, _waypointManager.GetCurrentWaypointPositionFromPath(slot));
}

void PedestrianDensityManager::AddPedestrianAtPosition(const Vec3& position, PedestrianTypes type,
                                                       SpawnCallback completeMethod,
                                                       std::optional<std::vector<int>> path, int pedestrianIndex) {
    PedestrianRequest request{.CompleteMethod = std::move(completeMethod), .Path = std::move(path), .Type = type};
    // The waypoint is settled now, while an unnamed pedestrian is found only when the request is
    // taken from the queue. Without a waypoint nothing is queued.
    request.WaypointIndex = GetClosestSpawnWaypoint(position, type);
    if (request.WaypointIndex == INVALID_WAYPOINT_INDEX) {
        return Log::Warning("There are no free waypoints in the current cell");
    }
    if (pedestrianIndex != INVALID_PEDESTRIAN_INDEX) {
        // The warning says all there is to say about a bad index.
        const std::vector<Ref<Pedestrian>>& all = _allPedestrians.GetAllPedestrians();
        // A slot out of range and a slot whose pedestrian is gone both leave the request without
        // one, and so end in the same warning.
        if (pedestrianIndex >= 0 && pedestrianIndex < std::ssize(all)) request.Pedestrian = all[pedestrianIndex];
        if (!request.Pedestrian) {
            return Log::Warning("No pedestrian found with index {}. This request will be ignored", pedestrianIndex);
        }
        request.Type = request.Pedestrian->Type();
        // With this category `TakeQueuedRequest` does not put an idle pedestrian in its place,
        // should the named one be gone by then.
        request.Category = Category::Exlcuded;
    }
    _requestedPedestrians.push(std::move(request));
}

void PedestrianDensityManager::RemovePedestrian(int pedestrianIndex) {
    // Makes a repeated call harmless: without it the count would drop twice for one pedestrian and
    // the limit would let in one too many.
    if (!_allPedestrians.IsActive(pedestrianIndex)) return;
    --_currentNrOfPedestrians;
    _waypointManager.RemovePedestrian(pedestrianIndex);
    Events::TriggerPedestrianRemovedEvent(pedestrianIndex);
    // Comes last because it can make the slot idle, and so open to a new spawn; the path and the
    // event are dealt with while it is still active.
    _allPedestrians.DisablePedestrian(pedestrianIndex);
}

void PedestrianDensityManager::UpdateCameraPositions(const std::vector<Ref<SceneObject>>& activeCameras) {
    _positionValidator.UpdateCamera(activeCameras);
}

void PedestrianDensityManager::UpdateOffset(int pedestrianIndex, float offset) {
    if (!_allPedestrians.IsPedestrianIndexValid(pedestrianIndex)) return;
    // The pedestrian takes only offsets from -1 to 1. The waypoint manager is handed the value
    // either way, so 1.5 reaches it while the pedestrian keeps its old offset.
    if (std::abs(offset) <= 1) _allPedestrians.UpdateOffset(pedestrianIndex, offset);
    _waypointManager.UpdateOffset(pedestrianIndex, offset);
}

// The grid is given the type, so no check of it is needed in the loop. The first of two equally
// near candidates wins, and with no candidates the invalid index comes back, which the caller
// turns into a warning.
int PedestrianDensityManager::GetClosestSpawnWaypoint(const Vec3& position, PedestrianTypes type) const {
    int closest = INVALID_WAYPOINT_INDEX;
    float least = std::numeric_limits<float>::max();
    for (const Urban::SpawnWaypoint& candidate :
         _gridDataHandler.GetPedestrianSpawnWaypoipointsAroundPosition(position, static_cast<int>(type))) {
        const int index = candidate.WaypointIndex();
        const float distance = SquaredLength(_pedestrianWaypointsDatahandler.GetPosition(index) - position);
        if (distance < least) {
            closest = index;
            least = distance;
        }
    }
    return closest;
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
