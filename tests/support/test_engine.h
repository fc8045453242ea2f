#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"

namespace halvex {

/// A fresh folder that is removed with this.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

/// Keeps the trace from its creation on. In a pattern `*` stands for anything: "error *", "event Play_btn_clk".
class TraceRecorder : public Tracked {
public:
    TraceRecorder();

    std::vector<std::string> Matching(std::string_view pattern) const;
    int Count(std::string_view pattern) const { return static_cast<int>(Matching(pattern).size()); }
    bool Saw(std::string_view pattern) const { return Count(pattern) > 0; }

    std::vector<std::string> lines;
};

/// The real engine, with no window or sound card, on a simulated clock of 60 frames a second. It is also a handy owner
/// for a test's event handlers.
class TestEngine : public Tracked {
public:
    TestEngine();

    /// Replaces the scene by what `build` makes, and brings that to life. No time passes.
    void LoadScene(const std::function<void()>& build);
    void RunFrames(int frames);
    /// Seconds of real time.
    void Run(float seconds);
    /// Runs until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    ScratchFolder folder;
    TraceRecorder trace;
    Engine engine;
};

}  // namespace halvex
