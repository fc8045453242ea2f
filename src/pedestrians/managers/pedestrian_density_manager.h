#pragma once

#include <optional>
#include <queue>
#include <vector>

#include "pedestrians/api.h"
#include "pedestrians/managers/all_pedestrians.h"
#include "pedestrians/managers/pedestrian_position_validator.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Keeps the number of pedestrians at its target: with one spawn attempt a frame, for a request or else near a camera.
class PedestrianDensityManager {
public:
    /// Makes one attempt for each pedestrian of the target at once, in plain sight too. A negative `initialDensity`
    /// makes every slot the target.
    PedestrianDensityManager(AllPedestrians& allPedestrians, PedestrianWaypointManager& waypointManager,
                             const PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler,
                             const Urban::GridDataHandler& gridDataHandler,
                             const std::vector<Ref<SceneObject>>& activeCameras, int maxNumberOfPedestrians,
                             const Vec3& position, const Vec3& direction, PedestrianPositionValidator positionValidator,
                             int activeSquaresLevel, bool useWaypointPriority, int initialDensity, bool debugDensity);

    void UpdatePedestrianDensity(const Vec3& playerPosition, const Vec3& playerDirection,
                                 const Vec3& activeCameraposition);
    /// Takes a slot back. An idle one is left alone.
    void RemovePedestrian(int pedestrianIndex);
    /// Queues a request for that pedestrian or, with `INVALID_PEDESTRIAN_INDEX`, for any of that type.
    void AddPedestrianAtPosition(const Vec3& position, PedestrianTypes type, SpawnCallback completeMethod,
                                 std::optional<std::vector<int>> path, int pedestrianIndex);

    void SetPedestrianDensity(int nrOfPedestrians) { _maxNumberOfPedestrians = nrOfPedestrians; }
    void UpdateActiveSquares(int newLevel) { _activeSquaresLevel = newLevel; }
    void UpdateCameraPositions(const std::vector<Ref<SceneObject>>& activeCameras);
    void UpdateOffset(int pedestrianIndex, float offset);
    /// `INVALID_WAYPOINT_INDEX` when the cells round the position have none for that type.
    int GetClosestSpawnWaypoint(const Vec3& position, PedestrianTypes type) const;

private:
    enum class Category {
        Idle,      ///< Any idle pedestrian of the type.
        Exlcuded,  ///< One in particular.
    };

    struct PedestrianRequest {
        SpawnCallback CompleteMethod;
        std::optional<std::vector<int>> Path;
        PedestrianDensityManager::Category Category = Category::Idle;
        Ref<PedestrianSystem::Pedestrian> Pedestrian;  ///< Empty until one is chosen.
        PedestrianTypes Type = PedestrianTypes::Normal;
        int WaypointIndex = INVALID_WAYPOINT_INDEX;

        /// Whether it can be served now. Somebody who is lying or hidden is still in use.
        bool IsValid() const { return WaypointIndex >= 0 && Pedestrian && !Pedestrian->IsActive; }
    };

    static bool RequestIsValid(const std::optional<PedestrianRequest>& request) {
        return request && request->IsValid();
    }
    void StartAddingPedestrian(const Vec3& playerPosition, const Vec3& playerDirection, Urban::CellIndex cell,
                               bool ignoreLineOfSight);
    std::optional<PedestrianRequest> TakeQueuedRequest();
    std::optional<PedestrianRequest> CreateRequest(const Vec3& playerPosition, const Vec3& playerDirection,
                                                   Urban::CellIndex cell, bool ignoreLineOfSight) const;
    void InstantiatePedestrian(const PedestrianRequest& request);

    std::queue<PedestrianRequest> _requestedPedestrians;  ///< One that has to wait holds back those behind it.
    AllPedestrians& _allPedestrians;
    PedestrianWaypointManager& _waypointManager;
    const Urban::GridDataHandler& _gridDataHandler;
    PedestrianPositionValidator _positionValidator;
    const PedestrianWaypointsDataHandler& _pedestrianWaypointsDatahandler;
    int _maxNumberOfPedestrians;      ///< The target.
    int _currentNrOfPedestrians = 0;  ///< Spawned and not yet taken back.
    int _activeSquaresLevel;
    bool _useWaypointPriority;
    [[maybe_unused]] bool _debugDensity;  ///< For an authoring view. Play leaves it off.
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
