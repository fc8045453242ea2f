#pragma once

#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"

namespace halvex {

struct Touch;

/// A control that takes touches, and where.
struct PlacedControl {
    Ref<Control> control;
    Rect rect;  ///< Units.
};

/// Knows the canvases, and hands each touch to the control on top. Points are fractions of the window, as in `Touch`.
class Ui : public System<Ui> {
public:
    /// The control that a touch there would reach now.
    static Ref<Control> ControlAt(Vec2 point);
    /// The middle of an object below a canvas, whether or not it is shown.
    static Vec2 CentreOf(const SceneObject& object);
    /// In units.
    static Rect RectOf(const SceneObject& object);
    /// Sends a touch and its release to the middle of the control on that object, for the next frame to act on. Sends
    /// nothing, and returns false, when a touch there would not reach it, which it does only once a frame has shown it.
    static bool Tap(const SceneObject& object);
    /// Every control that a touch on its middle would reach, the top one first.
    static std::vector<Ref<Control>> ReachableControls();

    /// The window in units.
    static Rect Screen() { return {{0, 0}, Get().pixels / PixelsPerUnit()}; }
    static float PixelsPerUnit();

    // For the frame, the window and the drawing

    void SetWindowSize(Vec2 sizeInPixels) { pixels = sizeInPixels; }
    /// Where the mouse rests; empty when there is none to show.
    void SetHover(std::optional<Vec2> point) { hover = point; }
    /// Acts on this frame's touches and shortcuts.
    void Update();
    /// For the frame, as it shows a picture: the touches that come next are aimed at the controls there now.
    void Present();
    /// Takes every finger off its control, without a click.
    void ReleaseAll();
    /// Whether the middle of the screen is an uncovered look area.
    bool AllowsMouseLook() const;
    Ref<Control> Hovered() const { return hover ? ControlAt(*hover) : nullptr; }
    /// Those that are shown, from the bottom up.
    std::vector<Ref<Canvas>> Canvases() const;

private:
    friend class Canvas;
    friend class Control;

    /// The controls that took touches in a frame that was shown, the top one first.
    struct Picture {
        std::vector<PlacedControl> controls;
        Rect screen;
    };

    /// A finger and the control that it came down on.
    struct Grip {
        int finger = 0;
        Ref<Control> control;
        Vec2 position{0, 0};  ///< Units.
    };

    void Handle(const Touch& touch);
    void Press(int finger, Control& control, Vec2 position);
    void Release(int finger, bool lifted);
    /// Takes the finger off it, without a click.
    void Release(const Control& control);
    /// The control that a finger coming down there would press.
    Ref<Control> PressableAt(Vec2 point) const;
    void Hold(const Grip& grip);
    void PressShortcut(Key key);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Grip> grips;
    Picture shown;
    Vec2 pixels{1280, 720};
    std::optional<Vec2> hover;
};

}  // namespace halvex
