// What a frame costs to draw at 1280x720, waited for to the end, and on how many threads the software rasteriser fills
// pixels. The street may cost 12 times the floor.
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/host/window.h"
#include "engine/render/gl.h"
#include "quiet_game.h"

namespace halvex {
namespace {

/// Mesa's software rasteriser takes its count from LP_NUM_THREADS, which the window sets to one fewer than the cores
/// unless it was set already.
double RasterThreads() {
    const char* asked = std::getenv("LP_NUM_THREADS");
    return asked ? std::atoi(asked) : std::thread::hardware_concurrency();
}

/// The least that a frame can be: a clear and one quad over the whole window.
void DrawFloor(benchmark::State& state) {
    const TemporaryFolder folder;
    const Engine engine({.userFolder = folder.path});
    Window::Get().Open();
    const gl::Program program(R"(out vec2 place;
        void main() {
            place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
            gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
        })",
                              "in vec2 place; out vec4 pixel; void main() { pixel = vec4(place, 0.5, 1.0); }");
    program.Use();
    glEnable(GL_DEPTH_TEST);
    const auto draw = [] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    };
    draw();
    for ([[maybe_unused]] auto iteration : state) draw();
    state.counters["threads"] = RasterThreads();
}

/// The view from the start, with its people, traffic, shadows and HUD.
void DrawStreet(benchmark::State& state) {
    QuietGame game(GameMode::Simple);
    game.RunFrames(600);
    const auto draw = [&] {
        game.Draw();
        glFinish();
    };
    draw();
    for ([[maybe_unused]] auto iteration : state) draw();
    state.counters["threads"] = RasterThreads();
}

BENCHMARK(DrawFloor)->Name("Draw/Floor")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawStreet)->Name("Draw/Street")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace halvex
