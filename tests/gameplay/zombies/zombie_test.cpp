/*
 * Tests single zombies, and the manager and pool behind a horde, in a bare yard instead of the
 * city. The fixture builds ground, a house, a navigation mesh and a motionless player; Place then
 * adds a zombie and points it at that player. From there the tests advance the game by frames or
 * seconds and read back positions, health, claws and the kill count. Distances are chosen against
 * the 10 m within which a zombie notices the player, and against the house in the middle of its
 * way.
 */
#include "gameplay/zombies/zombie.h"

#include <algorithm>
#include <set>

#include "content/layers.h"
#include "content/models/zombie.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/flow/save_data.h"
#include "gameplay/zombies/zombie_manager.h"
#include "gameplay/zombies/zombie_pool.h"
#include "kits/combat/health_controller.h"
#include "support/arena.h"

namespace halvex {
namespace {

constexpr Vec3 kHouse{0, 0, 20};  ///< 12 m wide and 6 m deep.

/// A yard of 100 by 100 m with a house, and a player who stands still.
struct Zombies : testing::Test {
    Zombies() {
        layers::Install();
        game.LoadScene([this] {
            // Blocks are placed by their foot, so one that is 1 m thick and starts at y -1 has its
            // surface at y 0.
            Arena::AddBlock("Ground", -kUp, {100, 1, 100}, layers::kGround);
            Arena::AddBlock("House", kHouse, {12, 5, 6}, layers::kBuilding);
            SceneObject::Create("Mesh").AddComponent<NavMesh>().high.y = 1;
            player = SceneObject::Create("Player");
            player->tag = "Player";
            player->layer = layers::kPlayer;
            player->AddComponent<Collider>(CapsuleShape{0.3f, 1.8f}, kUp * 0.9f);
            // Kinematic, so that a zombie pushing against the player cannot shift it and spoil the
            // measured distances.
            player->AddComponent<Rigidbody>().SetKinematic(true);
            health = player->AddComponent<HealthController>();
        });
    }

    Zombie& Place(const Vec3& position) {
        Zombie& zombie = *Instantiate(ZombieTemplate(), {position}).GetComponent<Zombie>();
        // Most of these tests have no manager to tell the zombie whom to hunt, so that is done
        // here.
        zombie.player = player;
        return zombie;
    }

    static bool ClawsAreOut(const Zombie& zombie) {
        return std::ranges::any_of(zombie.hitBoxes, [](const auto& box) { return box->IsActive(); });
    }

    // Declared ahead of the references below, so it is constructed before them and destroyed after
    // them.
    TestEngine game;
    Ref<SceneObject> player;
    Ref<HealthController> health;
};

TEST_F(Zombies, OneNoticesThePlayerOnlyWithinItsRadiusAndThenNeverGivesUp) {
    // The limit itself is outside: at exactly 10 m the zombie goes on wandering, at 9.9 m it
    // starts to hunt.
    const Zombie& atTheEdge = Place({10, 0, 0});
    const Zombie& inside = Place({-9.9f, 0, 0});
    game.RunFrames(1);
    EXPECT_TRUE(atTheEdge.isWanding);
    EXPECT_FALSE(inside.isWanding);

    // Now about 50 m from the zombie that noticed, five times its noticing distance, yet it must
    // still arrive and strike.
    player->SetPosition({-40, 0, -40});
    EXPECT_TRUE(game.RunUntil([&] { return health->Health() < 100; }, 40));
}

TEST_F(Zombies, WanderersRoamButStayOutOfWalls) {
    // Far beyond 10 m from all five, so none of them breaks off its wandering to hunt.
    player->SetPosition({-45, 0, -45});
    std::vector<Ref<Zombie>> wanderers;
    // The front wall is 3 m from the house's centre, so at 3.8 m they start 0.8 m away from it.
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) wanderers.emplace_back(Place(kHouse + Vec3{x, 0, -3.8f}));
    float farthest = 0;
    for (int second = 0; second < 40; ++second) {
        game.Run(1);
        for (const Ref<Zombie>& zombie : wanderers) {
            const Vec3 place = zombie->Object().Position() - kHouse;
            // The house reaches 6 m to either side of its centre and 3 m to front and back. A
            // point is outside as soon as one of the two is exceeded.
            EXPECT_TRUE(std::abs(place.x) > 6 || std::abs(place.z) > 3);
            EXPECT_NEAR(place.y, 0, 0.03f);
            farthest = std::max(farthest, Length(place));
        }
    }
    // The outermost start about 5.5 m from the house's centre, so more than 8 m proves that
    // somebody really walked.
    EXPECT_GT(farthest, 8);
}

TEST_F(Zombies, OneThatIsShotComesRoundTheHouseAndKillsWithPausesBetweenItsAttacks) {
    // Player and zombie stand 13 m apart with the house between them. That is beyond the noticing
    // distance, so it takes the shot to set the zombie off.
    player->SetPosition(kHouse - kForward * 5.0f);
    Zombie& zombie = Place(kHouse + kForward * 8.0f);
    std::vector<double> attacks;
    std::set<int> styles;
    bool clawsWereOut = false;
    health->onDamaged.Subscribe(&game, [&](const Damage& damage) {
        EXPECT_EQ(damage.damageValue, 10);
        EXPECT_EQ(zombie.GetComponent<Animator>()->CurrentState(), AnimatorKey("Attack"));
    });
    zombie.ApplyDamage(1);
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // Notes an attack only in the step in which the claws come out. The exchange stores
            // the new state and returns the old one, so false then true counts, while true then
            // true, the same attack going on, does not.
            if (!std::exchange(clawsWereOut, ClawsAreOut(zombie)) && clawsWereOut) {
                attacks.push_back(Time::Now());
                styles.insert(zombie.GetComponent<Animator>()->GetInteger("AttackStyle"));
            }
            return health->IsDead();
        },
        50));
    // At 10 a blow, 100 health lasts exactly ten attacks. An attack that hurt twice would end the
    // fight after five.
    ASSERT_EQ(attacks.size(), 10u) << "each attack hurts once";
    for (std::size_t i = 1; i < attacks.size(); ++i) EXPECT_NEAR(attacks[i] - attacks[i - 1], 3, 0.05);
    EXPECT_GT(styles.size(), 1u);
}

