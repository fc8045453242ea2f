/*
 * Plays the human's animations in a bare engine and measures the result: how far the figure moves,
 * where hands and feet end up, and which state the animator is in. Tests set parameters and
 * triggers on the animator, run the engine for a time, and then read the pose. The last two tests
 * look at the meshes of the dresses and at the rag doll, which physics moves instead.
 */
#include "content/models/people/human.h"

#include <algorithm>

#include "content/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "kits/character/character_animation.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

using namespace character_animation;

// Holds references alone, so a Figure that goes out of scope leaves its object in the scene.
struct Figure {
    explicit Figure(Role role) : animator(AddHuman(object, HeroDress(), role)) {}

    // Evaluates the pose anew at each call, so it shows the animator as it stands at that moment.
    Vec3 Tip(Limb limb) const { return animator.GetSkeleton().TipOf(limb, animator.EvaluatePose()).position; }

    // This has to stay declared ahead of the animator: members are initialised in the order of
    // declaration, and AddHuman needs the object.
    SceneObject& object = SceneObject::Create("Figure");
    Animator& animator;
};

TEST(Human, APedestrianWalksTurnsAndRecoversFromAHit) {
    TestEngine game;
    const Figure walker(Role::Pedestrian);
    walker.animator.SetFloat("Speed", 0.5f);
    game.Run(2);
    // Nothing here moves the object but its animation, which must carry it 2.8 m in two seconds,
    // or 1.4 m/s, at this speed setting.
    EXPECT_NEAR(walker.object.Position().z, 2.8f, 0.05f);

    walker.animator.SetFloat("Speed", 0);
    walker.animator.SetFloat("Angle", 540);
    game.RunFrames(5);
    // Five frames at this setting make a quarter turn, 18 degrees a frame.
    EXPECT_NEAR(walker.object.EulerAngles().y, 90, 0.1f);

    walker.animator.SetTrigger("Hit");
    game.RunFrames(1);
    EXPECT_EQ(walker.animator.CurrentState(), AnimatorKey("Hit"));
    game.Run(1.2f);
    EXPECT_EQ(walker.animator.CurrentState(), AnimatorKey("MoveBlendTree"));
}

TEST(Human, AFootThatIsFlatOnTheGroundDoesNotSlide) {
    TestEngine game;
    for (const float speed : {0.4f, 0.5f, 0.6f, 1.0f}) {
        const Figure walker(Role::Pedestrian);
        walker.animator.SetFloat("Speed", speed);
        const SceneObject& foot = AddLimbSocket(walker.object, Limb::LeftFoot, "Foot");
        // Flat on the ground means less than 4 mm up and tilted by less than about 2.6 degrees.
        const auto planted = [&foot] { return foot.Position().y < 0.004f && foot.Up().y > 0.999f; };
        int framesPlanted = 0;
        game.RunFrames(1);
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = foot.Position();
            const bool was = planted();
            game.RunFrames(1);
            // The foot must be planted both before and after the frame, since it rightly moves in
            // a frame in which it lands or lifts.
            if (!was || !planted()) continue;
            ++framesPlanted;
            EXPECT_LT(Distance(foot.Position(), before), 0.005f) << "at " << speed;
        }
        EXPECT_GT(framesPlanted, 5) << "at " << speed;
    }
}

TEST(Human, EachBlowIsAtFullStretchInsideItsHitWindow) {
    TestEngine game;
    const Figure player(Role::Player);
    for (int i = 0; i < static_cast<int>(kBlows.size()); ++i) {
        player.animator.SetInteger(kBlow, i);
        player.animator.SetTrigger(kAttack);
        // Runs to the middle of the window in which the blow can hit: for one from 0.2 to 0.4 s
        // the limb is measured at 0.3 s.
        game.Run((kBlows[i].hitFrom + kBlows[i].hitUntil) / 2);
        const Vec3 tip = player.Tip(kBlows[i].limb);
        EXPECT_GT(tip.z, 0.75f) << i;
        EXPECT_LT(std::abs(tip.x), 0.25f) << i;
        // Another second lets the blow end, so that the next one starts from the moving state.
        game.Run(1);
        EXPECT_EQ(player.animator.CurrentState(), kMoveState);
    }
}

TEST(Human, ALongGunPointsAlongTheAimWithBothHandsOnItWhateverTheLegsDo) {
    TestEngine game;
    const Figure player(Role::Player);
    const SceneObject& gun = AddLimbSocket(player.object, Limb::RightHand, "Gun");
    player.animator.SetBool(kAiming, true);
    // The legs are set to move off to one side, which must not pull the gun away from the aim.
    player.animator.SetFloat(kSpeed, 3);
    player.animator.SetFloat(kDirection, -80);
    for (const auto& [hold, grip] :
         {std::pair{Hold::Rifle, human::kRifleForeGrip}, {Hold::Launcher, human::kLauncherForeGrip}}) {
        for (const float pitch : {-50.0f, 0.0f, 50.0f}) {
            player.animator.SetInteger(kWeapon, static_cast<int>(hold));
            player.animator.SetFloat(kPitch, pitch);
            game.Run(0.3f);
            EXPECT_LT(Angle(gun.Forward(), Euler(pitch, 0, 0) * kForward), 0.5f);
            EXPECT_LT(Distance(player.Tip(Limb::LeftHand), gun.ToWorld(grip)), 0.04f) << pitch;
        }
    }
}

