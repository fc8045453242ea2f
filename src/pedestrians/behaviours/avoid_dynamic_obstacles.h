#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// While the player or something that moves is in the trigger, keeps one detour point at a corner of its box.
class AvoidDynamicObstacles : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "AvoidDynamicObstacles";
    AvoidDynamicObstacles() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override;
    void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) override;
    bool PutIn(int targetId) const override { return targetId == _addedWaypoint; }

private:
    void SomethingInTrigger(int pedestrianIndex, Collider& collider, ObstacleTypes obstacleType);
    /// An obstacle that is still inside requests it again in the next step.
    void NothingInTrigger(int /*pedestrianIndex*/) { Stop(); }
    void SetAvoidingPoint(Ref<Collider> collider);
    /// The nearest corner ahead that can be walked to, or else the first that can.
    std::optional<Vec3> ChooseCorner(const Collider& collider) const;

    Ref<SceneObject> _pedestrianTransform;
    Ref<Collider> _oldObstacle;                   ///< The last that was reported.
    int _addedWaypoint = INVALID_WAYPOINT_INDEX;  ///< The id of the last detour point.
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
