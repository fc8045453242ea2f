#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace halvex {

struct EngineOptions {
    std::filesystem::path userFolder;  ///< Made when it is missing, and kept to this engine with a `FolderLock`.
    std::uint64_t seed = 1;
    /// A real window, real sound and real time. Without it the clock is simulated, and frames are drawn only on
    /// request.
    bool interactive = false;
    int simulatedFrameRate = 60;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// Owns the engine's systems and runs them in order. There is one at a time.
class Engine {
public:
    /// Throws, with a message of one line, when there is no window to be had or the user folder cannot be taken. A
    /// refused start leaves the folder as it was.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Waits until the next frame is due, and runs it.
    void RunFrame();
    /// Draws things as they are now, without letting time pass. Throws when there is no OpenGL ES 3 to be had.
    void Draw();
    /// The same, into a PNG file of the window's size. Throws when that cannot be written.
    void SaveScreenshot(const std::filesystem::path& file);
    /// Destroys every scene object, for an owner whose own systems must outlive them.
    void ClearScene();

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};

}  // namespace halvex
