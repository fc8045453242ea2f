/*
 * Turns SDL events into the engine's keys, touches and look movement, and into pausing and
 * quitting. Poll empties the queue through Handle, which picks a handler by event type, and then
 * settles mouse look. The left button and mouse motion have two meanings, chosen by looking: a
 * touch at the pointer while it is free, firing and turning while it is captured. lookHeld and
 * lookLatched only ask for mouse look; UpdateMouseLook grants it when the UI allows it.
 */
#include "engine/host/host_events.h"

#include <SDL.h>

#include "engine/host/application.h"
#include "engine/ui/ui.h"

namespace halvex {
namespace {

constexpr int kMinimisedSleepMs = 250;
constexpr float kMouseSensitivity = 0.14f;  ///< Degrees for each count of the mouse.

Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    // Both rows of digits run from 1 to 9 and end with 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return DigitKey((code - SDL_SCANCODE_1 + 1) % 10);
    // SDL numbers 0 right after 9, so KP_0 lies 9 past KP_1 and (9 + 1) % 10 gives 0.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) return DigitKey((code - SDL_SCANCODE_KP_1 + 1) % 10);
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

}  // namespace

void HostEvents::Poll() {
    // Saves power while nothing is shown. The null event leaves what arrived in the queue for the
    // loop below, so a restore ends the wait early.
    if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedSleepMs);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // Needed even without events, since the UI's permission can change between polls.
    UpdateMouseLook();
}

void HostEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Get().Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetMinimised(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetMinimised(false);
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event);
        case SDL_MOUSEMOTION: return OnMouseMotion(event);
        case SDL_FINGERDOWN: return OnFinger(event, Touch::Phase::Down);
        case SDL_FINGERMOTION: return OnFinger(event, Touch::Phase::Move);
        case SDL_FINGERUP: return OnFinger(event, Touch::Phase::Up);
        default: return;
    }
}

void HostEvents::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
        case SDL_WINDOWEVENT_LEAVE: return Ui::Get().SetHover(std::nullopt);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // SDL lets go of the keys by itself.
            lookHeld = lookLatched = false;
            return Ui::Get().ReleaseAll();
        default: return;
    }
}

void HostEvents::OnKey(const SDL_Event& event) {
    if (event.key.repeat != 0) return;
    const Key key = KeyAt(event.key.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    Input::Get().SetTouchScreen(false);
    // Alt+Tab switches windows and must not toggle the latch.
    if (down && key == Key::Tab && (event.key.keysym.mod & KMOD_ALT) == 0) lookLatched = !lookLatched;
    // The first Escape only gives the pointer back and is kept from the game. When a dialog
    // already has the pointer, looking is false and Escape goes through.
    if (down && key == Key::Escape && lookLatched && looking) {
        lookLatched = false;
        return;
    }
    Input::SendKey(key, down);
}

void HostEvents::OnMouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    Input::Get().SetTouchScreen(false);
    if (event.button.button == SDL_BUTTON_RIGHT) {
        lookHeld = down;
        // Applied at once, so that a left click later in the same poll is judged by the new state.
        UpdateMouseLook();
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    Input::SendKey(Key::MouseFire, down && looking);
    // Not updated while looking, so mouse remembers where the pointer has to return.
    if (!looking) mouse = ToFraction(event.button.x, event.button.y);
    // A release is sent even while looking, so that a touch begun before the capture still ends.
    if (!looking || !down) Input::SendTouch({down ? Touch::Phase::Down : Touch::Phase::Up, Touch::kMouse, mouse});
}

void HostEvents::OnMouseMotion(const SDL_Event& event) {
    if (looking) return Input::SendLook(Vec2(event.motion.xrel, event.motion.yrel) * kMouseSensitivity);
    mouse = ToFraction(event.motion.x, event.motion.y);
    Ui::Get().SetHover(mouse);
    Input::SendTouch({Touch::Phase::Move, Touch::kMouse, mouse});
}

void HostEvents::OnFinger(const SDL_Event& event, Touch::Phase phase) {
    // A touchpad reports fingers too, and already moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::Get().SetTouchScreen(true);
    Ui::Get().SetHover(std::nullopt);
    // Keeps the low 31 bits, so the id fits an int and is never negative.
    const auto finger = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
    Input::SendTouch({phase, finger, {event.tfinger.x, event.tfinger.y}});
}

void HostEvents::SetMinimised(bool value) {
    // Minimising and going to the background can both be reported. Ignoring repeats keeps each
    // Pause matched by one Resume.
    if (minimised == value) return;
    minimised = value;
    if (minimised) {
        Application::Get().Pause();
    } else {
        Application::Get().Resume();
    }
}

void HostEvents::ReleaseMouseLook() {
    lookHeld = lookLatched = false;
    UpdateMouseLook();
}

void HostEvents::UpdateMouseLook() {
    // The latch outlasts a dialog or an ad, for which the pointer comes back by itself.
    const bool wanted = (lookHeld || lookLatched) && Ui::Get().AllowsMouseLook();
    if (looking == wanted) return;
    looking = wanted;
    SDL_SetRelativeMouseMode(looking ? SDL_TRUE : SDL_FALSE);
    Ui::Get().SetHover(std::nullopt);
    if (looking) return;
    // The button may still be down when looking ends, and firing would go on without this.
    Input::SendKey(Key::MouseFire, false);
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The fraction is scaled by the present size, in case the window was resized: 0.5, 0.5 in 1280
    // x 720 gives 640, 360.
    const glm::ivec2 pointer = mouse * Vec2(size);
    SDL_WarpMouseInWindow(&window, pointer.x, pointer.y);
}

// Window coordinates to fractions of its size: 320, 180 in 1280 x 720 gives 0.25, 0.25. SDL gives
// fingers as such fractions already.
Vec2 HostEvents::ToFraction(int x, int y) const {
    glm::ivec2 size{1, 1};
    SDL_GetWindowSize(&window, &size.x, &size.y);
    return Vec2(x, y) / Vec2(size);
}

}  // namespace halvex
