/*
 * Tests shooting, melee and computer-controlled fighters in a small arena where the player stands
 * at the origin and faces along positive z. Targets write the damage they take to the arena's
 * trace as text, and the tests count or compare those lines, so a missing, doubled or misdirected
 * hit shows up. Keys are pressed through the arena, which also advances the game, so the order of
 * presses, runs and scene changes is part of each case. Fighters are watched through references
 * that turn false once the object is destroyed.
 */
#include "content/models/fighter.h"
#include "content/models/people/dress.h"
#include "kits/character/combat_input.h"
#include "kits/character/third_person_controller.h"
#include "support/arena.h"

namespace halvex {
namespace {

constexpr Vec3 kFigure{0.6f, 1.8f, 0.6f};

// One target and whether a hand gun fired from the hip should find it. The name also becomes the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct AimCase {
    const char* name;
    Vec3 foot;
    Vec3 size;
    int layer;
    bool hit;
};

class AimAssist : public testing::TestWithParam<AimCase> {};

TEST_P(AimAssist, AShotFromTheHipFindsWhatIsMeant) {
    Arena arena;
    Arena::AddTarget("Target", GetParam().foot, GetParam().size, GetParam().layer);
    arena.Equip(Arena::kHandGun);
    arena.Press(Key::F);
    arena.Run(0.5f);
    // The count is compared with exactly one, so a shot that hurt twice would fail as well.
    EXPECT_EQ(arena.trace.Count("Target ApplyDamage 35"), GetParam().hit ? 1 : 0);
}

// Rows are meant to be read against each other. At the same spot, 2 m aside and 25 m away, a
// figure is hit and a prop is not, so the aim bends further for enemies. It has limits: a figure 6
// m aside at 15 m is missed, and so is one behind.
INSTANTIATE_TEST_SUITE_P(
    , AimAssist,
    testing::Values(AimCase{"KneeHighPropAStepAway", {0, 0, 1.2f}, {0.4f, 0.4f, 0.4f}, layers::kProp, true},
                    AimCase{"FigureAtArmsLength", {0, 0, 0.65f}, kFigure, layers::kEnemy, true},
                    AimCase{"FigureThatHasWalkedOn", {-1, 0, 1.6f}, kFigure, layers::kEnemy, true},
                    AimCase{"FigureAtTheElbow", {-0.9f, 0, -0.2f}, kFigure, layers::kEnemy, true},
                    AimCase{"FarFigureBesideTheCrosshair", {2, 0, 25}, kFigure, layers::kEnemy, true},
                    AimCase{"FarPropBesideTheCrosshair", {2, 0, 25}, kFigure, layers::kProp, false},
                    AimCase{"FarPropThatTheCrosshairGrazes", {1.2f, 0, 18}, kFigure, layers::kProp, true},
                    AimCase{"FigureWellToTheSide", {6, 0, 15}, kFigure, layers::kEnemy, false},
                    AimCase{"FigureBehind", {0, 0, -1.5f}, kFigure, layers::kEnemy, false}),
    [](const auto& row) { return row.param.name; });

TEST(Shooting, TheCrosshairWinsOverAPropThatIsMerelyAhead) {
    Arena arena;
    // The crate covers x from -0.7 to 0.1 and so is straight ahead and nearer, while the target
    // begins at x 0.3. The trace may hold nothing but the target's hit.
    Arena::AddTarget("Crate", {-0.3f, 0, 2.8f}, kOne * 0.8f);
    Arena::AddTarget("Target", {0.6f, 0, 8}, kFigure);
    arena.Equip(Arena::kHandGun);
    arena.Press(Key::F);
    arena.Run(0.2f);
    EXPECT_EQ(arena.trace.Matching("* ApplyDamage *"), std::vector<std::string>{"Target ApplyDamage 35"});
}

TEST(Shooting, AScopedShotGoesExactlyWhereTheCrosshairIs) {
    Arena arena;
    arena.Equip(Arena::kSniperRifle);
    arena.Player<CombatInput>().StartAiming();
    Input::SendLook({30, -25});
    arena.Run(1);
    EXPECT_TRUE(arena.Player<ShooterManager>().IsScoped());
    const SceneObject& view = Camera::Main()->Object();
    // Targets are placed by their foot, so 0.1 m down puts the middle of the 0.2 m can right on
    // the line of sight. At 120 m it leaves about 0.05 degrees of error to either side.
    Arena::AddTarget("Can", view.Position() + view.Forward() * 120.0f - kUp * 0.1f, kOne * 0.2f);
    arena.Press(Key::F);
    arena.Run(0.5f);
    EXPECT_TRUE(arena.trace.Saw("Can ApplyDamage 150"));
}

TEST(Shooting, AWallStopsAShotEvenWhenTheBarrelPokesThroughButAnIdleTriggerDoesNot) {
    Arena arena;
    Arena::AddTarget("Target", {0, 0, 2}, kFigure, layers::kEnemy);
    // The trigger stays in place for both halves of the test, and the wall alone is taken away, so
    // the second half shows that the trigger lets shots through.
    Arena::AddBlock("Sensor", {0, 0, 1}, {4, 3, 0.3f}, layers::kVehicle).GetComponent<Collider>()->isTrigger = true;
    // So close that the muzzle is already past it. A shot traced from the muzzle alone would start
    // on the far side and reach the target.
    SceneObject& wall = Arena::AddBlock("Wall", {0, 0, 0.4f}, {4, 3, 0.1f});
    arena.Equip(Arena::kAk47);
    arena.Press(Key::F, 0.5f);
    EXPECT_FALSE(arena.trace.Saw("Target *"));

    wall.SetActive(false);
    arena.Press(Key::F, 1);
    EXPECT_NEAR(arena.trace.Count("Target ApplyDamage *"), 10, 1);
}

TEST(Shooting, TheDeadNeitherDrawTheAimNorShieldTheLiving) {
    Arena arena;
    // Dead, but on the enemy layer, nearer than the target and in line with it, so it could both
    // attract the aim and catch the bullet.
    Arena::AddBlock("Corpse", {0, 0, 1.5f}, kFigure, layers::kEnemy).AddComponent<HealthController>().Kill();
    Arena::AddTarget("Target", {0, 0, 8}, kFigure, layers::kEnemy);
    arena.Equip(Arena::kHandGun);
    arena.Press(Key::F);
    arena.Run(0.2f);
    EXPECT_TRUE(arena.trace.Saw("Target ApplyDamage 35"));
}

TEST(Shooting, ARocketThrowsLooseThingsAndSingesWhoeverFiredItTooClose) {
    Arena arena;
    Arena::AddTarget("Target", {0, 0, 2.5f}, kOne);
    const Ref<Rigidbody> barrel = AddBody("Barrel", BoxShape{}, {{2, 0.5f, 3}}, layers::kMetal);
    // A kinematic body does not answer to forces, so for the barrel to get from x 2 to beyond 3
    // the blast has to set it loose.
    barrel->SetKinematic(true);
    arena.Equip(Arena::kRocketLauncher);
    arena.Press(Key::F);
    arena.Run(0.6f);
    // The order matters: the direct hit of 100 comes first, then the blast's 220, and each is
    // reported as damage and then as a hit.
    const std::vector<std::string> directHitThenBlast{"Target ApplyDamage 100", "Target OnHit 100",
                                                      "Target ApplyDamage 220", "Target OnHit 220"};
    EXPECT_EQ(arena.trace.Matching("Target *"), directHitThenBlast);
    EXPECT_GT(barrel->Position().x, 3);
    EXPECT_NEAR(arena.Player<HealthController>().Health(), 60, 10);
}

TEST(Shooting, NeitherTheDeadNorASwitchedOffShooterFires) {
    Arena arena;
    Arena::AddTarget("Target", {0, 0, 1.5f}, kFigure);
    arena.Equip(Arena::kHandGun);
    arena.Player<ShooterManager>().SetEnabled(false);
    EXPECT_FALSE(arena.rig.weapons[Arena::kHandGun]->Object().IsActiveInHierarchy());
    arena.Press(Key::F, 0.5f);
    // Switched on again before the kill, so that in the second half death alone has to keep the
    // gun silent.
    arena.Player<ShooterManager>().SetEnabled(true);
    arena.Player<HealthController>().Kill();
    arena.Press(Key::F, 0.5f);
    EXPECT_FALSE(arena.trace.Saw("Target *"));
}

TEST(Melee, AComboStepsInAndLandsEachBlowOnce) {
    Arena arena;
    // About 2 m away and off to one side, so the blows land only if the player turns and steps in.
    Arena::AddTarget("Target", {1, 0, 1.8f}, kFigure, layers::kEnemy);
    arena.Press(Key::F, 1.5f);
    arena.Run(1);
    // Comparing the whole list checks order and number together: a blow that landed twice would
    // add an entry.
    EXPECT_EQ(arena.trace.Matching("Target *"),
              (std::vector<std::string>{"Target ApplyDamage 25", "Target ApplyDamage 25", "Target ApplyDamage 30",
                                        "Target ApplyDamage 45"}));
}

Ref<SceneObject> AddFighter(const Vec3& position) {
    return Instantiate(FighterTemplate(FighterDress(0)), {position});
}

TEST(Fighter, FindsItsWayRoundACarAndBeatsAPlayerWhoStandsStill) {
    Arena arena;
    // The car fills x from -2.25 to 2.25 between the two, so the straight way is closed.
    Arena::AddBlock("Car", {0, 0, 6}, {4.5f, 1.5f, 2}, layers::kVehicle);
    AddFighter({0, 0, 12});
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Player<HealthController>().Health() < 100; }, 6));
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Player<HealthController>().IsDead(); }, 30));
}

