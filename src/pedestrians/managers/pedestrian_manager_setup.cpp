/*
 * Builds the simulation in a fixed order and takes it down again. `Initialize` checks its
 * arguments, loads the scene data, subscribes to the events, makes the slots and then creates the
 * managers, each step using what the one before has stored. `_initialized` is set last, and both
 * loops and the later setters do nothing until then. A failure up to the making of the slots
 * leaves `_allPedestrians` empty, so the call can be repeated, whereas after a success it is
 * refused.
 */
#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "pedestrians/data/pedestrian_settings.h"
#include "pedestrians/events.h"
#include "pedestrians/managers/all_crossings.h"
#include "pedestrians/managers/path_finding_manager.h"
#include "pedestrians/managers/pedestrian_ai.h"
#include "pedestrians/managers/pedestrian_density_manager.h"
#include "pedestrians/managers/pedestrian_manager.h"
#include "pedestrians/managers/waypoint_activator.h"
#include "pedestrians/pedestrian_system_options.h"
#include "urban/component_utilities.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

using Errors = PedestrianSystemErrors;
using Urban::ExecutionResult;
using Urban::ComponentUtilities::TryGetObjectScript;
using Urban::ComponentUtilities::TryGetSceneScript;

constexpr float kCellsToRemove = 2.5f;   ///< The removal distance when none is given, in grid cells.
constexpr float kCellsToAdd = 1.5f;      ///< The least spawn distance when none is given, in grid cells.
constexpr int kBatchesOfUnknownCpu = 4;  ///< Into which the walk job is cut when the processors cannot be counted.

// Returns nothing, which lets a void caller log and leave in one statement.
void Refuse(std::string_view error) {
    Log::Write(LogLevel::Error, error);
}

// One empty entry spoils the whole list. Later code relies on this: a camera is picked at random
// from the list, and `CreateManagers` dereferences the first without a test.
bool AreUsable(const std::vector<Ref<SceneObject>>& cameras) {
    return !cameras.empty() && std::ranges::count(cameras, Ref<SceneObject>()) == 0;
}

}  // namespace

// Both are defined here because the header only declares the parts' types, and `unique_ptr` needs
// them complete to delete them.
PedestrianManager::PedestrianManager() = default;
PedestrianManager::~PedestrianManager() = default;

// On failure `_instance` stays empty, so the next call of `Instance` searches the scene again.
Ref<PedestrianManager> PedestrianManager::Create() {
    ExecutionResult<PedestrianWaypointsData> data;
    if (TryGetSceneScript(data)) {
        _instance = data.Value->Object().AddComponent<PedestrianManager>();
    } else {
        Refuse(data.Error);
        Refuse(Errors::FatalError);
    }
    return _instance;
}

void PedestrianManager::Initialize(const std::vector<Ref<SceneObject>>& activeCameras, int maxNumberOfPedestrians,
                                   const PedestrianPool& pedestrianPool, PedestrianSystemOptions& options) {
    // Tests the pedestrians rather than `_initialized`, since they are what a successful
    // `CreateSlots` leaves behind and nothing resets them.
    if (_allPedestrians) return Refuse(Errors::AlreadyInitialized);
    const LayerSetup* layers = Resources::Load<LayerSetup>(LayerSetupData);
    if (!layers) return Refuse(Errors::LayersNotConfigured);
    if (maxNumberOfPedestrians <= 0) return Refuse(Errors::NoPedestrians);
    if (!AreUsable(activeCameras)) return Refuse(Errors::NoCamera);
    if (const std::string error = LoadSceneData(); !error.empty()) return Refuse(error);

    // Must come before `CreateManagers`, because the density manager makes its first spawn
    // attempts in its constructor.
    Events::OnDestinationChanged.Subscribe(this, &PedestrianManager::DestinationChanged);
    Events::OnPedestrianAdded.Subscribe(this, &PedestrianManager::PedestrianAdded);
    if (!CreateSlots(*layers, maxNumberOfPedestrians, pedestrianPool, options.PedestrianBehaviours())) {
        // Undoes the two subscriptions, or a second attempt would subscribe twice.
        return Unsubscribe();
    }
    _activeCameras = activeCameras;
    // The zeros only give the vector its length. The refresh writes by camera index and does not
    // grow it.
    _activeCameraPositions.assign(activeCameras.size(), kZero);
    RefreshCameraPositions();
    CreateManagers(*layers, options);

    const int processors = Jobs::ProcessorCount();
    // With 100 slots and 8 processors a batch has 100 / 8 + 1 = 13 slots, which makes seven full
    // batches and one of 9. The added one keeps the size above zero when there are fewer slots
    // than processors. With an unknown count, 100 slots give batches of 25.
    _nrOfJobs =
        processors == 0 ? _maxNumberOfPedestrians / kBatchesOfUnknownCpu : _maxNumberOfPedestrians / processors + 1;
    _initialized = true;
}

