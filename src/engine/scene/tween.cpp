/*
 * Keeps the running tweens in one queue and advances them against the game clock. The calls in
 * `Tween` wrap a property or a callback in a function of the eased fraction and hand it to
 * `Tweener::Add`; `Run` then feeds that function until its time is up. Stopping only marks an
 * entry, and the entry leaves the queue at the end of a run.
 */
#include <optional>

#include "engine/core/clock.h"
#include "engine/scene/tweener.h"

namespace halvex {
namespace {

// Rises at twice the even pace at first and comes to rest at 1: halfway through the time, 0.5 * (2
// - 0.5) gives 0.75.
float EasedOut(float fraction) {
    return fraction * (2 - fraction);
}

Vec3 Between(const Vec3& from, const Vec3& to, float fraction) {
    return Lerp(from, to, fraction);
}

Quat Between(const Quat& from, const Quat& to, float fraction) {
    return Slerp(from, to, fraction);
}

template <class Value, class Read, class Write>
void TweenProperty(SceneObject& target, Read read, Write write, const Value& to, float seconds, TweenOptions options) {
    // `from` stays empty until the first call, which comes after the delay, so a tween starts from
    // where the target is by then. The last step writes `to` itself, free of rounding.
    const auto apply = [&target, read, write, to, from = std::optional<Value>()](float fraction) mutable {
        if (!from) from = (target.*read)();
        (target.*write)(fraction < 1 ? Between(*from, to, fraction) : to);
    };
    Tweener::Get().Add(seconds, {&target, apply}, std::move(options));
}

}  // namespace

void Tweener::Add(float seconds, Callback<float> apply, TweenOptions options) {
    const double start = Time::Now() + options.delay;
    tweens.push_back({std::move(apply), std::move(options), start, seconds});
}

void Tweener::StopAllOf(Lifetime target) {
    for (Running& tween : tweens) {
        // Not erased here, since a callback may call this while `Run` holds a reference into the
        // queue.
        if (tween.apply.OwnerLifetime() == target) tween.ended = true;
    }
}

void Tweener::Run() {
    // The count is taken beforehand, so a tween that a callback adds waits for the next run.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Running& tween = tweens[i];
        if (tween.ended || !tween.apply || Time::Now() < tween.start) continue;
        if (Time::Reached(tween.start + tween.seconds)) {
            tween.ended = true;
            tween.apply(1);
            tween.options.onComplete();
        } else {
            tween.apply(EasedOut(static_cast<float>(Time::Now() - tween.start) / tween.seconds));
        }
    }
    std::erase_if(tweens, [](const Running& tween) { return tween.ended || !tween.apply; });
}

void Tween::Value(float from, float to, float seconds, Callback<float> apply, TweenOptions options) {
    // The wrapper takes on the owner of `apply`, so that it ends with that owner too.
    const auto blend = [from, to, apply](float fraction) { apply(fraction < 1 ? Lerp(from, to, fraction) : to); };
    Tweener::Get().Add(seconds, Callback<float>::OwnedBy(apply.OwnerLifetime(), blend), std::move(options));
}

void Tween::Move(SceneObject& target, const Vec3& position, float seconds, TweenOptions options) {
    TweenProperty(target, &SceneObject::Position, &SceneObject::SetPosition, position, seconds, std::move(options));
}

void Tween::Rotate(SceneObject& target, const Quat& rotation, float seconds, TweenOptions options) {
    TweenProperty(target, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds, std::move(options));
}

void Tween::RotateLocal(SceneObject& target, const Quat& rotation, float seconds, TweenOptions options) {
    TweenProperty(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds,
                  std::move(options));
}

void Tween::Stop(const SceneObject& target) {
    Tweener::Get().StopAllOf(target.GetLifetime());
}

}  // namespace halvex
