/*
 * Collects keys, touches, look and held controls as they are sent, and `BeginFrame` turns them
 * into the state that the queries read until the next frame. Named axes and buttons also have a
 * fed part, which counts at once and lasts until `ForgetControls`.
 */
#include "engine/input/input.h"

#include <utility>

namespace halvex {
namespace {

std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key);
}

// A letter and its arrow held together still count as 1, so D with Right is no faster than D
// alone.
float EitherHeld(Key letter, Key arrow) {
    return Input::IsHeld(letter) || Input::IsHeld(arrow) ? 1 : 0;
}

float KeyAxis(std::string_view name) {
    if (name == "Horizontal") return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
    if (name == "Vertical") return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
    return 0;
}

}  // namespace

bool Input::IsHeld(Key key) {
    return Get().held[IndexOf(key)];
}

bool Input::WasPressed(Key key) {
    return Get().pressed[IndexOf(key)];
}

float Input::Axis(std::string_view name) {
    // Keys and touch add up before the clamp: D with a touch axis of -0.25 gives 0.75, and with
    // 0.5 it gives 1.
    return Clamp(KeyAxis(name) + TouchAxis(name), -1, 1);
}

float Input::TouchAxis(std::string_view name) {
    const Channel axis = Read(Get().axes, name);
    return Clamp(axis.held + axis.fed, -1, 1);
}

bool Input::IsButtonHeld(std::string_view name) {
    const Channel button = Read(Get().buttons, name);
    return button.held + button.fed > 0;
}

bool Input::WasButtonPressed(std::string_view name) {
    return Read(Get().buttons, name).pressed;
}

void Input::SendKey(Key key, bool down) {
    if (key == Key::None) return;
    Input& self = Get();
    // A repeated down without an up in between adds no second press.
    if (down && !self.sentDown[IndexOf(key)]) self.sentPresses.push_back(key);
    self.sentDown[IndexOf(key)] = down;
}

void Input::SendTouch(const Touch& touch) {
    Get().sentTouches.push_back(touch);
}

void Input::SendLook(Vec2 degrees) {
    Get().sentLook += degrees;
}

void Input::HoldAxis(std::string_view name, float value) {
    Open(Get().axes, name).sent = value;
}

void Input::HoldButton(std::string_view name, bool down) {
    Open(Get().buttons, name).sent = down ? 1 : 0;
}

void Input::ForgetControls() {
    for (auto& axis : axes) axis.second.fed = 0;
    for (auto& button : buttons) button.second.fed = 0;
}

void Input::FeedAxis(std::string_view name, float value) {
    Open(axes, name).fed += value;
}

void Input::FeedButton(std::string_view name, bool justPressed) {
    Channel& button = Open(buttons, name);
    button.fed = 1;
    // A later feed without a press must not undo an earlier one. `BeginFrame` overwrites this
    // flag, so a press fed before it is lost.
    button.pressed |= justPressed;
}

void Input::BeginFrame() {
    presses = std::exchange(sentPresses, {});
    pressed.reset();
    for (const Key key : presses) pressed.set(IndexOf(key));
    // A key that went down and up between two frames is still held for one.
    held = sentDown | pressed;
    look = std::exchange(sentLook, {0, 0});
    // The swap lets both lists keep their storage from frame to frame.
    touches.swap(sentTouches);
    sentTouches.clear();
    for (auto& axis : axes) axis.second.held = axis.second.sent;
    for (auto& entry : buttons) {
        Channel& button = entry.second;
        // This must come before `held` is overwritten: 1 > 0 is a press, and 1 > 1 in the next
        // frame is not.
        button.pressed = button.sent > button.held;
        button.held = button.sent;
    }
}

Input::Channel& Input::Open(Channels& channels, std::string_view name) {
    const auto found = channels.find(name);
    return found != channels.end() ? found->second : channels[std::string(name)];
}

Input::Channel Input::Read(const Channels& channels, std::string_view name) {
    const auto found = channels.find(name);
    // Reading an unknown name adds no entry.
    return found != channels.end() ? found->second : Channel();
}

}  // namespace halvex
