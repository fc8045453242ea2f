/*
 * Checks how a bullet, an explosive and a launcher's explosion tell a target of their damage. The
 * listener that AddVictim puts on the health writes to the same trace as the arena's target, so
 * comparing lines checks the receivers, the amounts and their order at once. The last test drives
 * a health component by itself through recovery and death.
 */
#include "kits/combat/hits.h"

#include "kits/combat/blast.h"
#include "support/arena.h"

namespace halvex {
namespace {

/// Has health as well as both interfaces.
SceneObject& AddVictim(const std::string& name, const Vec3& foot) {
    SceneObject& victim = Arena::AddTarget(name, foot, kOne);
    auto& health = victim.AddComponent<HealthController>();
    health.maxHealth = 1000;
    health.onDamaged.Subscribe(
        &victim, [name](const Damage& damage) { Trace::Write(fmt::format("{} health {}", name, damage.damageValue)); });
    return victim;
}

template <class Warhead>
void DetonateAtTheOrigin() {
    Blast& blast = SceneObject::Create("Warhead").AddComponent<Warhead>();
    blast.damage = 100;
    blast.radius = 6;
    blast.Detonate(kUp * 0.5f, {});
}

TEST(Hits, ABulletTellsHealthThenTheDamageableThenTheHitable) {
    TestEngine game;
    HitWithBullet(AddVictim("near", kZero), {40});
    EXPECT_EQ(game.trace.lines, (Lines{"near health 40", "near ApplyDamage 40", "near OnHit 40"}));
}

TEST(Hits, AnExplosiveDoesTheSameWithWhatIsLeftAtTheDistance) {
    TestEngine game;
    // At x 7 the third victim lies outside the blast's radius of 6 and must hear nothing. Each
    // name is matched apart, which leaves the order between the victims open.
    AddVictim("near", {1, 0, 0});
    AddVictim("far", {4.5f, 0, 0});
    AddVictim("beyond", {7, 0, 0});
    DetonateAtTheOrigin<Explosive>();
    EXPECT_EQ(game.trace.Matching("near *"), (Lines{"near health 100", "near ApplyDamage 100", "near OnHit 100"}));
    EXPECT_EQ(game.trace.Matching("far *"), (Lines{"far health 60", "far ApplyDamage 60", "far OnHit 60"}));
    EXPECT_FALSE(game.trace.Saw("beyond *"));
}

TEST(Hits, ALaunchersExplosionTellsThemInTheOppositeOrderAndInFull) {
    TestEngine game;
    AddVictim("far", {4.5f, 0, 0});
    DetonateAtTheOrigin<LauncherExplosion>();
    EXPECT_EQ(game.trace.lines, (Lines{"far OnHit 100", "far ApplyDamage 100", "far health 100"}));
}

TEST(Health, ComesBackAfterAPauseAndDiesOnlyOnce) {
    TestEngine game;
    auto& health = SceneObject::Create("Hero").AddComponent<HealthController>();
    health.recoveryRate = 10;
    int deaths = 0;
    health.onDead.Subscribe(&game, [&] { ++deaths; });

    health.TakeDamage({50});
    // The two seconds past the delay give back 2 * 10 = 20, so 70 means that the hit left 50.
    game.Run(health.recoveryDelay + 2);
    EXPECT_NEAR(health.Health(), 70, 0.5f);

    health.TakeDamage({500});
    health.TakeDamage({1});
    health.Kill();
    // A wait longer than the recovery delay must not revive the dead.
    game.Run(health.recoveryDelay + 2);
    EXPECT_EQ(health.Health(), 0);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace halvex
