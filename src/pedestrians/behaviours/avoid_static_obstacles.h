#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "pedestrians/behaviours/pedestrian_behaviour.h"

namespace halvex::Tarnel::PedestrianSystem {

/// Leads the pedestrian round something that stands in its trigger, by up to two corners of that thing's box.
class AvoidStaticObstacles : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "AvoidStaticObstacles";
    AvoidStaticObstacles() : PedestrianBehaviour(kName) {}

    void Execute(float turnAngle, float moveSpeed) override { AnimatorMethods->FreeWalk(turnAngle, moveSpeed); }
    void OnRelease() override;
    void Initialize(Animator& characterAnimator, int pedestrianIndex, int priority) override;
    bool PutIn(int targetId) const override { return std::ranges::count(_putIn, targetId) > 0; }

private:
    /// Puts the farther point first.
    struct DistanceComparer {
        Vec3 referencePosition;

        bool operator()(const Vec3& a, const Vec3& b) const {
            return Distance(a, referencePosition) > Distance(b, referencePosition);
        }
    };

    void SomethingInTrigger(int pedestrianIndex, Collider& collider, ObstacleTypes obstacleType);
    void NothingInTrigger(int /*pedestrianIndex*/) { Stop(); }
    /// `sign` is the side that the obstacle is on: 1 for right and -1 for left.
    void AddAvoidanceWaypoints(Collider& collider, int sign);
    std::vector<Vec3> GetCornersInMovingDirection(const std::array<Vec3, 4>& corners, int sign,
                                                  const Vec3& currentWaypoint, const Vec3& center) const;

    std::vector<int> _addedWaypoints;  ///< The ids of the corners that were inserted for `_oldObstacle`.
    /// The ids of all corners that it has inserted and that may still be ahead, those of earlier obstacles too.
    std::vector<int> _putIn;
    Ref<SceneObject> _pedestrianTransform;
    Ref<Collider> _oldObstacle;
};

}  // namespace halvex::Tarnel::PedestrianSystem
