#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/core/system.h"

struct SDL_Window;

namespace halvex {

class HostEvents;

struct WindowOptions {
    /// Otherwise it is an off-screen surface of a fixed size, which costs nothing until something is drawn.
    bool visible = false;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

/// What the game is drawn on, with its OpenGL ES 3 context. The context lasts as long as this does.
class Window : public System<Window>, public Tracked {
public:
    /// A visible one opens at once, hidden until `Show`, and throws as `Open` does.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Whether a visible one could open here: some display answers, other than those that show nothing.
    static bool DisplayAnswers();

    /// Makes the surface and its context, unless they exist. Throws, with a message for the player, when there is no
    /// display or no OpenGL ES 3. The default framebuffer has 24 depth bits, and 4 samples on a real GPU.
    void Open();
    bool IsOpen() const { return context != nullptr; }
    /// Puts a visible window on the screen, once the start can no longer be refused, so that a refused one shows
    /// nothing.
    void Show();
    /// On screen and not minimised: every frame is to be drawn.
    bool IsShowing() const;
    /// Whether the processor does the drawing. Known once it is open.
    bool IsSoftware() const { return software; }
    /// Of the default framebuffer.
    glm::ivec2 PixelSize() const;

    /// Hands the host's events to the input and the application. While minimised it sleeps until one comes.
    void PollEvents();
    /// Gives the pointer back, as if the button that looks around had been let go and its latch undone.
    void ReleaseMouseLook();
    /// Shows what has been drawn.
    void Present();

private:
    bool CreateSurface(int samples);
    void DestroySurface();
    void OpenUrl(std::string_view address);

    WindowOptions options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<HostEvents> events;  ///< Of a visible window only.
    bool videoStarted = false;
    bool software = false;
};

}  // namespace halvex
