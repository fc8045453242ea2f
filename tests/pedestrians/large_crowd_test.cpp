/*
 * Runs the same large crowd twice, on one thread and on as many as there are processors, and
 * demands identical positions. Each run builds its own engine, walkways and crowd, so nothing but
 * the thread limit differs.
 */
#include <gtest/gtest.h>
#include <oneapi/tbb/global_control.h>

#include "content/layers.h"
#include "content/pedestrians/pedestrians.h"
#include "content/pedestrians/walkways.h"
#include "engine/core/jobs.h"
#include "pedestrians/api.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"
#include "pedestrians/pedestrian_system_options.h"
#include "support/test_engine.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

/// Enough for the walk job to be shared out.
constexpr int kSlots = 4200;

/// Where those who appear, all over a city of 144 blocks, are after three seconds.
std::vector<Vec3> WalkOn(int threads) {
    // The limit holds only while this object lives, so it comes before the engine and lasts until
    // the function returns.
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
    TestEngine game;
    layers::Install();
    RegisterPedestrianLayers();
    game.LoadScene([] { AddWalkways({.columns = 12, .rows = 12}); });
    PedestrianSystemOptions options;
    options.InitialDensity = 400;
    options.ActiveSquaresLevel = 12;
    options.DistanceToRemove = 1000;
    API::Initialize(SceneObject::Create("Camera"), kSlots, WalkerPool(), options);

    int targetsPassed = 0;
    Events::OnDestinationChanged.Subscribe(&game, [&](int, const Vec3&) { ++targetsPassed; });
    game.Run(3);
    // Shows that the walkers really chose new targets; a crowd standing still would match
    // trivially.
    EXPECT_GT(targetsPassed, 600);
    std::vector<Vec3> positions(kSlots);
    for (int slot = 0; slot < kSlots; ++slot) positions[slot] = API::GetPedestrian(slot)->Object().Position();
    return positions;
}

TEST(LargeCrowd, WalksTheSameOnOneThreadAsOnAll) {
    const std::vector<Vec3> alone = WalkOn(1);
    // The comparison is exact, with no tolerance, so even a different order of float additions can
    // fail it.
    EXPECT_TRUE(WalkOn(Jobs::ProcessorCount()) == alone);
}

}  // namespace
}  // namespace halvex::Tarnel::PedestrianSystem
