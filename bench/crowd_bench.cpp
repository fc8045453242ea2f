#include <filesystem>
#include <map>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "content/layers.h"
#include "content/pedestrians/pedestrians.h"
#include "content/pedestrians/walkways.h"
#include "crowd_streets.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/block_pool.h"
#include "engine/scene/world.h"
#include "pedestrians/api.h"
#include "pedestrians/pedestrian.h"
#include "traffic/pedestrian_crossing.h"
#include "urban/grid/grid_data_handler.h"

namespace halvex {
namespace {

using namespace Tarnel::PedestrianSystem;

/// Walls on every block, a camera in the middle, and green at every crossing, so that nobody rests.
void AddStreets(const StreetPlan& plan) {
    for (const Ref<PedestrianCrossing>& crossing : AddWalkways(plan)) crossing->SetWalk(true);
    for (int row = 0; row < plan.rows; ++row) {
        for (int column = 0; column < plan.columns; ++column) {
            const Plot plot = plan.Block(column, row).Inset(StreetPlan::kPavementWidth);
            SceneObject& walls = SceneObject::Create("Walls");
            walls.layer = layers::kBuilding;
            walls.SetPosition(plot.Centre());
            walls.AddComponent<Collider>(BoxShape{{plot.Width(), 40, plot.Depth()}});
        }
    }
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition(plan.Junction(plan.columns / 2, plan.rows / 2) + 2.0f * kUp);
    camera.AddComponent<Camera>();
}

/// Spreads everybody evenly over all the pavements, and never takes anybody back.
void StartCrowd(int walkers, const PedestrianPool& pool) {
    PedestrianSystemOptions options;
    options.DistanceToRemove = 1e6f;
    options.SetSpawnWaypointSelector([walkers, spawned = 0, all = std::vector<int>()](const auto&...) mutable {
        if (all.empty()) {
            for (const auto& spot : API::GetGridDataHandler()->GetAllPedestrianSpawnWaypoints()) {
                all.push_back(spot.WaypointIndex());
            }
            std::ranges::sort(all);
        }
        return all[spawned++ % walkers * all.size() / walkers];
    });
    API::Initialize(Camera::Main()->Object(), walkers, pool, options);
}

std::vector<Vec3> Positions(int walkers) {
    std::vector<Vec3> positions;
    for (int slot = 0; slot < walkers; ++slot) positions.push_back(API::GetPedestrian(slot)->Object().Position());
    return positions;
}

double AllocatedBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd + BlockPool::SlabBytes());
}

/// One whole undrawn frame with one physics step: behaviours, root motion, the walk job, triggers and physics.
void Crowd(benchmark::State& state) {
    const auto walkers = static_cast<int>(state.range(0));
    Engine engine({.userFolder = std::filesystem::temp_directory_path() / "halvex-bench",
                   .simulatedFrameRate = static_cast<int>(std::lround(1 / kCrowdStep))});
    layers::Install();
    RegisterPedestrianLayers();
    World::Get().ReplaceScene([&] { AddStreets(PlanForCrowd(walkers)); });
    const PedestrianPool pool = WalkerPool();
    // The meshes and the animator graph are shared, and are not to count as anybody's own.
    for (const PedestrianType& kind : pool.Pedestrians()) BuildDormant(kind.PedestrianTemplate()).Destroy();
    engine.RunFrame();

    const double before = AllocatedBytes();
    StartCrowd(walkers, pool);
    for (int slot = 0; slot < walkers; ++slot) {
        if (!API::GetPedestrian(slot)->IsActive) return state.SkipWithError("Not everybody found a place.");
    }
    for (int step = 0; step < kCrowdWarmUpSteps; ++step) engine.RunFrame();
    // The first run of a size counts: a later one finds the tables of references and subscriptions already grown.
    static std::map<int, double> bytes;
    state.counters["bytes_each"] = bytes.try_emplace(walkers, AllocatedBytes() - before).first->second / walkers;

    for ([[maybe_unused]] auto iteration : state) engine.RunFrame();

    const std::vector<Vec3> from = Positions(walkers);
    engine.RunFrame();
    const std::vector<Vec3> to = Positions(walkers);
    std::vector<float> speeds(walkers);
    for (int slot = 0; slot < walkers; ++slot) speeds[slot] = Distance(from[slot], to[slot]) / kCrowdStep;
    ReportSpeeds(state, speeds);
}

BENCHMARK(Crowd)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvex
