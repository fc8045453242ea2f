#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace halvex {

struct TweenOptions {
    float delay = 0;  ///< Seconds before it begins; the value to start from is read then.
    Callback<> onComplete;
};

/// Tweens run in game time, start fast and end slowly. They go on with an inactive target and end silently with a
/// destroyed one.
namespace Tween {

/// Hands `apply` a value that goes from `from` to `to`; it ends with the callback's owner.
void Value(float from, float to, float seconds, Callback<float> apply, TweenOptions options = {});
void Move(SceneObject& target, const Vec3& position, float seconds, TweenOptions options = {});
/// Takes the shortest way.
void Rotate(SceneObject& target, const Quat& rotation, float seconds, TweenOptions options = {});
void RotateLocal(SceneObject& target, const Quat& rotation, float seconds, TweenOptions options = {});
/// Ends the moves and rotations of that object where they are, without their completion.
void Stop(const SceneObject& target);

}  // namespace Tween

}  // namespace halvex