std::string PedestrianManager::LoadSceneData() {
    // A failed earlier attempt may have left one that refers to the handlers replaced below.
    _pathFindingManager.reset();
    ExecutionResult<Urban::GridData> grid;
    // Either step puts its message into the same `Error`: the search when it finds nothing, the
    // validation when the data is unfit.
    if (!TryGetSceneScript(grid) || !grid.Value->IsValid(grid.Error)) return grid.Error;
    _gridDataHandler = std::make_unique<Urban::GridDataHandler>(grid.Value);

    ExecutionResult<PedestrianWaypointsData> waypoints;
    if (!TryGetSceneScript(waypoints) || !waypoints.Value->IsValid(waypoints.Error)) return waypoints.Error;
    _pedestrianWaypointsDataHandler = std::make_unique<Internal::PedestrianWaypointsDataHandler>(waypoints.Value);

    ExecutionResult<Internal::PedestrianModules> modules;
    if (!TryGetObjectScript(PlayHolder, modules)) return modules.Error;
    _pedestrianModules = modules.Value;
    // Path finding is optional. Without it loading succeeds here, and the path finding manager
    // stays null.
    if (!_pedestrianModules->PathFinding()) return "";

    ExecutionResult<Urban::PathFindingData> graph;
    if (!TryGetObjectScript(modules.Value->Object(), graph) || !graph.Value->IsValid(graph.Error)) return graph.Error;
    _pedestrianPathFindingDataHandler = std::make_unique<Urban::PathFindingDataHandler>(graph.Value);
    _pathFindingManager =
        std::make_unique<Internal::PathFindingManager>(*_gridDataHandler, *_pedestrianPathFindingDataHandler);
    return "";
}

bool PedestrianManager::CreateSlots(const LayerSetup& layers, int count, const PedestrianPool& pool,
                                    IBehaviourList& behaviours) {
    // Held locally until it is known to contain somebody, so that an empty pool leaves the member
    // null and `Initialize` can be tried again.
    auto made = std::make_unique<Internal::AllPedestrians>(Object(), pool, count, layers.BuildingsLayers,
                                                           layers.ObstaclesLayers, layers.PlayerLayers, behaviours);
    if (made->GetAllPedestrians().empty()) return false;
    _allPedestrians = std::move(made);

    // Entries without a template leave the pool short of what was asked for.
    _pedestrianList = _allPedestrians->GetAllPedestrians();
    // The arrays follow what was made, not `count`: if 50 were asked for and 48 made, every loop
    // runs over 48.
    const std::size_t slots = _pedestrianList.size();
    _maxNumberOfPedestrians = static_cast<int>(slots);
    _allPositions.assign(slots, kZero);
    _forwardDirections.assign(slots, kZero);
    _targetPosition.assign(slots, kZero);
    _turnAngle.assign(slots, 0);
    _needsWaypoint.assign(slots, false);
    _pedestrianReadyToRemove.assign(slots, false);
    // Filled in list order, so that one slot number means the same pedestrian in all the arrays.
    for (const Ref<Pedestrian>& pedestrian : _pedestrianList) {
        _pedestrianRigidbody.push_back(pedestrian->GetRigidBody());
        _pedestrianListIndex.push_back(pedestrian->PedestrianIndex);
    }
    return true;
}

