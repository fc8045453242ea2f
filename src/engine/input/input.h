#pragma once

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/key.h"

namespace halvex {

/// One step of one finger.
struct Touch {
    enum class Phase { Down, Move, Up };
    static constexpr int kMouse = -1;  ///< The finger that the left mouse button is.

    Phase phase = Phase::Down;
    int finger = 0;
    Vec2 position{0, 0};  ///< From (0, 0) at the window's top left to (1, 1) at its bottom right.
};

/// Keys, fingers, and what the on-screen controls make of the fingers. "Pressed" is true for one frame, so ask for it
/// in `OnUpdate`, not in a physics step.
///
/// The mouse is a finger, and dragging over a look area looks around. While a look area is on screen, holding the
/// right button (or Tab, which latches) hands the whole mouse to looking, and its left button is `Key::MouseFire`.
class Input : public System<Input> {
public:
    // For the game

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);

    /// From -1 to 1: the touch axis of that name, plus WASD and the arrows for "Horizontal" and "Vertical". Right and
    /// forward are positive. It is not smoothed.
    static float Axis(std::string_view name);
    /// From -1 to 1: the on-screen sticks and buttons alone. A name that nothing feeds reads 0.
    static float TouchAxis(std::string_view name);
    /// An on-screen hold button by name, such as "Shoot".
    static bool IsButtonHeld(std::string_view name);
    static bool WasButtonPressed(std::string_view name);
    /// Degrees by which the player asks to turn the view in this frame: x to the right (yaw), y downwards (pitch).
    static Vec2 Look() { return Get().look; }
    /// Whether a finger, rather than a key or the mouse, was used last.
    static bool IsTouchScreen() { return Get().touchScreen; }

    // For the window, playthroughs and tests. What is sent takes effect in the next frame.

    static void SendKey(Key key, bool down);
    static void SendTouch(const Touch& touch);
    static void SendLook(Vec2 degrees);
    /// Hold a touch axis or button, as a finger that never tires would, until they are set again.
    static void HoldAxis(std::string_view name, float value);
    static void HoldButton(std::string_view name, bool down);

    // For the on-screen controls. They feed anew in every frame, so nothing sticks when one vanishes under a finger.

    static const std::vector<Touch>& Touches() { return Get().touches; }
    /// The keys that went down for this frame, in their order and with their repetitions.
    static const std::vector<Key>& Presses() { return Get().presses; }
    void ForgetControls();
    void FeedAxis(std::string_view name, float value);
    void FeedButton(std::string_view name, bool justPressed);
    void FeedLook(Vec2 degrees) { look += degrees; }

    /// For the frame: what was sent since the last call becomes current.
    void BeginFrame();
    /// For the window.
    void SetTouchScreen(bool value) { touchScreen = value; }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// A touch axis, or a touch button whose value is 0 or 1.
    struct Channel {
        float sent = 0;
        float held = 0;
        float fed = 0;
        bool pressed = false;
    };
    using Channels = std::map<std::string, Channel, std::less<>>;

    static Channel& Open(Channels& channels, std::string_view name);
    static Channel Read(const Channels& channels, std::string_view name);

    Keys sentDown, held, pressed;
    std::vector<Key> sentPresses, presses;
    std::vector<Touch> sentTouches, touches;
    Vec2 sentLook{0, 0};
    Vec2 look{0, 0};
    Channels axes, buttons;
    bool touchScreen = false;
};

}  // namespace halvex