TEST_F(Zombies, AnAttackOfAnyStyleHurtsOnceAtArmsLength) {
    // Three distances with six attacks each cost 180, more than the usual 100.
    health->maxHealth = 1000;
    for (const float distance : {0.7f, 0.85f, 0.98f}) {
        for (int attack = 0; attack < 6; ++attack) {
            const float before = health->Health();
            Zombie& zombie = Place({0, 0, -distance});
            zombie.isWanding = false;
            // Long enough for one attack and too short for a second, since attacks are 3 s apart.
            game.Run(1.5f);
            EXPECT_EQ(before - health->Health(), 10)
                << distance << " m, style " << zombie.GetComponent<Animator>()->GetInteger("AttackStyle");
            // The old zombie must be gone before the next is placed, or both would strike in the
            // same round.
            zombie.Object().Destroy();
            game.RunFrames(1);
        }
    }
}

TEST_F(Zombies, AKillCountsOnceAndTheBodyLiesStillForThreeSeconds) {
    Zombie& zombie = Place({8, 0, 0});
    game.Run(1);
    // 60 and 40 add up to exactly 100, which must already kill. The further 40 hits a dead body
    // and must not raise the count again.
    zombie.ApplyDamage(60);
    EXPECT_EQ(SaveData::zombieKilled, 0);
    zombie.ApplyDamage(40);
    zombie.ApplyDamage(40);
    EXPECT_EQ(SaveData::zombieKilled, 1);
    // Gives the fall half a second before the resting place is noted. The checks then come at 2.9
    // s, still lying there, and at 3.1 s, gone.
    game.Run(0.5f);
    const Vec3 place = zombie.Object().Position();
    game.Run(2.4f);
    EXPECT_TRUE(zombie.Object().IsActive());
    EXPECT_LT(Distance(zombie.Object().Position(), place), 0.01f);
    game.Run(0.2f);
    EXPECT_FALSE(zombie.Object().IsActive());

    // Switching the object back on, as when a pooled zombie is used again, has to undo death: full
    // health, an agent that walks, and a renewed hunt for the player.
    zombie.Object().SetActive(true);
    EXPECT_EQ(zombie.health, 100);
    EXPECT_FALSE(zombie.GetComponent<NavMeshAgent>()->isStopped);
    EXPECT_TRUE(game.RunUntil([&] { return health->Health() < 100; }, 10));
}

TEST_F(Zombies, ADyingZombieStopsWalkingBodyAndFeet) {
    Zombie& zombie = Place({6, 0, 0});
    const NavMeshAgent& agent = *zombie.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(game.RunUntil([&] { return zombie.Object().Position().x < 5; }, 5)) << "it rises and comes on";
    zombie.ApplyDamage(100);
    game.Run(0.3f);
    const Vec3 body = zombie.Object().Position();
    // The agent keeps a position of its own, which could walk on while the body lies still, so
    // both are noted.
    const Vec3 feet = agent.NextPosition();
    game.Run(2.5f);
    ASSERT_TRUE(zombie.Object().IsActive());
    EXPECT_LT(Distance(zombie.Object().Position(), body), 0.01f);
    EXPECT_LT(Distance(agent.NextPosition(), feet), 0.01f) << "its agent walks on";
}

