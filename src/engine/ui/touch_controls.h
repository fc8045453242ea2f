#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/element.h"

namespace halvex {

/// Feeds two touch axes by how far the finger is from its middle. Up is positive.
class Stick : public Control {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<Element> knob;       ///< Follows the finger.
    float reach = 70;        ///< Units from the middle for a full deflection.
    float deadZone = 0.12f;  ///< The part of the reach that reads as 0.

private:
    void OnHold(Vec2 position) override;
    void OnRelease(bool clicked) override;
    void MoveKnob(Vec2 offset);
};

/// Holds a touch button down, or pushes a touch axis, for as long as a finger is on it.
class HoldButton : public Control {
public:
    std::string button;  ///< Empty for none.
    std::string axis;    ///< Empty for none.
    float axisValue = 1;
    /// Degrees by which the view turns for each unit that the finger slides, so that one thumb can fire and aim.
    float lookSensitivity = 0;

    bool ShowsPress() const override { return true; }

private:
    void OnPress(Vec2 position) override;
    void OnHold(Vec2 position) override;

    Vec2 last{0, 0};
    bool justPressed = false;
};

/// Turns the view as a finger slides over it. While one is uncovered, the mouse may be given over to looking.
class LookArea : public Control {
public:
    static constexpr float kUsualSensitivity = 0.22f;

    float sensitivity = kUsualSensitivity;  ///< Degrees for each unit.

private:
    void OnPress(Vec2 position) override { last = position; }
    void OnHold(Vec2 position) override;

    Vec2 last{0, 0};
};

}  // namespace halvex
