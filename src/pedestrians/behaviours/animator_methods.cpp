/*
 * Reads and writes two animator values, by a place found at construction or else by name. Walking
 * eases the values from what the animator holds now, so anything set directly in between is taken
 * up in the next step. Looking at a target and stopping set them at once.
 */
#include "pedestrians/behaviours/animator_methods.h"

#include "engine/animation/animator.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

/// Arrives exactly, which a sum of floats would not.
float Step(float from, float to, float most) {
    // With a step of 0.1, going from 0 to 1 gives 0.1, and going from 0.95 to 1 gives exactly 1.
    // The sign of the difference sets the direction.
    return std::abs(to - from) <= most ? to : from + std::copysign(most, to - from);
}

float Read(const Animator& animator, int place, AnimatorKey name) {
    return place >= 0 ? animator.GetFloatAt(place) : animator.GetFloat(name);
}

void Write(Animator& animator, int place, AnimatorKey name, float value) {
    if (place >= 0) {
        animator.SetFloatAt(place, value);
    } else {
        animator.SetFloat(name, value);
    }
}

}  // namespace

// Places are kept in signed bytes, so a larger one would not survive the casts below.
static_assert(kMaxAnimatorValues <= INT8_MAX);

AnimatorMethods::AnimatorMethods(Ref<Animator> characterAnimator) : _characterAnimator(characterAnimator) {
    // Without an animator both places stay -1.
    if (const Animator* animator = characterAnimator.Get()) {
        _speedPlace = static_cast<std::int8_t>(animator->PlaceOf(_speedId));
        _anglePlace = static_cast<std::int8_t>(animator->PlaceOf(_angleId));
    }
}

float AnimatorMethods::AnimatorSpeed() const {
    return Read(*_characterAnimator, _speedPlace, _speedId);
}

float AnimatorMethods::AnimatorAngle() const {
    return Read(*_characterAnimator, _anglePlace, _angleId);
}

void AnimatorMethods::SetAnimatorSpeed(float speed) {
    Write(*_characterAnimator, _speedPlace, _speedId, speed);
}

void AnimatorMethods::SetAnimatorAngle(float degrees) {
    Write(*_characterAnimator, _anglePlace, _angleId, degrees);
}

void AnimatorMethods::FreeWalk(float turnAngle, float moveSpeed) {
    constexpr float kDegreesPerFrame = 20;
    Animator& animator = *_characterAnimator;
    // The speed changes by at most one unit per second, the angle by at most 20 degrees per call:
    // from 0 to 90 it takes 20, 40, 60, 80, 90.
    _currentWalkSpeed = Step(Read(animator, _speedPlace, _speedId), moveSpeed, Time::Delta());
    Write(animator, _speedPlace, _speedId, _currentWalkSpeed);
    Write(animator, _anglePlace, _angleId, Step(Read(animator, _anglePlace, _angleId), turnAngle, kDegreesPerFrame));
}

void AnimatorMethods::LookAtTarget(const Vec3& forward, const Vec3& targetDirection) {
    // A direction that is not finite has no angle, so the character is told to go straight on.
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
