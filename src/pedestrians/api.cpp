/*
 * Forwards calls from outside the simulation to the part of `PedestrianManager` that does the
 * work. Nothing is stored here: the manager is looked up again when a call comes in, so a call
 * made too early does no lasting harm and can be repeated later. Where the manager or the part is
 * missing, commands are dropped and questions get a null, an empty optional, false, zero or an
 * invalid index. Several of these can also be real answers, so a caller that must know the
 * difference asks `IsInitialized` first.
 */
#include "pedestrians/api.h"

#include "pedestrians/managers/all_crossings.h"
#include "pedestrians/managers/all_pedestrians.h"
#include "pedestrians/managers/path_finding_manager.h"
#include "pedestrians/managers/pedestrian_ai.h"
#include "pedestrians/managers/pedestrian_density_manager.h"
#include "pedestrians/managers/pedestrian_manager.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"
#include "pedestrians/managers/waypoint_activator.h"
#include "pedestrians/pedestrian_system_options.h"

namespace halvex::Tarnel::PedestrianSystem::API {

using namespace Internal;

namespace {

/// Null, with the reason logged, when the manager or that part of it is missing.
template <class T>
T* Part(T* (PedestrianManager::*accessor)() const) {
    // `T` is deduced from the accessor, so callers get a typed pointer without a cast. A missing
    // manager and a missing part both come out as null, which is the one thing that callers have
    // to test.
    const PedestrianManager* manager = PedestrianManager::Instance().Get();
    return manager ? (manager->*accessor)() : nullptr;
}

PedestrianWaypointManager* Targets() {
    return Part(&PedestrianManager::WaypointManager);
}

AllPedestrians* Pool() {
    return Part(&PedestrianManager::AllPedestrians);
}

PedestrianDensityManager* Density() {
    return Part(&PedestrianManager::DensityManager);
}

}  // namespace

void Initialize(Ref<SceneObject> activeCamera, int maxNumberOfPedestrians, const PedestrianPool& pedestrianPool) {
    // The fuller overload takes its options by non-const reference and may write to them, so it
    // needs a named object. What is written there is lost when this call ends.
    PedestrianSystemOptions options;
    Initialize(activeCamera, maxNumberOfPedestrians, pedestrianPool, options);
}

void Initialize(Ref<SceneObject> activeCamera, int maxNumberOfPedestrians, const PedestrianPool& pedestrianPool,
                PedestrianSystemOptions& options) {
    // The vector is spelled out because a bare `{activeCamera}` could select this same overload
    // again.
    Initialize(std::vector{activeCamera}, maxNumberOfPedestrians, pedestrianPool, options);
}

void Initialize(const std::vector<Ref<SceneObject>>& activeCameras, int maxNumberOfPedestrians,
                const PedestrianPool& pedestrianPool, PedestrianSystemOptions& options) {
    // Without a manager, `options` stays as the caller filled it in.
    if (auto* manager = PedestrianManager::Instance().Get()) {
        manager->Initialize(activeCameras, maxNumberOfPedestrians, pedestrianPool, options);
    }
}

bool IsInitialized() {
    // `Exists` is asked first, so that `Instance` is not reached without a manager; this keeps the
    // promise neither to log nor to create anything.
    return PedestrianManager::Exists() && PedestrianManager::Instance()->IsInitialized();
}

void SetCamera(Ref<SceneObject> activeCamera) {
    SetCameras({activeCamera});
}

void SetCameras(const std::vector<Ref<SceneObject>>& activeCameras) {
    if (auto* manager = PedestrianManager::Instance().Get()) manager->UpdateCamera(activeCameras);
}

void SetDestination(int pedestrianIndex, const Vec3& position) {
    // Goes to the manager itself, whereas `SetPath` goes straight to the waypoint manager with a
    // list that is already complete.
    if (auto* manager = PedestrianManager::Instance().Get()) manager->SetDestination(pedestrianIndex, position);
}

void SetPath(int pedestrianIndex, const std::vector<int>& path) {
    if (auto* targets = Targets()) targets->SetPath(pedestrianIndex, path);
}

std::optional<std::vector<int>> GetPath(const Vec3& startPosition, const Vec3& endPosition,
                                        PedestrianTypes pedestrianType) {
    auto* pathFinding = Part(&PedestrianManager::PathFindingManager);
    // `SetPath` takes a plain vector, so the optional has to be tested before the result is passed
    // on to it.
    return pathFinding ? pathFinding->GetPath(startPosition, endPosition, pedestrianType) : std::nullopt;
}

void RemovePath(int pedestrianIndex) {
    if (auto* targets = Targets()) targets->RemovePath(pedestrianIndex);
}

void DoNotChangeWaypoint(int pedestrianIndex, bool active) {
    if (auto* targets = Targets()) targets->SetCannotPassProperty(pedestrianIndex, active);
}

void RequestNewWaypoint(int pedestrianIndex) {
    if (auto* ai = Part(&PedestrianManager::PedestrianAI)) ai->RequestWaypoint(pedestrianIndex, false);
}

std::optional<std::vector<int>> GetWaypointList(int pedestrianIndex) {
    auto* targets = Targets();
    // An empty optional means that there was nobody to ask, which is not the same as a list
    // without entries.
    return targets ? targets->GetPathWaypoints(pedestrianIndex) : std::nullopt;
}

bool HasTarget(int pedestrianIndex, int waypointIndex) {
    auto* targets = Targets();
    return targets && targets->HasTarget(pedestrianIndex, waypointIndex);
}

int GetPathLength(int pedestrianIndex) {
    auto* targets = Targets();
    // Zero also stands for a missing waypoint manager, so it does not prove that the pedestrian
    // has no path.
    return targets ? targets->GetPathLength(pedestrianIndex) : 0;
}

int GetPreviousWaypointIndex(int pedestrianIndex) {
    auto* targets = Targets();
    // Compare the answer with the constant instead of testing its sign, since negative ids are in
    // use for free positions.
    return targets ? targets->GetPreviousWaypointIndexFromPath(pedestrianIndex) : INVALID_WAYPOINT_INDEX;
}

int GetCurrentWaypointIndex(int pedestrianIndex) {
    auto* targets = Targets();
    return targets ? targets->GetCurrentWaypointIndexFromPath(pedestrianIndex) : INVALID_WAYPOINT_INDEX;
}

Vec3 GetCurrentWaypointPosition(int pedestrianIndex) {
    auto* targets = Targets();
    // The origin is a possible waypoint position too. `GetCurrentWaypointIndex` has a distinct
    // answer for a missing waypoint manager, and can be asked first.
    return targets ? targets->GetCurrentWaypointPositionFromPath(pedestrianIndex) : kZero;
}

Vec3 GetNextWaypointPosition(int pedestrianIndex) {
    auto* targets = Targets();
    return targets ? targets->GetNextWaypointPositionFromPath(pedestrianIndex) : kZero;
}

bool IsPedestrianAtThisWaypoint(int pedestrianIndex, int waypointIndex) {
    auto* targets = Targets();
    return targets && targets->IsPedestrianAtThisWaypoint(pedestrianIndex, waypointIndex);
}

bool IsCurrentWaypointAStopWaypoint(int pedestrianIndex) {
    auto* targets = Targets();
    return targets && targets->IsCurrentWaypointAStopWaypoint(pedestrianIndex);
}

int InsertPositionAsTarget(int pedestrianIndex, int currentPathPosition, const Vec3& positionToInsert) {
    auto* targets = Targets();
    // The ids of free positions are negative, so 0 cannot be mistaken for one.
    return targets ? targets->InsertPositionAsTarget(pedestrianIndex, currentPathPosition, positionToInsert) : 0;
}

void RemoveWaypointFromPath(int pedestrianIndex, int waypointIndex) {
    if (auto* targets = Targets()) targets->RemoveWaypointFromPath(pedestrianIndex, waypointIndex);
}

void SetPedestrianOffset(int pedestrianIndex, float offset) {
    if (auto* density = Density()) density->UpdateOffset(pedestrianIndex, offset);
}

PedestrianWaypoint* GetWaypointFromIndex(int waypointIndex) {
    auto* waypoints = Part(&PedestrianManager::PedestrianWaypointsDataHandler);
    // Null has to be expected even while the simulation runs, since the index is checked by the
    // lookup.
    return waypoints ? waypoints->GetWaypointWithValidation(waypointIndex) : nullptr;
}

Urban::GridDataHandler* GetGridDataHandler() {
    return Part(&PedestrianManager::GridDataHandler);
}

void DisableAreaWaypoints(const Vec3& center, float radius) {
    if (auto* activator = Part(&PedestrianManager::WaypointActivator)) {
        activator->DisableAreaWaypoints({center, radius});
    }
}

void EnableAllWaypoints() {
    if (auto* activator = Part(&PedestrianManager::WaypointActivator)) activator->EnableAllWaypoints();
}

void SetCrossingState(std::string_view crossingName, bool stop) {
    if (auto* crossings = Part(&PedestrianManager::AllCrossings)) crossings->SetStopWaypointState(crossingName, stop);
}

bool GetCrossingState(std::string_view crossingName) {
    auto* crossings = Part(&PedestrianManager::AllCrossings);
    // False stands both for a crossing that is not stopped and for a missing crossings part, so by
    // itself it does not show that a crossing is open.
    return crossings && crossings->GetstopWaypointState(crossingName);
}

void AddPedestrian(const Vec3& position, PedestrianTypes type, SpawnCallback completeMethod) {
    if (auto* density = Density()) {
        // No destination and no particular pedestrian: the empty optional and the invalid index
        // say so. If there is no density manager, the callback is destroyed without being called,
        // so nothing should wait on it alone.
        density->AddPedestrianAtPosition(position, type, std::move(completeMethod), std::nullopt,
                                         INVALID_PEDESTRIAN_INDEX);
    }
}

void AddSpecificPedestrian(const Vec3& position, int pedestrianIndex, SpawnCallback completeMethod) {
    if (auto* density = Density()) {
        // The caller names a pedestrian and no type, so `Normal` fills that parameter beside the
        // index.
        density->AddPedestrianAtPosition(position, PedestrianTypes::Normal, std::move(completeMethod), std::nullopt,
                                         pedestrianIndex);
    }
}

void AddPedestrianWithDestination(const Vec3& position, const Vec3& destinationPosition, PedestrianTypes type,
                                  SpawnCallback completeMethod) {
    if (auto* manager = PedestrianManager::Instance().Get()) {
        // A request with a destination goes through the manager instead of `Density()`. Both take
        // the same five arguments in the same order, so the two routes must be kept in step when
        // one changes.
        manager->AddPedestrianAtPosition(position, type, std::move(completeMethod), destinationPosition,
                                         INVALID_PEDESTRIAN_INDEX);
    }
}

void AddSpecificPedestrianWithDestination(const Vec3& position, const Vec3& destinationPosition, int pedestrianIndex,
                                          SpawnCallback completeMethod) {
    if (auto* manager = PedestrianManager::Instance().Get()) {
        // As in `AddSpecificPedestrian`, `Normal` only fills the type parameter; here the
        // destination and the index are both given.
        manager->AddPedestrianAtPosition(position, PedestrianTypes::Normal, std::move(completeMethod),
                                         destinationPosition, pedestrianIndex);
    }
}

void RemovePedestrian(int pedestrianIndex) {
    if (auto* density = Density()) density->RemovePedestrian(pedestrianIndex);
}

void SetDensity(int nrOfPedestrians) {
    if (auto* density = Density()) density->SetPedestrianDensity(nrOfPedestrians);
}

void ExcludePedestrianFromSystem(int pedestrianIndex) {
    if (auto* pool = Pool()) pool->ExcludePedestrianFromSystem(pedestrianIndex);
}

void AddExcludedPedestrianToSystem(int pedestrianIndex) {
    if (auto* pool = Pool()) pool->AddExcludedPedestrianToSystem(pedestrianIndex);
}

std::optional<std::vector<Ref<Pedestrian>>> GetExcludedPedestrianList() {
    const auto* pool = Pool();
    // No pool gives no list at all, while a pool in which nobody is excluded can still answer with
    // an empty one.
    if (!pool) return std::nullopt;
    return pool->GetExcludedPedestrianList();
}

Ref<Pedestrian> GetPedestrian(int pedestrianIndex) {
    auto* pool = Pool();
    // The null turns into an empty `Ref`, so the result has to be tested before use.
    return pool ? pool->GetPedestrianWithValidation(pedestrianIndex) : nullptr;
}

void TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) {
    if (auto* pool = Pool()) pool->TriggerColliderRemovedEvent(colliders);
}

