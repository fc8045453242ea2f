#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/host/temporary_folder.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"

namespace halvex {

using Lines = std::vector<std::string>;

/// Empty when there is no such file.
std::string TextOf(const std::filesystem::path& file);

/// Keeps the trace from its creation on. In a pattern `*` stands for anything: "error *", "event Play_btn_clk".
class TraceRecorder : public Tracked {
public:
    TraceRecorder();

    Lines Matching(std::string_view pattern) const;
    int Count(std::string_view pattern) const { return static_cast<int>(Matching(pattern).size()); }
    bool Saw(std::string_view pattern) const { return Count(pattern) > 0; }

    Lines lines;
};

/// Runs an engine on its simulated clock of 60 frames a second. It is also a handy owner for a test's event handlers.
class FrameRunner : public Tracked {
public:
    void RunFrames(int frames);
    /// Seconds of real time.
    void Run(float seconds);
    /// Runs until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    TemporaryFolder folder;
    TraceRecorder trace;

private:
    virtual void RunFrame() = 0;
};

/// The real engine, with no window or sound card.
class TestEngine : public FrameRunner {
public:
    TestEngine();

    /// Replaces the scene by what `build` makes, and brings that to life. No time passes.
    void LoadScene(const std::function<void()>& build);

    Engine engine;

private:
    void RunFrame() override { engine.RunFrame(); }
};

}  // namespace halvex
