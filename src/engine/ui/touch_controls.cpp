/*
 * Turns finger positions into input axes, buttons and look movement, fed anew with each `OnHold`.
 * Looking uses the step since the last position, so `OnPress` has to set `last` first, or the view
 * would jump.
 */
#include "engine/ui/touch_controls.h"

#include "engine/input/input.h"

namespace halvex {

void Stick::OnHold(Vec2 position) {
    const float distance = glm::length(position);
    const Vec2 direction = distance > 0 ? position / distance : Vec2(0, 0);
    // With a reach of 70 the dead zone ends at 8.4, so a distance of 39.2 gives 0.5.
    const Vec2 value = direction * InverseLerp(deadZone * reach, reach, distance);
    Input::Get().FeedAxis(horizontalAxis, value.x);
    // Positions run downwards, the axis upwards.
    Input::Get().FeedAxis(verticalAxis, -value.y);
    MoveKnob(direction * std::min(distance, reach));
}

void Stick::OnRelease(bool /*clicked*/) {
    MoveKnob({0, 0});
}

void Stick::MoveKnob(Vec2 offset) {
    // The difference of the offsets is the knob's size, as both its anchors coincide after the
    // first move.
    if (knob) knob->place = ui::Around(ui::kCentre, offset, knob->place.maxOffset - knob->place.minOffset);
}

void HoldButton::OnPress(Vec2 position) {
    last = position;
    justPressed = true;
}

void HoldButton::OnHold(Vec2 position) {
    Input& input = Input::Get();
    if (!button.empty()) input.FeedButton(button, justPressed);
    if (!axis.empty()) input.FeedAxis(axis, axisValue);
    input.FeedLook((position - last) * lookSensitivity);
    last = position;
    justPressed = false;
}

void LookArea::OnHold(Vec2 position) {
    Input::Get().FeedLook((position - last) * sensitivity);
    last = position;
}

}  // namespace halvex
