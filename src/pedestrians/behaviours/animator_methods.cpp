#include "pedestrians/behaviours/animator_methods.h"

#include "engine/animation/animator.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

/// Arrives exactly, which a sum of floats would not.
float Step(float from, float to, float most) {
    return std::abs(to - from) <= most ? to : from + std::copysign(most, to - from);
}

}  // namespace

float AnimatorMethods::AnimatorSpeed() const {
    return _characterAnimator->GetFloat(_speedId);
}

float AnimatorMethods::AnimatorAngle() const {
    return _characterAnimator->GetFloat(_angleId);
}

void AnimatorMethods::SetAnimatorSpeed(float speed) {
    _characterAnimator->SetFloat(_speedId, speed);
}

void AnimatorMethods::SetAnimatorAngle(float degrees) {
    _characterAnimator->SetFloat(_angleId, degrees);
}

void AnimatorMethods::FreeWalk(float turnAngle, float moveSpeed) {
    constexpr float kDegreesPerFrame = 20;
    _currentWalkSpeed = Step(AnimatorSpeed(), moveSpeed, Time::Delta());
    SetAnimatorSpeed(_currentWalkSpeed);
    SetAnimatorAngle(Step(AnimatorAngle(), turnAngle, kDegreesPerFrame));
}

void AnimatorMethods::LookAtTarget(const Vec3& forward, const Vec3& targetDirection) {
    SetAnimatorAngle(IsFinite(targetDirection) ? SignedAngle(forward, targetDirection) : 0);
}

void AnimatorMethods::StopMoving() {
    if (AnimatorSpeed() > 0) SetAnimatorSpeed(0);
}

void AnimatorMethods::Stop() {
    SetAnimatorSpeed(0);
    SetAnimatorAngle(0);
}

}  // namespace halvex::Tarnel::PedestrianSystem