void PedestrianManager::CreateManagers(const LayerSetup& layers, PedestrianSystemOptions& options) {
    const auto cellSize = static_cast<float>(_gridDataHandler->GetCellSize());
    // A negative distance stands for "not given". With cells of 50 the defaults are 125 for
    // removal and 75 for spawning. They are written back into the caller's options.
    if (options.DistanceToRemove < 0) options.DistanceToRemove = kCellsToRemove * cellSize;
    if (options.MinDistanceToAdd < 0) options.MinDistanceToAdd = kCellsToAdd * cellSize;
    _minDistanceToAdd = options.MinDistanceToAdd;
    // Squared, unlike the spawn distance: 125 is stored as 15625.
    _distanceToRemove = options.DistanceToRemove * options.DistanceToRemove;
    _activeSquaresLevel = options.ActiveSquaresLevel;

    constexpr bool kDebug = false;
    const Urban::GridDataHandler& grid = *_gridDataHandler;
    Internal::PedestrianWaypointsDataHandler& waypoints = *_pedestrianWaypointsDataHandler;
    // The first camera stands in for the player's place and direction in the initial spawns.
    const SceneObject& camera = *_activeCameras.front();
    const PedestrianPositionValidator validator(_activeCameras, layers.PedestrianLayers, layers.PlayerLayers,
                                                layers.BuildingsLayers, _minDistanceToAdd, kDebug);
    _waypointManager = std::make_unique<PedestrianWaypointManager>(_maxNumberOfPedestrians, grid, waypoints);
    // Has to be set before the density manager exists, or its initial spawns would go ahead
    // without the selector.
    _waypointManager->SetSpawnWaypointSelector(options.SpawnWaypointSelector());
    _waypointActivator = std::make_unique<Internal::WaypointActivator>(options.DisableWaypointsArea, waypoints, grid);
    _densityManager = std::make_unique<PedestrianDensityManager>(
        *_allPedestrians, *_waypointManager, waypoints, grid, _activeCameras, _maxNumberOfPedestrians,
        camera.Position(), camera.Forward(), validator, _activeSquaresLevel, options.UseWaypointPriority,
        options.InitialDensity, kDebug);
    _pedestrianAI = std::make_unique<Internal::PedestrianAI>(*_waypointManager, waypoints, *_allPedestrians,
                                                             options.DefaultPathLength);
    _allCrossings = std::make_unique<Internal::AllCrossings>(waypoints);
}

void PedestrianManager::UpdateCamera(const std::vector<Ref<SceneObject>>& activeCameras) {
    if (!_initialized) return;
    // A refused list changes nothing, and the cameras in use stay.
    if (!AreUsable(activeCameras)) return Refuse(Errors::NoCamera);
    // Both vectors must keep the same length, as the refresh indexes them together. With an
    // unchanged count the old positions serve until the next frame.
    if (activeCameras.size() != _activeCameras.size()) _activeCameraPositions.assign(activeCameras.size(), kZero);
    _activeCameras = activeCameras;
    _densityManager->UpdateCameraPositions(activeCameras);
}

// Ignored before `Initialize`, which takes its level from the options.
void PedestrianManager::SetActiveSquaresLevel(int level) {
    if (!_initialized) return;
    _activeSquaresLevel = level;
    _densityManager->UpdateActiveSquares(level);
}

void PedestrianManager::Unsubscribe() {
    Events::OnDestinationChanged.Unsubscribe(this, &PedestrianManager::DestinationChanged);
    Events::OnPedestrianAdded.Unsubscribe(this, &PedestrianManager::PedestrianAdded);
}

void PedestrianManager::OnDestroy() {
    // Clearing the flag first stops both loops and lets the teardown run only once. If it was
    // never set there is nothing to undo, as a failed `Initialize` leaves no subscription behind.
    if (!std::exchange(_initialized, false)) return;
    Unsubscribe();
    Urban::DestroyableManager::Instance().DestroyAll();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
