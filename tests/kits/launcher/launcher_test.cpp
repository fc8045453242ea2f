/*
 * Tests how spawned objects are used again and how a pair of rocket pods fires. Spawn takes a
 * resting copy when the scene has a PoolManager and makes a new one otherwise, and a PoolMember
 * ends its copy after its lifeTime. The launcher test reads its hits from the arena's trace.
 */
#include "content/models/launchers.h"
#include "support/arena.h"

namespace halvex {
namespace {

const Template kPuff{"Puff", [](SceneObject& object) { object.AddComponent<PoolMember>().lifeTime = 1; }};

TEST(Pool, UsesARestingCopyAgainAndGivesItAWholeNewLife) {
    TestEngine game;
    SceneObject::Create("Pool").AddComponent<PoolManager>();
    const Ref<SceneObject> first = Spawn(kPuff, {});
    EXPECT_NE(Spawn(kPuff, {}), first);

    game.Run(0.6f);
    first->GetComponent<PoolMember>()->ReturnToPool();
    EXPECT_EQ(Spawn(kPuff, {{1, 2, 3}}), first);
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    // The copy has now been used for 0.6 + 0.9 = 1.5 seconds, but for 0.9 since it was spawned
    // again, so its life of 1 second must have started anew. The next 0.2 take it past the end.
    game.Run(0.9f);
    EXPECT_TRUE(first->IsActive());
    game.Run(0.2f);
    EXPECT_FALSE(first->IsActive());
}

TEST(Pool, WithoutOneACopyIsDestroyedInstead) {
    TestEngine game;
    const Ref<SceneObject> copy = Spawn(kPuff, {});
    game.Run(1.1f);
    EXPECT_FALSE(copy);
}

TEST(Launchers, FireInTurnThroughTheirOwnVehicleAndNotWhileReloading) {
    Arena arena;
    // The box reaches from -12 to 12 along x and from -3 to 3 along z. The pods sit at z -4 behind
    // it, so each rocket has to pass through its own vehicle to reach the target in line with it.
    SceneObject& helicopter = Arena::AddTarget("Helicopter", {0, 20, 0}, {24, 2, 6}, layers::kVehicle);
    Arena::AddTarget("Left", {-10, 20, 30}, kOne * 2.0f);
    Arena::AddTarget("Right", {10, 20, 30}, kOne * 2.0f);
    LauncherController& pods =
        AddRocketPods(helicopter, {helicopter.AddChild("Pod", {-10, 0, -4}), helicopter.AddChild("Pod", {10, 0, -4})});
    for (const auto& pod : pods.launchers) pod->dip = 0;

    pods.LaunchWeapon();
    arena.Run(0.1f);
    pods.LaunchWeapon();
    // Both pods have fired by now and are reloading, so this third launch must add no hit.
    pods.LaunchWeapon();
    arena.Run(1);
    EXPECT_EQ(arena.trace.Matching("* OnHit *"), (std::vector<std::string>{"Left OnHit 220", "Right OnHit 220"}));
}

}  // namespace
}  // namespace halvex
