/*
 * Drives the simulation once it is set up and hands out its parts. A frame runs the behaviours
 * first, then examines one slot for removal, then makes one spawn attempt near a randomly picked
 * camera. A physics step copies everybody's place into flat arrays, runs the walk job over them
 * and then requests waypoints for the flagged slots. The two loops meet in the arrays kept by
 * slot: removal flags raised in a physics step are acted on in a later frame, and the event
 * handlers reset a slot when somebody new takes it.
 */
#include "pedestrians/managers/pedestrian_manager.h"

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "pedestrians/data/pedestrian_settings.h"
#include "pedestrians/managers/path_finding_manager.h"
#include "pedestrians/managers/pedestrian_ai.h"
#include "pedestrians/managers/pedestrian_density_manager.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

// Returns a `nullptr_t` rather than a typed null, so the conditional in `Required` converts it to
// whatever pointer type is asked for.
std::nullptr_t ReturnError(std::string_view accessor) {
    Log::Error("Strollex is not initialized. Call Tarnel.PedestrianSystem.Initialize() before calling {}", accessor);
    return nullptr;
}

// Passes a part through or logs and yields null. The error does not stop the caller, who still has
// to test the result.
template <class T>
T* Required(T* part, std::string_view accessor) {
    return part ? part : ReturnError(accessor);
}

// Only `Normal` has a name here. Another type is shown by its number, so one with the value 2
// reads "2".
std::string NameOf(PedestrianTypes type) {
    return type == PedestrianTypes::Normal ? "Normal" : std::to_string(static_cast<int>(type));
}

}  // namespace

void PedestrianManager::OnUpdate() {
    if (!_initialized) return;
    _pedestrianAI->UpdatePedestrians(_turnAngle);

    // Goes round the slots: with three of them the order is 1, 2, 0, 1. A flagged slot may thus
    // wait as many frames as there are slots. The count cannot be zero, since setup refuses an
    // empty pool.
    _indexToRemove = (_indexToRemove + 1) % _maxNumberOfPedestrians;
    _activeCameraIndex = Random().Range(0, static_cast<int>(_activeCameras.size()));
    // May be empty if the camera has been destroyed. The removal check still runs then, and only
    // the spawn attempt is skipped.
    const Ref<SceneObject> camera = _activeCameras[_activeCameraIndex];
    // The slot of somebody who went off to fight is held by the fighter, and is given back when the fight is over.
    const bool ready = _pedestrianReadyToRemove[_indexToRemove] || _allPedestrians->IsLeftEmpty(_indexToRemove);
    // The flag alone is not enough, because an idle slot can carry one as well. If `CanBeRemoved`
    // refuses, nothing is reset here and the slot is looked at again on its next turn.
    if (ready && _allPedestrians->IsActive(_indexToRemove) &&
        _allPedestrians->CanBeRemoved(_pedestrianListIndex[_indexToRemove])) {
        RemovePedestrian(_indexToRemove);
    }

    RefreshCameraPositions();
    if (camera) _densityManager->UpdatePedestrianDensity(camera->Position(), camera->Forward(), camera->Position());
}

void PedestrianManager::OnPhysicsStep() {
    if (!_initialized) return;
    _allPedestrians->GetPlaces(_allPositions, _forwardDirections);

    // Kept in a member, as the workers read it through `this` until the job is complete.
    _walkJob = {.TargetWaypointPosition = _targetPosition,
                .AllBotsPosition = _allPositions,
                .ForwardDirection = _forwardDirections,
                .CameraPositions = _activeCameraPositions,
                .WorldUp = _up,
                .DistanceToRemove = _distanceToRemove,
                .CurrentAngle = _turnAngle,
                .NeedsWaypoint = _needsWaypoint,
                .ReadyToRemove = _pedestrianReadyToRemove};
    _walkJobHandle = Jobs::Schedule(_maxNumberOfPedestrians, _nrOfJobs,
                                    [this](int begin, int end) { _walkJob.Execute(begin, end); });
    // The flags may be read only after this. Without the wait, the loop below would race with the
    // workers that write them.
    _walkJobHandle.Complete();

    for (int slot = 0; slot < _maxNumberOfPedestrians; ++slot) {
        if (!_needsWaypoint[slot]) continue;
        const Ref<Rigidbody>& body = _pedestrianRigidbody[slot];
        // The flag of an inactive body is left up. `PedestrianAdded` clears it before the slot's
        // next life.
        if (!body || !body->Object().IsActive()) continue;
        _pedestrianAI->RequestWaypoint(slot, false);
        _needsWaypoint[slot] = false;
    }
}

// A camera that has been destroyed stays where it was last.
void PedestrianManager::RefreshCameraPositions() {
    for (std::size_t i = 0; i < _activeCameras.size(); ++i) {
        if (_activeCameras[i]) _activeCameraPositions[i] = _activeCameras[i]->Position();
    }
}

// Two numberings meet here: the density manager wants the pedestrian's own index, while the flags
// go by slot.
void PedestrianManager::RemovePedestrian(int slot) {
    _densityManager->RemovePedestrian(_pedestrianListIndex[slot]);
    _pedestrianReadyToRemove[slot] = false;
}

