#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"
#include "urban/road_traffic.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Holds the pedestrian at the kerb, facing the road, while its crossing shows red.
class StopAtCrossing : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "StopAtCrossing";
    StopAtCrossing() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override;
    void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) override;
    void OnBecomeActive() override { Listen(true); }
    void OnBecameInactive() override { Listen(false); }

private:
    void PedestrianIsAtCrossing(int pedestrianIndex, Ref<Urban::IIntersection> intersection, int waypointIndex);
    void StopStateChanged(int waypointIndex, bool stop);
    void Listen(bool listen);
    void EndWait();
    void BeginCrossing();

    Ref<SceneObject> _pedestrianTransform;
    Ref<Urban::IIntersection> _intersection;
    Vec3 _destinationWaypointPosition = kZero;  ///< What it faces while it waits.
    int _stopWaypoint = INVALID_WAYPOINT_INDEX;
};

/// Walks from kerb to kerb, and hurries once a light ahead is red.
class Crossing : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "Crossing";
    Crossing() : PedestrianBehaviour(kName) {}

    /// `waypointIndex` is the stop waypoint that it starts from.
    void SetIntersection(Ref<Urban::IIntersection> crossingIntersection, int waypointIndex);

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override { OnBecameInactive(); }
    void OnBecomeActive() override;
    void OnBecameInactive() override;

private:
    void WaypointChanged(int pedestrianIndex, const Vec3& newPosition);
    void StopStateChanged(int waypointIndex, bool stop);
    /// Listens to the lights of these targets, and no others.
    void Watch(std::vector<int> targets);

    std::vector<int> _waypointList;  ///< The targets, as last read.
    Ref<Urban::IIntersection> _intersection;
    int _currentWaypoint = INVALID_WAYPOINT_INDEX;
    bool _run = false;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
