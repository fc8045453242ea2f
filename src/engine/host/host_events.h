#pragma once

#include <cstdint>

#include "engine/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace halvex {

/// Turns a window's events into input, pauses and the wish to quit.
class HostEvents {
public:
    explicit HostEvents(SDL_Window& window) : window(window) {}

    /// While the window is minimised, it first sleeps until an event comes or a moment has passed.
    void Poll();
    bool IsMinimised() const { return minimised; }
    void ReleaseMouseLook();

private:
    void Handle(const SDL_Event& event);
    void OnWindowEvent(int kind);
    void OnKey(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnMouseMotion(const SDL_Event& event);
    void OnFinger(const SDL_Event& event, Touch::Phase phase);
    void SetMinimised(bool value);
    void UpdateMouseLook();
    Vec2 ToFraction(int x, int y) const;

    SDL_Window& window;
    Vec2 mouse{0, 0};  ///< Where the pointer was last seen, in fractions of the window.
    bool minimised = false;
    bool lookHeld = false;     ///< By the right mouse button.
    bool lookLatched = false;  ///< By Tab.
    bool looking = false;
};

}  // namespace halvex
