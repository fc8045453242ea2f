/*
 * One press queues the whole entry at once, and the delays alone set its order. The body's targets
 * move for 2 seconds. The legs start at 1.5 and take 0.5, so they arrive together with the body.
 */
#include "gameplay/vehicles/bonemover.h"

#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/scene/tween.h"

namespace halvex {
namespace {

constexpr float kSettleDelay = 1.5f;
constexpr float kSettleSeconds = 0.5f;

void MoveOnto(SceneObject& bone, const SceneObject& goal, float seconds, float delay) {
    Tween::Move(bone, goal.Position(), seconds, {.delay = delay});
    Tween::Rotate(bone, goal.Rotation(), seconds, {.delay = delay});
}

}  // namespace

void Bonemover::OnUpdate() {
    if (!Input::WasPressed(Key::E)) return;

    // Every source needs a target, as at() throws when the second list is shorter.
    for (std::size_t i = 0; i < source.size(); ++i) {
        animator->SetTrigger("CarEnter");
        MoveOnto(*source[i], *target.at(i), 2, 0);
        const Callback<float> weigh(rig, [weighed = rig](float weight) { weighed->weight = weight; });
        Tween::Value(rig->weight, 1, kSettleSeconds, weigh, {.delay = kSettleDelay});
    }
    for (std::size_t i = 0; i < legsSource.size(); ++i) {
        MoveOnto(*legsSource[i], *legsTarget.at(i), kSettleSeconds, kSettleDelay);
    }
    Tween::RotateLocal(*door, Yaw(90), 0.2f, {.delay = 0.4f});
    // The door is open from 0.6 seconds, starts to close at 1.8 and is shut at 2.1, just after the
    // body has arrived.
    Tween::RotateLocal(*door, kUnturned, 0.3f, {.delay = 1.8f});
}

}  // namespace halvex
