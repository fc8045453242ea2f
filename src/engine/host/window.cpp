#include "engine/host/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/host_events.h"
#include "engine/host/installation.h"
#include "engine/host/muted_error_stream.h"
#include "engine/render/gl.h"

namespace halvex {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr int kGpuSamples = 4;

/// Mesa's software rasteriser fills pixels on a thread for each core, while this thread transforms and sorts the
/// triangles that they wait for. Where one of them shares this thread's core, both go slower than that one thread more
/// gains, so a core is left to this thread, unless the player has asked for a count.
void LeaveACoreToThisThread() {
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores > 1) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

void StartVideo(bool visible) {
    LeaveACoreToThisThread();
    if (!visible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const MutedErrorStream quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to draw on: {}", SDL_GetError()));
    }
}

/// Without a display SDL falls back to a driver that shows nothing, and does not say so.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool RendererIsSoftware() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = text ? text : "";
    for (const std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

Window::Window(const WindowOptions& options) : options(options) {
    if (!options.visible) return;
    Open();
    events = std::make_unique<HostEvents>(*window);
    Application::Get().urlRequested.Subscribe(this, &Window::OpenUrl);
}

Window::~Window() {
    DestroySurface();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::DisplayAnswers() {
    try {
        StartVideo(true);
    } catch (const std::runtime_error&) {
        return false;
    }
    const bool answers = !FellBackToNoDisplay();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answers;
}

void Window::Open() {
    if (IsOpen()) return;
    if (!videoStarted) StartVideo(options.visible);
    videoStarted = true;
    if (options.visible && FellBackToNoDisplay()) {
        throw std::runtime_error("There is no display to open a window on; halvex-playthrough plays without one.");
    }

    // Only a context can say who draws, so a GPU gets its smooth edges from a second one.
    if (CreateSurface(0)) software = RendererIsSoftware();
    if (IsOpen() && !software && !CreateSurface(kGpuSamples)) CreateSurface(0);
    if (!IsOpen()) {
        throw std::runtime_error(
            fmt::format("The game needs OpenGL ES 3, which this machine does not offer: {}", SDL_GetError()));
    }
    if (!options.visible) return;
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    // Where this fails, the clock alone paces the frames.
    SDL_GL_SetSwapInterval(software ? 0 : 1);
}

void Window::Show() {
    if (options.visible && IsOpen()) SDL_ShowWindow(window);
}

bool Window::CreateSurface(int samples) {
    DestroySurface();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (options.visible) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.visible && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const std::string title(Installation::kProductName);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) gl::FindExtensions(SDL_GL_GetProcAddress);
    return IsOpen();
}

void Window::DestroySurface() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

bool Window::IsShowing() const {
    return events && !events->IsMinimised();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size = options.size;
    if (events) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::ReleaseMouseLook() {
    if (events) events->ReleaseMouseLook();
}

void Window::PollEvents() {
    if (!events) return;
    events->Poll();
    if (Application::Get().keepScreenAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::Present() {
    if (IsShowing()) SDL_GL_SwapWindow(window);
}

void Window::OpenUrl(std::string_view address) {
    if (SDL_OpenURL(std::string(address).c_str()) != 0)
        Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

}  // namespace halvex

#ifdef __SANITIZE_ADDRESS__

// Mesa keeps memory in its drivers' static fields. Once SDL unloads a driver, the leak checker would see that as lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// D-Bus loses a buffer when SDL asks it for a session bus and none can be started.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The count of what was suppressed would spoil the programs' messages of one line.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