// The job also runs for idle slots, so what it has flagged was about where the slot's last life ended.
void PedestrianManager::PedestrianAdded(int pedestrianIndex, const Vec3& position) {
    // `at` comes first on purpose: it throws for an index out of range, before the unchecked
    // writes below could touch foreign memory.
    _turnAngle.at(pedestrianIndex) = 0;
    _needsWaypoint[pedestrianIndex] = false;
    _pedestrianReadyToRemove[pedestrianIndex] = false;
    DestinationChanged(pedestrianIndex, position);
}

void PedestrianManager::DestinationChanged(int pedestrianIndex, const Vec3& newPosition) {
    // A NaN or infinite position is dropped, and the slot keeps its previous target.
    if (IsFinite(newPosition)) _targetPosition.at(pedestrianIndex) = newPosition;
}

void PedestrianManager::SetDestination(int pedestrianIndex, const Vec3& position) {
    const Internal::PathFindingManager* pathFinding = PathFindingManager();
    // Somebody without a path is still accepted. The search then gets `INVALID_WAYPOINT_INDEX` as
    // the current waypoint.
    if (!pathFinding || !WaypointManager() || !_waypointManager->IsPedestrianIndexValid(pedestrianIndex)) return;
    const int current = _waypointManager->GetPathLength(pedestrianIndex) > 0
                            ? _waypointManager->GetCurrentWaypointIndexFromPath(pedestrianIndex)
                            : INVALID_WAYPOINT_INDEX;
    auto path = pathFinding->GetPathToDestination(pedestrianIndex, current, position,
                                                  _allPedestrians->GetPedestrianType(pedestrianIndex));
    // Without a route the old path stays in force.
    if (!path) return;
    // A route leaves out its start, so it is empty for somebody who is already heading for the destination.
    if (path->empty()) path->push_back(current);
    _waypointManager->SetPath(pedestrianIndex, *path);
}

void PedestrianManager::AddPedestrianAtPosition(const Vec3& position, PedestrianTypes pedestrianType,
                                                SpawnCallback completeMethod, const Vec3& destination,
                                                int pedestrianIndex) {
    // Compared with a squared length, so a destination within about 0.00001 of the origin counts
    // as none, while (0, 0, 1), with a squared length of 1, gets a route.
    constexpr float kSquaredLengthOfNone = 9.99999944e-11f;
    const Internal::PathFindingManager* pathFinding = PathFindingManager();
    if (!pathFinding || !DensityManager()) return;

    std::optional<std::vector<int>> path;
    if (SquaredLength(destination) >= kSquaredLengthOfNone) {
        path = pathFinding->GetPath(position, destination, pedestrianType);
        // The request is dropped before it is queued, so `completeMethod` is not called for it.
        if (!path) {
            return Log::Warning("Path not found from {} to {} for {}. This request will be ignored",
                                Urban::ToText(position), Urban::ToText(destination), NameOf(pedestrianType));
        }
        // An empty route means that start and destination share a waypoint. That waypoint becomes
        // the whole path, which keeps "already there" distinct from an unset path, meaning no
        // destination.
        if (path->empty()) path->push_back(pathFinding->GetClosestPathFindingWaypoint(destination, pedestrianType));
    }
    _densityManager->AddPedestrianAtPosition(position, pedestrianType, std::move(completeMethod), std::move(path),
                                             pedestrianIndex);
}

// This accessor and those below lend a pointer and keep ownership, so it must not be deleted or
// outlive the manager.
PedestrianDensityManager* PedestrianManager::DensityManager() const {
    return Required(_densityManager.get(), "DensityManager");
}

AllPedestrians* PedestrianManager::AllPedestrians() const {
    return Required(_allPedestrians.get(), "AllPedestrians");
}

PedestrianWaypointManager* PedestrianManager::WaypointManager() const {
    return Required(_waypointManager.get(), "WaypointManager");
}

PedestrianWaypointsDataHandler* PedestrianManager::PedestrianWaypointsDataHandler() const {
    return Required(_pedestrianWaypointsDataHandler.get(), "PedestrianWaypointsDataHandler");
}

PedestrianAI* PedestrianManager::PedestrianAI() const {
    return Required(_pedestrianAI.get(), "PedestrianAI");
}

AllCrossings* PedestrianManager::AllCrossings() const {
    return Required(_allCrossings.get(), "AllCrossings");
}

Urban::GridDataHandler* PedestrianManager::GridDataHandler() const {
    return Required(_gridDataHandler.get(), "GridDataHandler");
}

Urban::PathFindingDataHandler* PedestrianManager::PedestrianPathFindingDataHandler() const {
    return Required(_pedestrianPathFindingDataHandler.get(), "PedestrianPathFindingDataHandler");
}

WaypointActivator* PedestrianManager::WaypointActivator() const {
    return Required(_waypointActivator.get(), "WaypointActivator");
}

PedestrianModules* PedestrianManager::PedestrianModules() const {
    return Required(_pedestrianModules.Get(), "PedestrianModules");
}

// Null has three causes, each with its own error: the modules are not loaded, path finding is
// switched off, or it is on but its manager was not built.
PathFindingManager* PedestrianManager::PathFindingManager() const {
    // Inside the class the plain name means the accessor, so the type needs `Internal::`.
    const Internal::PedestrianModules* modules = PedestrianModules();
    if (!modules) return nullptr;
    if (!modules->PathFinding()) {
        Log::Write(LogLevel::Error, PedestrianSystemErrors::NoPathFindingWaypoints);
        return nullptr;
    }
    if (!_pathFindingManager) Log::Write(LogLevel::Error, PedestrianSystemErrors::NullPathFindingData);
    return _pathFindingManager.get();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
