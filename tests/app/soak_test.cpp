#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "app/playthrough/things.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/scene/block_pool.h"
#include "engine/ui/ui.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/health_controller.h"
#include "support/test_game.h"
#include "support/vehicle_control.h"

namespace halvex {
namespace {

/// CI plays a few minutes of one seed; scripts/soak.sh asks for more through the environment.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

bool IsReachable(std::string_view name) {
    return std::ranges::any_of(Ui::ReachableControls(),
                               [name](const auto& each) { return each->Object().name == name; });
}

/// Whether the player can move, and has the screen for it or a panel that leads back to that.
bool PlayerIsInControl() {
    const GameController& game = *GameController::Instance;
    const VehicleInteraction& player = *game.vehicleInteraction;
    const bool panelIsOpen = IsReachable("Call") || IsReachable("Weapon0");
    if (player.currentVehicle && player.currentVehicle->IsPlayerSeated()) {
        return Obeys(*player.currentVehicle) && !game.characterCamera->IsActive() &&
               (panelIsOpen || (IsReachable("Exit") && IsReachable("Back")));
    }
    return player.thirdPersonController->IsRunning() && !player.Object().Parent() && game.characterCamera->IsActive() &&
           (panelIsOpen || (IsReachable("Fire") && IsReachable("Back")));
}

bool IsPlayerAlive() {
    return Scenes::ActiveName() == "GamePlay" && !ThePlayer().GetComponent<HealthController>()->IsDead();
}

/// Lets entering, leaving and loading finish, and closes the ads and alerts that are in the way.
void Settle(TestGame& game) {
    for (int quiet = 0; quiet < 5; ++quiet) {
        if (Application::Get().IsPaused()) quiet = -1;
        for (const char* closer : {"AlertOk", "AdClose"}) {
            if (IsReachable(closer)) game.Play(fmt::format("tap {}", closer));
        }
        game.Run(1);
    }
}

// A monkey alone would seldom get further than the plaza, so it is taken to things and put into vehicles.
TEST(LongSoak, RandomPlayNeverErrsAndNeverLeavesThePlayerWithoutControl) {
    const int seed = Setting("HALVEX_SOAK_SEED", 1);
    TestGame game({.config = fmt::format(
                       R"({{"ads": {{"fill": {}}}, "device": {{"online": {}}}, "analytics": {{"available": {}}}}})",
                       seed % 2 == 1, seed % 5 != 0, seed % 3 != 0),
                   .seed = static_cast<std::uint64_t>(seed)});
    constexpr std::array kSights{"Car",        "SportsCar",  "Bike",    "Helicopter", "Tank",
                                 "TrafficCar", "TrafficCar", "Walker*", "Zombie",     "Boat"};
    RandomStream random(seed);
    game.Play("forbid error *");
    while (Time::RealNow() < Setting("HALVEX_SOAK_MINUTES", 8) * 60) {
        game.Play(fmt::format("monkey {}", random.Range(1, 25)));
        Settle(game);
        if (!IsPlayerAlive()) continue;
        ASSERT_TRUE(
            game.RunUntil([] { return !IsPlayerAlive() || Application::Get().IsPaused() || PlayerIsInControl(); }, 3))
            << "after " << Time::RealNow() << " s";

        const char* sight = random.Pick(kSights);
        if (IsPlayerAlive() && !Application::Get().IsPaused() && !ThePlayer().Parent() && !ThingsNamed(sight).empty()) {
            game.Play(fmt::format("goto {}\nwait 0.1\nkey E", sight));
        }
        if (random.Chance(0.08f) && IsReachable("Back")) game.Play("tap Back");
    }
}

/// Megabytes in use, which leaves out what the system's allocator and the block pool have free.
double HeldAfterCollection() {
    ManagedHeap::Get().Collect();
    const struct mallinfo2 heap = mallinfo2();
    const double held =
        static_cast<double>(heap.uordblks + heap.hblkhd + BlockPool::SlabBytes() - BlockPool::SpareBytes()) / 1e6;
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    fmt::print("After {:.0f} s: {:.2f} MB in use, {:.1f} MB resident\n", Time::RealNow(), held,
               pages * getpagesize() / 1e6);
    return held;
}

TEST(LongSoak, AHundredTripsToTheCityHoldNoMoreMemoryThanTheFirstFew) {
    TestGame game;
    constexpr std::array kModes{"Play", "PlayZombie", "PlayStunt"};
    double early = 0;
    for (int trip = 1; trip <= 100; ++trip) {
        game.StartMode(kModes[trip % kModes.size()]);
        game.Run(0.5f);
        game.trace.lines.clear();
        if (trip == 10) early = HeldAfterCollection();
        if (trip < 100) game.Play("tap Back");
    }
    EXPECT_LT(HeldAfterCollection(), early * 1.1);
}

TEST(LongSoak, LongPlayHoldsNoMoreMemoryThanItsBeginning) {
    TestGame game;
    game.StartMode();
    ThePlayer().GetComponent<HealthController>()->maxHealth = 1e9;
    const int minutes = Setting("HALVEX_SOAK_MINUTES", 8);
    // From the harbour, where the cars that were left standing are out of reach and so are cleared away.
    const auto held = [&game] {
        game.Play("goto 0 0 -255\nlook 180 0\nwait 3\nlook 180 0\nwait 3");
        return HeldAfterCollection();
    };
    double early = 0;
    for (int round = 1; round <= minutes * 3; ++round) {
        game.Play(
            "goto 2.3 0 -60\nwait 3\nkey 2\ngoto Walker*\nkey F 4\nkey 1\nwait 2\nhit TrafficCar 9999\nwait 2\n"
            "goto TrafficCar\nwait 0.1\nkey E\nwait 2\nkey W 3\nkey R\nwait 3.9\nprint timescale\nexpect print "
            "timescale 1");
        game.trace.lines.clear();
        if (round == 9) early = held();
    }
    EXPECT_LT(held(), early * 1.1);
}

}  // namespace
}  // namespace halvex