TEST(Fighter, LosesToAPlayerWhoFightsBackAndIsThenClearedAway) {
    Arena arena;
    const Ref<SceneObject> fighter = AddFighter({0, 0, 2});
    arena.Press(Key::F, 3);
    EXPECT_TRUE(fighter->GetComponent<HealthController>()->IsDead());
    EXPECT_GT(arena.Player<HealthController>().Health(), 70);
    // Walks forward over the spot where the fighter fell. A body that still collided would hold
    // the player back.
    arena.Press(Key::W, 1.5f);
    EXPECT_GT(arena.PlayerPosition().z, fighter->Position().z + 1) << "the fallen do not block the way";
    EXPECT_TRUE(arena.RunUntil([&] { return !fighter; }, 7));
}

TEST(Fighter, GoesWhenItIsLeftFarBehind) {
    Arena arena;
    const Ref<SceneObject> fighter = AddFighter({0, 0, 10});
    arena.Player<ThirdPersonController>().Teleport({{0, 0, 200}});
    arena.RunFrames(2);
    EXPECT_FALSE(fighter);
}

TEST(Fighter, GivesUpOnAPlayerItCannotReachOnceNobodySeesIt) {
    Arena arena;
    // Shuts a fighter in between four walls. They stand 2 m from the centre and are 0.5 m thick,
    // so their outer faces are at 2.25 m, just half of their 4.5 m length, which closes the
    // corners.
    const auto penned = [](const Vec3& centre) {
        for (const float side : {-1.0f, 1.0f}) {
            Arena::AddBlock("Wall", centre + Vec3{side * 2, 0, 0}, {0.5f, 3, 4.5f});
            Arena::AddBlock("Wall", centre + Vec3{0, 0, side * 2}, {4.5f, 3, 0.5f});
        }
        return AddFighter(centre);
    };
    // The view is along positive z, so this fighter stays in sight and the one at z -30 does not.
    // After 15 s both must still be there, and after 25 s just the one in sight.
    const Ref<SceneObject> ahead = penned({0, 0, 15});
    const Ref<SceneObject> behind = penned({0, 0, -30});
    arena.Run(15);
    EXPECT_TRUE(ahead && behind);
    arena.Run(10);
    EXPECT_TRUE(ahead);
    EXPECT_FALSE(behind);
}

TEST(Fighter, IsRunOver) {
    Arena arena;
    const Ref<SceneObject> fighter = AddFighter({0, 0, 30});
    Rigidbody& car = AddBody("Car", BoxShape{{2, 1, 4}}, {{0, 0.8f, 22}}, layers::kVehicle);
    car.mass = 1500;
    // Without gravity the car glides level above the ground and keeps its speed. Its front starts
    // 6 m from the fighter, which takes 0.5 s at 12 m/s, well inside the limit of 1 s.
    car.useGravity = false;
    car.SetVelocity({0, 0, 12});
    EXPECT_TRUE(arena.RunUntil([&] { return !fighter; }, 1));
}

}  // namespace
}  // namespace halvex