TEST_F(Zombies, OneThatWasHiddenInMidAttackComesBackHarmless) {
    Zombie& zombie = Place({0.9f, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return ClawsAreOut(zombie); }, 1));
    // No frame runs between hiding and showing, so the claws must be drawn in by the switching
    // itself and not by a later update.
    zombie.Object().SetActive(false);
    zombie.Object().SetActive(true);
    EXPECT_FALSE(ClawsAreOut(zombie));
}

TEST_F(Zombies, OnlyAVehiclesBodyRunsOneOverAndThatIsNotCounted) {
    const Zombie& zombie = Place({30, 0, 0});
    // Two things that must not run a zombie over: a vehicle block without a rigidbody close beside
    // it, and the car's trigger sphere, which reaches from x 33 back to 29 and so covers the
    // zombie at 30.
    SceneObject& bodiless = Arena::AddBlock("Wreck", {30, 0, 0.9f}, kOne, layers::kVehicle);
    SceneObject& car = Arena::AddBlock("Car", {33, 0, 0}, {2, 1.4f, 2}, layers::kVehicle);
    car.AddComponent<Rigidbody>().SetKinematic(true);
    SceneObject& door = car.AddChild("EnterVolume");
    door.layer = layers::kEnterVolume;
    door.AddComponent<Collider>(SphereShape{4}).isTrigger = true;
    game.Run(0.2f);
    EXPECT_TRUE(zombie.Object().IsActive());

    bodiless.Destroy();
    // The car is 2 m wide, so at 1.3 m its side comes within 0.3 m of the zombie's middle, and
    // this time it is the body that touches.
    car.SetPosition(zombie.Object().Position() + kRight * 1.3f);
    game.Run(0.1f);
    EXPECT_FALSE(zombie.Object().IsActive());
    EXPECT_TRUE(Scenes::Find("RagDoll"));
    EXPECT_EQ(SaveData::zombieKilled, 0);
    game.Run(9);
    EXPECT_FALSE(Scenes::Find("RagDoll"));
}

TEST_F(Zombies, TheHordeFollowsItsCentreButHuntsThePlayer) {
    ZombieManager& manager = SceneObject::Create("Horde").AddComponent<ZombieManager>();
    manager.player = player;
    manager.spawnRadius = 15;
    manager.zombiePool = manager.Object().AddComponent<ZombiePool>();
    manager.zombiePool->zombieTemplate = ZombieTemplate();
    game.RunFrames(1);

    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition({0, 30, 0});
    manager.SwitchPlayer(camera);
    game.Run(0.5f);
    EXPECT_TRUE(Scenes::FindAll<Zombie>().empty()) << "no ground is near the centre";
    // The pool hands out its very first zombie, so none of them has been put to use.
    EXPECT_EQ(manager.zombiePool->GetZombie(), manager.zombiePool->zombies.front());

    camera.SetPosition({30, 0, -30});
    // An empty result from the pool means that none is left to hand out, so the whole horde is in
    // the yard.
    ASSERT_TRUE(game.RunUntil([&] { return !manager.zombiePool->GetZombie(); }, 5));
    EXPECT_EQ(Scenes::FindAll<Zombie>().size(), 20u);
    for (const Ref<Zombie>& zombie : Scenes::FindAll<Zombie>()) {
        // The extra 0.1 m allows for steps taken since a zombie was placed at the rim.
        EXPECT_LT(Distance(zombie->Object().Position(), camera.Position()), 15.1f);
        EXPECT_EQ(zombie->player, player);
    }
}

TEST_F(Zombies, OneExactlyAtTheSpawnRadiusStaysAndOneJustBeyondIsHidden) {
    ZombieManager& manager = SceneObject::Create("Horde").AddComponent<ZombieManager>();
    manager.player = player;
    manager.zombiePool = manager.Object().AddComponent<ZombiePool>();
    manager.zombiePool->poolSize = 0;
    game.RunFrames(1);
    // A stand-in that keeps still, since the manager heeds only where its zombies are.
    SceneObject& standIn = SceneObject::Create("StandIn");
    manager.zombiePool->zombies = {standIn};
    for (const auto& [radius, stays] : {std::pair{15.0f, true}, std::pair{std::nextafter(15.0f, 0.0f), false}}) {
        standIn.SetActive(true);
        standIn.SetPosition({15, 0, 0});
        manager.spawnRadius = radius;
        game.RunFrames(1);
        EXPECT_EQ(standIn.IsActive(), stays) << radius;
    }
}

}  // namespace
}  // namespace halvex
