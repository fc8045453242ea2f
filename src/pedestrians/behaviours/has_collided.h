#pragma once

#include "engine/scene/component.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"

namespace halvex::Tarnel::PedestrianSystem {

/// Decides what a collision does: a heavy one kills, a medium one staggers, and after a light one the pedestrian steps
/// back, stands and turns to its target. Walking into somebody's back only slows it down.
class HasCollided : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "HasCollided";
    HasCollided() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override;
    void OnRelease() override;
    void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) override;
    void OnBecomeActive() override { _time = kShortestStand; }
    /// The bumps of the slot's last life were somewhere else.
    void OnReset() override { _bumps = 0; }
    bool PutIn(int targetId) const override { return targetId == _alongWall; }

    /// The relative speed times the square of the other body's mass; 0 for scenery.
    static float CalculateImpactForce(const Collision& collision);

private:
    static constexpr float kShortestStand = 1;  ///< Seconds.

    void CollidedWithSomething(int pedestrianIndex, const Collision& collision, ObstacleTypes obstacleType);
    void CollidedWithObject(const Collision& collision);
    void WalkAlong(const Vec3& surfaceNormal);
    void CollidedWithPedestrian(const Collider& collider) const;

    Ref<SceneObject> _pedestrianTransform;
    float _time = kShortestStand;  ///< Seconds until it may end.
    Vec3 _firstBumpPosition = kZero;
    int _bumps = 0;                                     ///< Light impacts near that place.
    int _alongWall = Internal::INVALID_WAYPOINT_INDEX;  ///< The id of the last point on the way along a surface.
};

}  // namespace halvex::Tarnel::PedestrianSystem
