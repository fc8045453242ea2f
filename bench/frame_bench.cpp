// What the shipped scene costs to run and to load, undrawn.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "kits/combat/health_controller.h"
#include "quiet_game.h"

namespace halvex {
namespace {

constexpr int kMinute = 3600;  ///< Frames.

/// A minute in which the player runs in wide circles and fires the hand gun now and then, kept alive so that the
/// zombies have somebody to chase to the end. The same play may go on for some minutes before the minute that counts.
void Frame(benchmark::State& state, GameMode mode, int minutesBefore) {
    QuietGame game(mode);
    const Ref<HealthController> health = Scenes::Find("Player")->GetComponent<HealthController>();
    health->maxHealth = 1e6;
    Input::SendKey(Key::Digit2, true);
    Input::SendKey(Key::W, true);
    game.RunFrames(300);

    int frame = 0;
    const auto steer = [&frame] {
        Input::SendLook({0.4f, 0});
        Input::SendKey(Key::F, frame++ % 120 == 0);
    };
    for (int i = 0; i < minutesBefore * kMinute; ++i) {
        steer();
        game.RunFrames(1);
    }

    std::vector<double> micros;
    micros.reserve(kMinute);
    for ([[maybe_unused]] auto iteration : state) {
        steer();
        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(1);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
}

/// From the menu to the end of the first frames in the city, which start the crowd or build the navigation mesh. The
/// first entry into a mode may cost more than the others, and is also shown on its own.
void Load(benchmark::State& state, GameMode mode) {
    QuietGame game(GameMode::Simple);
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        Scenes::Load("MainMenu");
        game.RunFrames(60);
        SaveData::currentGameMode = mode;
        Scenes::Load("GamePlay");
        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(3);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    state.counters["first_ms"] = seconds.front() * 1000;
}

BENCHMARK_CAPTURE(Frame, Simple, GameMode::Simple, 0)->Iterations(kMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Zombie, GameMode::Zombie, 0)->Iterations(kMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Stunt, GameMode::Stunt, 0)->Iterations(kMinute)->Unit(benchmark::kMicrosecond);
// After a quarter of an hour of the same: what the fights have left behind.
BENCHMARK_CAPTURE(Frame, SimpleLate, GameMode::Simple, 15)->Iterations(kMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load, Simple, GameMode::Simple)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, Zombie, GameMode::Zombie)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, Stunt, GameMode::Stunt)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvex
