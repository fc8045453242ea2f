#pragma once

#include <cstdint>

#include "engine/animation/animator_key.h"
#include "engine/core/ref.h"
#include "engine/scene/block_pool.h"
#include "pedestrians/pedestrian_system.h"

namespace halvex {
class Animator;
}

namespace halvex::Tarnel::PedestrianSystem {

/// Moves a character, which only root motion does, through its animator's "Speed" and "Angle".
class AnimatorMethods : public BlockPool::Pooled {
public:
    explicit AnimatorMethods(Ref<Animator> characterAnimator);
    virtual ~AnimatorMethods() = default;

    float AnimatorSpeed() const;
    float AnimatorAngle() const;
    void SetAnimatorSpeed(float speed);
    void SetAnimatorAngle(float degrees);

    /// Eases both values towards these; it is meant to be called every frame.
    virtual void FreeWalk(float turnAngle, float moveSpeed);
    virtual void LookAtTarget(const Vec3& forward, const Vec3& targetDirection);
    /// Stands, and goes on turning.
    virtual void StopMoving();
    virtual void Stop();

private:
    static constexpr AnimatorKey _angleId = Internal::AnimatorAngleID;
    static constexpr AnimatorKey _speedId = Internal::AnimatorSpeedID;

    Ref<Animator> _characterAnimator;
    float _currentWalkSpeed = 0;
    // Found once, as every pedestrian sets both in every frame. One that the animator lacks is asked for by name, which
    // warns each time. Bytes, so that the driver of each of the dozen behaviours of a pedestrian grows none.
    std::int8_t _speedPlace = -1;
    std::int8_t _anglePlace = -1;
};

}  // namespace halvex::Tarnel::PedestrianSystem
