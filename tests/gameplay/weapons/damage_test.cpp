/*
 * Checks how damage is counted and handed on: by `Damager` on vehicles and barrels, by the trigger
 * that turns a bystander into a fighter, and by the hit box. The `Damager` tests call
 * `ApplyDamage` directly in a bare `TestEngine`, while the fight and hit box tests use an `Arena`
 * with a player, so that real punches and overlaps do the work. Several effects come a frame or
 * more after the call, which is why frames are run between hit and check. A last test covers the
 * events of a toggle.
 */
#include "content/models/fighter.h"
#include "content/models/people/dress.h"
#include "gameplay/flow/save_data.h"
#include "gameplay/weapons/damager.h"
#include "gameplay/weapons/my_hit_box.h"
#include "gameplay/weapons/my_toggle.h"
#include "gameplay/weapons/pedestrian_fight_trigger.h"
#include "kits/character/simple_melee_ai.h"
#include "kits/helicopter/helicopter_controller.h"
#include "support/arena.h"

namespace halvex {
namespace {

TEST(Damager, DiesOnceWithItsEffectItsCountAndItsOriginal) {
    TestEngine game;
    const Ref<Damager> damager = SceneObject::Create("Hull").AddComponent<Damager>();
    // Keeps a handle of its own next to the one in the damager, to see afterwards whether the
    // original went too.
    const Ref<SceneObject> original = damager->originalObject = SceneObject::Create("Original");
    damager->Object().SetPosition({1, 2, 3});
    damager->Effect = {"Wreck", [](SceneObject&) {}};
    int deaths = 0;
    damager->onDead.Subscribe(&game, [&] { ++deaths; });

    damager->ApplyDamage(50);
    EXPECT_EQ(deaths, 0);
    damager->ApplyDamage(50);
    // The first two hits use up the 100 points. The third comes before a frame has run, while the
    // dead damager still exists, and must not count as a second death.
    damager->ApplyDamage(50);
    game.RunFrames(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(SaveData::vehicleDestroyed, 1);
    EXPECT_EQ(Scenes::Find("Wreck")->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(damager || original);
}

TEST(Damager, WithoutAnEffectIsNotCountedAndMaySpareItsOriginal) {
    TestEngine game;
    auto& damager = SceneObject::Create("Hull").AddComponent<Damager>();
    const Ref<SceneObject> original = damager.originalObject = SceneObject::Create("Original");
    // Spares the original even though the damager dies. With no effect set, the death is not added
    // to `vehicleDestroyed` either.
    damager.DestroyOnDead = false;
    damager.ApplyDamage(100);
    game.RunFrames(1);
    EXPECT_EQ(SaveData::vehicleDestroyed, 0);
    EXPECT_TRUE(original);
}

TEST(Damager, ComesBackFromItsPoolWithFullHitPoints) {
    TestEngine game;
    SceneObject::Create("Pool").AddComponent<PoolManager>();
    const Template barrel{"Barrel", [](SceneObject& object) {
                              object.AddComponent<PoolMember>();
                              object.AddComponent<Damager>().HP = 60;
                          }};
    const Ref<SceneObject> copy = Spawn(barrel, {});
    for (int life = 0; life < 2; ++life) {
        // Out of 60 points, 59 leave one, and the next hit finishes it. The second round shows
        // that the full 60 came back: with nothing restored the barrel would fall too early, and
        // with the usual 100 it would outlast both hits.
        copy->GetComponent<Damager>()->ApplyDamage(59);
        EXPECT_TRUE(copy->IsActive());
        copy->GetComponent<Damager>()->ApplyDamage(1);
        game.RunFrames(1);
        EXPECT_FALSE(copy->IsActive());
        EXPECT_EQ(Spawn(barrel, {}), copy);
    }
}

TEST(Damager, AHelicopterIsImmuneOnlyWhileItIsFlown) {
    TestEngine game;
    SceneObject& helicopter = SceneObject::Create("Helicopter");
    auto& flight = helicopter.AddComponent<HelicopterController>();
    // The damager sits on a child, so it has to look up to its parent to learn whether the
    // helicopter is flown.
    auto& damager = helicopter.AddChild("Hull").AddComponent<Damager>();
    for (const bool flown : {true, false}) {
        flight.canControl = flown;
        // The first 30 are ignored and leave 100; the same hit on the idle helicopter brings it to
        // 70.
        damager.ApplyDamage(30);
        EXPECT_EQ(damager.HP, flown ? 100 : 70);
    }
}

PedestrianFightTrigger& AddBystander(const Vec3& position) {
    const Template bystander{"Bystander", [](SceneObject& object) {
                                 object.layer = layers::kFightTrigger;
                                 object.AddComponent<Collider>(CapsuleShape{0.4f, 1.8f}, kUp * 0.9f).isTrigger = true;
                                 auto& trigger = object.AddComponent<PedestrianFightTrigger>();
                                 trigger.fightingPedestrian = FighterTemplate(FighterDress(0));
                                 // The bystander is both the object to switch off and the place
                                 // where the fighter appears.
                                 trigger.parent = trigger.spawnPoint = object;
                             }};
    return *Instantiate(bystander, {position}).GetComponent<PedestrianFightTrigger>();
}

TEST(FightTrigger, MakesOneFighterForEachEnablingAndHandsItTheDamageTwoFramesLater) {
    Arena arena;
    PedestrianFightTrigger& trigger = AddBystander({0, 0, 20});
    trigger.OnHit(12.5f);
    // Comes while the first hit is still waiting and is dropped: no second fighter, no new log
    // line, and no share in the damage.
    trigger.OnHit(40);
    EXPECT_EQ(arena.trace.lines.back(), "log Applying damage with delay12.5");
    ASSERT_EQ(Scenes::FindAll<SimpleMeleeAI>().size(), 1u);
    const HealthController& health = *Scenes::Find("Fighter")->GetComponent<HealthController>();

    arena.RunFrames(1);
    EXPECT_TRUE(trigger.Object().IsActive());
    EXPECT_EQ(health.Health(), 100);
    arena.RunFrames(1);
    EXPECT_FALSE(trigger.Object().IsActive());
    // Shows the 12.5 of the first hit in whole points. Had the 40 been added, fewer than 50 would
    // be left.
    EXPECT_EQ(health.Health(), 88);

    // Switching the bystander on again arms it once more; the first fighter is still there, which
    // makes two.
    trigger.Object().SetActive(true);
    trigger.OnHit(1);
    EXPECT_EQ(Scenes::FindAll<SimpleMeleeAI>().size(), 2u);
}

TEST(FightTrigger, ThePlayersPunchStartsAFightAndCountsOnce) {
    Arena arena;
    AddBystander({0, 0, 1.3f});
    arena.Press(Key::F);
    arena.Run(0.5f);
    // One punch takes 25. Counted twice, once by the trigger and once by the new fighter, it would
    // leave 50.
    EXPECT_EQ(Scenes::Find("Fighter")->GetComponent<HealthController>()->Health(), 75);
}

TEST(FightTrigger, AFightersPunchDoesNot) {
    Arena arena;
    // Lets enemy weapons touch the fight trigger at all. Without this the test would pass merely
    // because the two never meet.
    Physics::SetLayersMeet(layers::kEnemyWeapon, layers::kFightTrigger, true);
    const PedestrianFightTrigger& trigger = AddBystander({0, 0, 0.3f});
    Instantiate(FighterTemplate(FighterDress(1)), {{0, 0, 2}});
    // The bystander stands between the two, so a punch that hurts the player has had the chance to
    // reach it. The extra 0.1 s leaves time for the delayed switching off, had a fight been
    // started.
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Player<HealthController>().Health() < 100; }, 5));
    arena.Run(0.1f);
    EXPECT_TRUE(trigger.Object().IsActive());
}

TEST(MyHitBox, HurtsOnceForEachListingOfTheTag) {
    Arena arena;
    SceneObject& claw = Arena::AddBlock("Claw", kZero, kOne, layers::kEnemyWeapon);
    claw.GetComponent<Collider>()->isTrigger = true;
    // Listing `Player` twice makes the single contact hurt twice: 100 becomes 80, so each listing
    // takes 10. `Metal` does not match the player and adds nothing, nor does staying in contact
    // for the half second.
    claw.AddComponent<MyHitBox>().targetTags = {"Player", "Metal", "Player"};
    arena.Run(0.5f);
    EXPECT_EQ(arena.trace.Count("log Enter: Player"), 1);
    EXPECT_EQ(arena.Player<HealthController>().Health(), 80);
}

TEST(MyToggle, RaisesItsEventEvenWhenNothingChanges) {
    TestEngine game;
    auto& toggle = SceneObject::Create("Aim").AddComponent<MyToggle>();
    std::string raised;
    toggle.onToggleTrue.Subscribe(&game, [&] { raised += "T"; });
    toggle.onToggleFalse.Subscribe(&game, [&] { raised += "F"; });
    // The toggle starts off, so this changes nothing and still raises F. The switch then gives T,
    // `ToggleOn` gives a second T though it is already on, and the last switch gives F.
    toggle.ToggleOff();
    toggle.ToggleInteract();
    toggle.ToggleOn();
    toggle.ToggleInteract();
    EXPECT_EQ(raised, "FTTF");
}

}  // namespace
}  // namespace halvex
