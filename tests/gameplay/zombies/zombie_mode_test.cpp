/*
 * Runs the real city in and out of zombie mode and checks where the horde appears, how it moves
 * and what it avoids. The tests steer the ZombieManager through its spawn radius and its centre,
 * let game time pass, and then measure the zombies' positions.
 */
#include <fmt/core.h>

#include "content/city/sites.h"
#include "engine/navigation/nav_mesh.h"
#include "gameplay/zombies/zombie.h"
#include "gameplay/zombies/zombie_manager.h"
#include "kits/combat/health_controller.h"
#include "support/test_game.h"

namespace halvex {
namespace {

TEST(ZombieMode, OtherModesHaveNeitherZombiesNorANavigationMesh) {
    TestGame game;
    game.StartMode("Play");
    game.Run(1);
    EXPECT_TRUE(Scenes::FindAll<Zombie>().empty());
    EXPECT_FALSE(NavMesh::SamplePosition(sites::kPlayerStart.position, 5));
}

TEST(ZombieMode, AProvokedHordeComesRoundTheBuildingsAndSurroundsThePlayer) {
    TestGame game;
    game.StartMode("PlayZombie");
    const Ref<SceneObject> player = Scenes::Find("Player");
    // Twenty zombies that each deal 10 every 3 s would do about 4000 in the 60 s below, so the
    // player needs far more than the usual 100 to outlast them.
    player->GetComponent<HealthController>()->maxHealth = 1e6f;
    // On a downtown pavement, round the corner of a block from many of them.
    const Vec3 place = sites::kCity.Junction(3, 3) + Vec3{StreetPlan::kWalkLine, 0, 25};
    game.Play(fmt::format("goto {} 0 {}", place.x, place.z));
    ASSERT_TRUE(game.RunUntil([] { return Scenes::FindAll<Zombie>().size() == 20; }));
    game.Run(3);

    // A detour may lead farther away than they were placed.
    Scenes::FindFirst<ZombieManager>()->spawnRadius = 200;
    const std::vector<Ref<Zombie>> horde = Scenes::FindAll<Zombie>();
    // One point provokes a zombie without killing it. The list was taken beforehand, so the final
    // check is about these same zombies.
    for (const Ref<Zombie>& zombie : horde) zombie->ApplyDamage(1);
    game.Run(60);
    for (const Ref<Zombie>& zombie : horde) {
        const Vec3 at = zombie->Object().Position();
        EXPECT_LT(Distance(at, player->Position()), 4) << "left at " << at.x << ", " << at.z;
    }
    EXPECT_LT(Distance(player->Position(), place), 5) << "the horde does not carry the player away";
}

TEST(ZombieMode, WanderersKeepOffTheWater) {
    TestGame game;
    game.StartMode("PlayZombie");
    SceneObject& quay = SceneObject::Create("Centre");
    // The centre sits on the basin's edge, so about half of the 10 m circle lies over water and
    // careless placing would show.
    quay.SetPosition({0, 0, sites::kHarbourBasin.maxZ});
    const Ref<ZombieManager> manager = Scenes::FindFirst<ZombieManager>();
    manager->SwitchPlayer(quay);
    manager->spawnRadius = 10;
    game.Run(8);
    const std::vector<Ref<Zombie>> horde = Scenes::FindAll<Zombie>();
    // Without a minimum number, the loop below would also pass with no zombies at all.
    EXPECT_GT(horde.size(), 15u);
    for (const Ref<Zombie>& zombie : horde) EXPECT_GT(zombie->Object().Position().z, sites::kHarbourBasin.maxZ);
}

}  // namespace
}  // namespace halvex
