#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/jobs.h"
#include "pedestrians/api.h"
#include "pedestrians/managers/walk_job.h"

namespace halvex {
class Rigidbody;
}

namespace halvex::Tarnel::UrbanSystem::Internal {
class PathFindingDataHandler;
}

namespace halvex::Tarnel::PedestrianSystem::Internal {

class AllCrossings;
class AllPedestrians;
class PathFindingManager;
class PedestrianAI;
class PedestrianDensityManager;
class PedestrianModules;
class PedestrianWaypointManager;
class PedestrianWaypointsDataHandler;
class WaypointActivator;
struct LayerSetup;

/// Owns the parts of the simulation and runs its two loops. Each frame: behaviours, one removal check and one spawn
/// attempt. Each physics step: the walk job, and new waypoints for those who have reached theirs.
class PedestrianManager : public Component {
public:
    PedestrianManager();
    ~PedestrianManager() override;

    /// Made on first use, beside the scene's waypoint data. Empty, with errors, in a scene without any.
    static Ref<PedestrianManager> Instance() { return _instance ? _instance : Create(); }
    static bool Exists() { return static_cast<bool>(_instance); }

    /// What is wrong with the arguments or the scene data is logged, and the simulation stays off.
    void Initialize(const std::vector<Ref<SceneObject>>& activeCameras, int maxNumberOfPedestrians,
                    const PedestrianPool& pedestrianPool, PedestrianSystemOptions& options);
    bool IsInitialized() const { return _initialized; }
    void UpdateCamera(const std::vector<Ref<SceneObject>>& activeCameras);
    void SetActiveSquaresLevel(int level);

    // These two need path finding.
    void SetDestination(int pedestrianIndex, const Vec3& position);
    /// A destination of zero stands for none.
    void AddPedestrianAtPosition(const Vec3& position, PedestrianTypes pedestrianType, SpawnCallback completeMethod,
                                 const Vec3& destination, int pedestrianIndex);

    // Its parts. One that has not been built is null, with an error.
    PedestrianDensityManager* DensityManager() const;
    Internal::AllPedestrians* AllPedestrians() const;
    PedestrianWaypointManager* WaypointManager() const;
    Internal::PedestrianWaypointsDataHandler* PedestrianWaypointsDataHandler() const;
    Internal::PedestrianAI* PedestrianAI() const;
    Internal::AllCrossings* AllCrossings() const;
    Urban::GridDataHandler* GridDataHandler() const;
    Urban::PathFindingDataHandler* PedestrianPathFindingDataHandler() const;
    Internal::WaypointActivator* WaypointActivator() const;
    Internal::PedestrianModules* PedestrianModules() const;
    Internal::PathFindingManager* PathFindingManager() const;

private:
    static Ref<PedestrianManager> Create();
    /// The text of what is wrong, or an empty one.
    std::string LoadSceneData();
    /// Tells whether the pool gave anybody.
    bool CreateSlots(const LayerSetup& layers, int count, const PedestrianPool& pool, IBehaviourList& behaviours);
    void CreateManagers(const LayerSetup& layers, PedestrianSystemOptions& options);
    void Unsubscribe();

    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void RefreshCameraPositions();
    void RemovePedestrian(int slot);
    void PedestrianAdded(int pedestrianIndex, const Vec3& position);
    void DestinationChanged(int pedestrianIndex, const Vec3& newPosition);

    static inline Ref<PedestrianManager> _instance;

    std::vector<Ref<SceneObject>> _activeCameras;
    std::vector<Vec3> _activeCameraPositions;

    // By slot, and flat, for the walk job.
    std::vector<Ref<Rigidbody>> _pedestrianRigidbody;
    std::vector<Ref<Pedestrian>> _pedestrianList;
    std::vector<int> _pedestrianListIndex;
    std::vector<Vec3> _allPositions;
    std::vector<Vec3> _forwardDirections;
    std::vector<Vec3> _targetPosition;
    std::vector<std::uint8_t> _needsWaypoint;
    std::vector<std::uint8_t> _pedestrianReadyToRemove;
    std::vector<float> _turnAngle;

    WalkJob _walkJob;
    Jobs::JobHandle _walkJobHandle;
    Vec3 _up = kUp;
    float _distanceToRemove = 0;  ///< Squared.
    float _minDistanceToAdd = 0;
    int _maxNumberOfPedestrians = 0;
    int _indexToRemove = 0;  ///< The one slot that is examined in this frame.
    int _activeSquaresLevel = 0;
    int _nrOfJobs = 0;           ///< Slots in one batch of the walk job.
    int _activeCameraIndex = 0;  ///< Near which this frame's spawn attempt is made.
    bool _initialized = false;

    // Each may hold references to those above it.
    Ref<Internal::PedestrianModules> _pedestrianModules;
    std::unique_ptr<Urban::GridDataHandler> _gridDataHandler;
    std::unique_ptr<Internal::PedestrianWaypointsDataHandler> _pedestrianWaypointsDataHandler;
    std::unique_ptr<Urban::PathFindingDataHandler> _pedestrianPathFindingDataHandler;
    std::unique_ptr<Internal::PathFindingManager> _pathFindingManager;
    std::unique_ptr<Internal::AllPedestrians> _allPedestrians;
    std::unique_ptr<PedestrianWaypointManager> _waypointManager;
    std::unique_ptr<Internal::WaypointActivator> _waypointActivator;
    std::unique_ptr<PedestrianDensityManager> _densityManager;
    std::unique_ptr<Internal::PedestrianAI> _pedestrianAI;
    std::unique_ptr<Internal::AllCrossings> _allCrossings;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
