/*
 * This is the shared machinery for running an engine frame by frame and reading back its trace.
 * `Run` and `RunUntil` both come down to the virtual `RunFrame`, so a bare engine and the whole
 * game are driven alike.
 */
#include "support/test_engine.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace halvex {

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    // With no file, nothing is inserted; that merely sets the fail bit of `text`, and the result
    // is an empty string.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TraceRecorder::TraceRecorder() {
    Trace::LineWritten().Subscribe(this, [this](std::string_view line) { lines.emplace_back(line); });
}

Lines TraceRecorder::Matching(std::string_view pattern) const {
    // The whole trace is copied and filtered at each call, which adds up when a condition counts
    // lines every frame.
    Lines matching = lines;
    std::erase_if(matching, [pattern](const std::string& line) { return !Trace::Matches(pattern, line); });
    return matching;
}

// `folder` and `trace` belong to the base class, so both exist before the engine is built and its
// first lines are recorded.
TestEngine::TestEngine() : engine({.userFolder = folder.path}) {}

void TestEngine::LoadScene(const std::function<void()>& build) {
    World::Get().ReplaceScene(build);
}

void FrameRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

void FrameRunner::Run(float seconds) {
    // Rounded to whole frames: 4.9 seconds give 294 frames, and less than half a frame gives none.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

bool FrameRunner::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The deadline is on the real clock, so a wait still ends while the game is paused. A
    // condition that holds at the start runs no frame.
    const double deadline = Time::RealNow() + seconds;
    while (!condition()) {
        if (Time::Reached(deadline, Time::RealNow())) return false;
        RunFrame();
    }
    return true;
}

}  // namespace halvex