void TriggerColliderRemovedEvent(Ref<Collider> collider) {
    // The span views the parameter of this very call, as a list of one. It is valid until the call
    // returns, so the receiver must not hold on to it.
    TriggerColliderRemovedEvent(std::span(&collider, 1));
}

void SetPedestrianBehaviours(int pedestrianIndex, Behaviours behaviours) {
    // The behaviours are taken by value and moved on, so the caller's own object is untouched
    // unless it was moved in.
    if (auto* pool = Pool()) pool->SetPedestrianBehaviours(pedestrianIndex, std::move(behaviours));
}

void SetAllPedestriansBehaviours(IBehaviourList* behaviours) {
    // The pointer is passed on as it is, null included; nothing is copied or moved here.
    if (auto* pool = Pool()) pool->SetAllPedestriansBehaviours(behaviours);
}

PedestrianBehaviour* GetCurrentBehaviour(int pedestrianIndex) {
    auto* pool = Pool();
    return pool ? pool->GetCurrentBehaviour(pedestrianIndex) : nullptr;
}

void StartBehavior(int pedestrianIndex, std::string_view behaviourName) {
    // The typed `StartBehavior<T>` ends up here with `T::kName`, so both forms find a behaviour by
    // the same text.
    if (auto* pool = Pool()) pool->StartBehavior(pedestrianIndex, behaviourName);
}

void StopBehaviour(int pedestrianIndex, std::string_view behaviourName) {
    if (auto* pool = Pool()) pool->StopBehaviour(pedestrianIndex, behaviourName);
}

PedestrianBehaviour* GetPedestrianBehaviour(int pedestrianIndex, std::string_view behaviourName) {
    auto* pool = Pool();
    // `GetPedestrianBehaviourOfType` casts this result with `dynamic_cast`, which lets a null
    // through as null. Its callers therefore need one test for a missing pool, an unknown name and
    // a behaviour of another type.
    return pool ? pool->GetPedestrianBehaviour(pedestrianIndex, behaviourName) : nullptr;
}

}  // namespace halvex::Tarnel::PedestrianSystem::API
