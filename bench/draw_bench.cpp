// What a frame costs to draw at 1280x720, waited for to the end. The street may cost 20 times the floor.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/host/window.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"

namespace halvex {
namespace {

/// A user folder for one run, in which no ad comes to cover the view.
struct QuietFolder {
    QuietFolder() {
        std::filesystem::create_directories(path);
        std::ofstream(path / "config.json") << R"({"ads": {"fill": false}})";
    }
    ~QuietFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("halvex-draw-" + std::to_string(getpid()));
};

/// The least that a frame can be: a clear and one quad over the whole window.
void DrawFloor(benchmark::State& state) {
    const QuietFolder folder;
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
    for (auto _ : state) draw();
}

/// The view from the start, with its people, traffic, shadows and HUD.
void DrawStreet(benchmark::State& state) {
    const QuietFolder folder;
    Game game({.engine{.userFolder = folder.path}, .firstScene = "GamePlay"});
    while (Scenes::ActiveName() != "GamePlay") game.engine.RunFrame();
    for (int frame = 0; frame < 600; ++frame) game.engine.RunFrame();
    const auto draw = [&] {
        game.engine.Draw();
        glFinish();
    };
    draw();
    for (auto _ : state) draw();
}

BENCHMARK(DrawFloor)->Name("Draw/Floor")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawStreet)->Name("Draw/Street")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace halvex