TEST(Human, ThePlayerSitsDownInEveryKindOfVehicleAndGetsUpAgain) {
    TestEngine game;
    const Figure player(Role::Player);
    using namespace human;
    // The first pair spells out its type because the braces after it take theirs from it. The name
    // is also the stem of the triggers, as in CycleEnter and CycleExit, so a cycle is tried by
    // itself although it shares the bike's seat.
    for (const auto& [kind, seat] : {std::pair<std::string, Seat>{"Car", kCarSeat},
                                     {"Bike", kBikeSeat},
                                     {"Cycle", kBikeSeat},
                                     {"Boat", kCarSeat},
                                     {"Helicopter", kHelicopterSeat}}) {
        player.animator.SetTrigger(AnimatorKey(kind + "Enter"));
        game.Run(3);
        EXPECT_LT(Distance(player.Tip(Limb::RightHand), seat.hand), 0.06f) << kind;
        EXPECT_LT(Distance(player.Tip(Limb::RightFoot), seat.foot), 0.08f) << kind;
        player.animator.SetTrigger(AnimatorKey(kind + "Exit"));
        game.Run(1.5f);
        EXPECT_EQ(player.animator.CurrentState(), kMoveState) << kind;
    }
    // Sitting down and getting up five times must leave the object exactly where it was, with no
    // drift.
    EXPECT_EQ(player.object.Position(), kZero);
}

TEST(Human, EveryDressIsModelledOnceAndWithinItsTriangleBudget) {
    TestEngine game;
    std::vector<Dress> dresses{HeroDress()};
    for (int i = 0; i < kPedestrianDresses; ++i) dresses.push_back(PedestrianDress(i));
    for (int i = 0; i < kZombieDresses; ++i) dresses.push_back(ZombieDress(i));
    for (const Dress& dress : dresses) {
        // Each dress finds itself once, so a count of 2 means that two dresses are alike.
        EXPECT_EQ(std::ranges::count(dresses, dress), 1);
        const auto walker =
            AddHuman(SceneObject::Create("Walker"), dress, Role::Pedestrian).GetComponent<MeshRenderer>();
        const auto doll = BuildDormant(RagDollTemplate(dress)).GetComponentInChildren<MeshRenderer>();
        // Compares the meshes themselves and not their contents: the walker and the rag doll must
        // share one.
        EXPECT_EQ(walker->parts[0].mesh, doll->parts[0].mesh);
        EXPECT_LT(walker->parts[0].mesh->Triangles().size() / 3, 1500u);
        EXPECT_LT(walker->farMesh->Triangles().size() / 3, 150u);
    }
}

TEST(Human, AThrownRagDollComesToRestOnTheGroundInOnePiece) {
    TestEngine game;
    layers::Install();
    SceneObject& ground = SceneObject::Create("Ground");
    ground.layer = layers::kGround;
    // The box is 2 m thick and set 1 m down, so its top lies at height 0.
    ground.AddComponent<Collider>(BoxShape{{60, 2, 60}}, -kUp);
    for (const Vec3& shove : {kZero, Vec3{9, 4, 3}}) {
        SceneObject& doll = Instantiate(RagDollTemplate(HeroDress()), {kZero, Yaw(40)});
        const auto bodies = doll.GetComponentsInChildren<Rigidbody>();
        // The shove grows with height: a body at 1.5 m starts at (13.5, 6, 4.5), while one near
        // the ground hardly moves, so the doll is toppled as well as thrown.
        for (const Ref<Rigidbody>& body : bodies) body->SetVelocity(shove * body->Position().y);
        game.Run(8);
        for (const Ref<Rigidbody>& body : bodies) {
            // The height at rest may lie between 0.02 and 0.48 m, which rules out both sinking
            // into the ground and staying upright.
            EXPECT_NEAR(body->Position().y, 0.25f, 0.23f) << body->Object().name;
            EXPECT_LT(Length(body->Velocity()), 0.05f) << body->Object().name;
            EXPECT_LT(Distance(body->Position(), bodies.front()->Position()), 0.85f) << body->Object().name;
        }
        // The first doll has to go before the second is made at the same place, or the two would
        // collide.
        doll.Destroy();
    }
}

}  // namespace
}  // namespace halvex
