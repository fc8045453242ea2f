#pragma once

#include "engine/scene/component.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// Steps aside for somebody who comes another way, and changes lane to overtake somebody slower.
class AvoidOtherPedestrians : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "AvoidOtherPedestrians";
    AvoidOtherPedestrians() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override;
    void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) override;
    bool PutIn(int targetId) const override { return targetId == _addedWaypoint; }
    void OnBecameInactive() override { _oldIndex = -1; }

    /// Whether p1-p2 and p3-p4 cross, seen from above.
    static bool LineSegmentsIntersect(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4);

private:
    void SomethingInTrigger(int pedestrianIndex, Pedestrian& other);
    void NothingInTrigger(int /*pedestrianIndex*/, Pedestrian& /*other*/) { Stop(); }
    void Sidestep(const Pedestrian& other);
    void Overtake(const Pedestrian& other);

    Ref<SceneObject> _pedestrianTransform;
    int _addedWaypoint = INVALID_WAYPOINT_INDEX;  ///< The id of the last sidestep point.
    int _oldIndex = -1;                           ///< The slot that was last overtaken.
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
