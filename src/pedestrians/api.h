#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"
#include "pedestrians/pedestrian_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {
class GridDataHandler;
}

namespace halvex::Tarnel::PedestrianSystem {

namespace Internal {
class PedestrianWaypoint;
}
class Pedestrian;
class PedestrianSystemOptions;
struct PedestrianPool;

/// Told of a requested pedestrian once it has appeared, with its spawn waypoint.
using SpawnCallback = Callback<Pedestrian&, int>;

/// The way into the simulation. Before it has started, or for a bad index, an operation logs an error, changes nothing
/// and answers with something neutral. A pointer that it gives is good for the frame.
namespace API {

// Start-up and cameras

void Initialize(Ref<SceneObject> activeCamera, int maxNumberOfPedestrians, const PedestrianPool& pedestrianPool);
/// Negative distances in `options` are replaced by the defaults that they stand for.
void Initialize(Ref<SceneObject> activeCamera, int maxNumberOfPedestrians, const PedestrianPool& pedestrianPool,
                PedestrianSystemOptions& options);
void Initialize(const std::vector<Ref<SceneObject>>& activeCameras, int maxNumberOfPedestrians,
                const PedestrianPool& pedestrianPool, PedestrianSystemOptions& options);
/// Never logs and never creates anything.
bool IsInitialized();
void SetCamera(Ref<SceneObject> activeCamera);
void SetCameras(const std::vector<Ref<SceneObject>>& activeCameras);

// Targets. Each is a waypoint index, or the negative id of a free position.

/// Needs path finding.
void SetDestination(int pedestrianIndex, const Vec3& position);
/// The pedestrian follows these waypoints and stands at their end.
void SetPath(int pedestrianIndex, const std::vector<int>& path);
/// Needs path finding.
std::optional<std::vector<int>> GetPath(const Vec3& startPosition, const Vec3& endPosition,
                                        PedestrianTypes pedestrianType);
/// The pedestrian wanders again from its current target on.
void RemovePath(int pedestrianIndex);
/// Holds the pedestrian on its current target.
void DoNotChangeWaypoint(int pedestrianIndex, bool active);
void RequestNewWaypoint(int pedestrianIndex);
std::optional<std::vector<int>> GetWaypointList(int pedestrianIndex);
/// Whether `GetWaypointList` would hold it.
bool HasTarget(int pedestrianIndex, int waypointIndex);
int GetPathLength(int pedestrianIndex);
int GetPreviousWaypointIndex(int pedestrianIndex);
int GetCurrentWaypointIndex(int pedestrianIndex);
Vec3 GetCurrentWaypointPosition(int pedestrianIndex);
Vec3 GetNextWaypointPosition(int pedestrianIndex);
bool IsPedestrianAtThisWaypoint(int pedestrianIndex, int waypointIndex);
/// Whether it is heading for the kerb of a red crossing that it means to use.
bool IsCurrentWaypointAStopWaypoint(int pedestrianIndex);
/// Puts a free position in front of one of the targets, and gives its id.
int InsertPositionAsTarget(int pedestrianIndex, int currentPathPosition, const Vec3& positionToInsert);
void RemoveWaypointFromPath(int pedestrianIndex, int waypointIndex);
/// Its place across the lane, from -1 (right) to 1 (left).
void SetPedestrianOffset(int pedestrianIndex, float offset);

// Waypoints and crossings

Internal::PedestrianWaypoint* GetWaypointFromIndex(int waypointIndex);
Urban::GridDataHandler* GetGridDataHandler();
void DisableAreaWaypoints(const Vec3& center, float radius);
void EnableAllWaypoints();
/// Switches every `StreetCrossingComponent` of that name; true is red.
void SetCrossingState(std::string_view crossingName, bool stop);
bool GetCrossingState(std::string_view crossingName);

// Population. A request is served at the spawn waypoint nearest to its position, once fewer than the density are about.

void AddPedestrian(const Vec3& position, PedestrianTypes type, SpawnCallback completeMethod = {});
void AddSpecificPedestrian(const Vec3& position, int pedestrianIndex, SpawnCallback completeMethod = {});
void AddPedestrianWithDestination(const Vec3& position, const Vec3& destinationPosition, PedestrianTypes type,
                                  SpawnCallback completeMethod = {});
void AddSpecificPedestrianWithDestination(const Vec3& position, const Vec3& destinationPosition, int pedestrianIndex,
                                          SpawnCallback completeMethod = {});
void RemovePedestrian(int pedestrianIndex);
/// Lowering it removes nobody.
void SetDensity(int nrOfPedestrians);
/// An excluded pedestrian appears only on a request for it.
void ExcludePedestrianFromSystem(int pedestrianIndex);
void AddExcludedPedestrianToSystem(int pedestrianIndex);
std::optional<std::vector<Ref<Pedestrian>>> GetExcludedPedestrianList();
Ref<Pedestrian> GetPedestrian(int pedestrianIndex);
/// Every pedestrian forgets these, which are about to disappear.
void TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders);
void TriggerColliderRemovedEvent(Ref<Collider> collider);

// Behaviours

void SetPedestrianBehaviours(int pedestrianIndex, Behaviours behaviours);
void SetAllPedestriansBehaviours(IBehaviourList* behaviours);
PedestrianBehaviour* GetCurrentBehaviour(int pedestrianIndex);
void StartBehavior(int pedestrianIndex, std::string_view behaviourName);
void StopBehaviour(int pedestrianIndex, std::string_view behaviourName);
PedestrianBehaviour* GetPedestrianBehaviour(int pedestrianIndex, std::string_view behaviourName);

template <class T>
void StartBehavior(int pedestrianIndex) {
    StartBehavior(pedestrianIndex, T::kName);
}
template <class T>
void StopBehaviour(int pedestrianIndex) {
    StopBehaviour(pedestrianIndex, T::kName);
}
template <class T>
T* GetPedestrianBehaviourOfType(int pedestrianIndex) {
    return dynamic_cast<T*>(GetPedestrianBehaviour(pedestrianIndex, T::kName));
}

}  // namespace API
}  // namespace halvex::Tarnel::PedestrianSystem
