/*
 * Checks how rigid bodies move: forces, limits, sleep, fast movement, joints and the poses that
 * are drawn. Each test places bodies in a TestEngine, lets game time pass and compares positions
 * or speeds with values worked out by hand. Physics advances in steps of 0.02 s whatever the frame
 * rate, and many of the expected numbers rest on that. Tests with several cases load an empty
 * scene for each, so that no body is left over from the case before.
 */
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

// Both bases have a Run, and the one in testing::Test is private. The using declaration makes a
// plain Run mean the engine's.
class Bodies : public testing::Test, public TestEngine {
protected:
    using TestEngine::Run;
};

TEST_F(Bodies, DragComesAfterGravity) {
    Rigidbody& body = AddBody("Stone", SphereShape{}, {});
    body.drag = 2;
    Run(1);
    float expected = 0;
    // Gravity is added first and the sum is then divided by 1.04, so the first step gives -0.1962
    // / 1.04 = -0.1887. The other order would miss by far more than the tolerance.
    for (int step = 0; step < 50; ++step) expected = (expected - 9.81f * 0.02f) / (1 + 2 * 0.02f);
    EXPECT_NEAR(body.Velocity().y, expected, 1e-4f);
}

TEST_F(Bodies, EachForceModeActsOnce) {
    // The push is 10 on a mass of 4. A force gives 10 / 4 * 0.02 = 0.05, an acceleration 10 * 0.02
    // = 0.2, an impulse 10 / 4 = 2.5, and a velocity change the whole 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        LoadScene([] {});
        Rigidbody& body = AddBody("Crate", BoxShape{}, {});
        body.mass = 4;
        body.useGravity = false;
        body.angularDrag = 0;
        body.AddForceAtPosition({10, 0, 0}, {0, 0, 0.1f}, mode);
        // Ten steps pass, so a push that was not cleared after its first step would show up
        // tenfold.
        Run(0.2f);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-4f);
        // The lever is 0.1 m and a unit cube's inertia is a sixth of its mass, so the spin is the
        // speed times 0.1 times 6.
        EXPECT_NEAR(body.AngularVelocity().y, speed * 0.1f * 6, speed * 0.02f);
    }
}

TEST_F(Bodies, SpeedIsCappedAndWhatIsNotFiniteIsRefused) {
    Rigidbody& body = AddBody("Rocket", BoxShape{}, {});
    // Applied off the centre, so that the one push drives both the speed and the spin to their
    // limits.
    body.AddForceAtPosition({1e30f, 0, 0}, kUp);
    RunFrames(2);
    EXPECT_NEAR(Length(body.Velocity()), Rigidbody::kMaxSpeed, 0.01f);
    EXPECT_LE(Length(body.AngularVelocity()), Rigidbody::kMaxAngularSpeed + 0.01f);

    const Vec3 bad{std::nanf(""), 0, 0};
    body.AddForce(bad);
    body.AddTorque(bad);
    body.SetVelocity(bad);
    body.MovePosition(bad);
    Run(0.1f);
    // One error for each of the four calls above, none of which may change the body.
    EXPECT_EQ(trace.Count("error *not finite*"), 4);
    EXPECT_TRUE(IsFinite(body.Position()));
}

TEST_F(Bodies, ASleeperWakesWhenItIsTeleportedOrLosesItsFooting) {
    AddFlatGround();
    Collider& table = AddSolid("Table", BoxShape{{2, 2, 2}}, {kUp});
    Rigidbody& crate = AddBody("Crate", BoxShape{}, {{0, 3, 0}});
    const auto restsAt = [&](float height) {
        // Time for the body to wake comes first. Otherwise a crate that was still asleep from
        // before would count as resting at once.
        Run(0.1f);
        return RunUntil([&] { return crate.IsSleeping(); }, 8) && std::abs(crate.Position().y - height) < 0.03f;
    };
    // The table's top is at 2 m and the crate's centre half a metre above its underside.
    EXPECT_TRUE(restsAt(2.5f));
    table.Object().Destroy();
    EXPECT_TRUE(restsAt(0.5f));
    crate.Object().SetPosition({300, 4, 300});
    EXPECT_TRUE(restsAt(0.5f));
    EXPECT_NEAR(crate.Position().x, 300, 0.1f);

    crate.SetKinematic(true);
    crate.Object().SetPosition({0, 4, 0});
    // While kinematic it has to stay in the air where it was put. It must fall only once it is
    // dynamic again.
    EXPECT_TRUE(restsAt(4));
    crate.SetKinematic(false);
    EXPECT_TRUE(restsAt(0.5f));
}

TEST_F(Bodies, ABodyStandsOnTheCollidersBelowItAsTheyComeMoveAndGo) {
    AddFlatGround();
    Rigidbody& body = AddBody("Stool", BoxShape{}, {{0, 3, 0}});
    body.locks = Locks::Rotation;
    SceneObject& foot = body.Object().AddChild("Foot", {0, -2, 0});
    foot.AddComponent<Collider>();
    Run(4);
    // The foot's centre is 2 m below the body and its underside half a metre lower, which makes
    // 2.5. Each change to the foot below has to alter that height.
    EXPECT_NEAR(body.Position().y, 2.5f, 0.03f);
    foot.SetLocalPosition({0, -1, 0});
    Run(2);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.03f);
    foot.SetParent({});
    foot.SetPosition({9, 0, 0});
    Run(2);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
}

TEST_F(Bodies, NothingPassesThroughTheGroundAndAContinuousBodyThroughNoWall) {
    AddFlatGround();
    AddSolid("Fence", BoxShape{{0.1f, 9, 9}}, {{20.9f, 0, 0}});
    Rigidbody& pebble = AddBody("Pebble", SphereShape{0.1f}, {{3, 20.7f, 7}});
    // At 100 m/s a step covers 2 m, ten times the pebble's width, and the pebble is not
    // continuous. The ground has to hold it all the same.
    pebble.SetVelocity({0, -100, 0});
    Rigidbody& shot = AddBody("Shot", SphereShape{0.1f}, {kUp * 2.0f});
    shot.continuous = true;
    // Steps of 2 m would take the shot from x = 20 to 22, clean over the thin fence at 20.9, if
    // only the end of each step were tested.
    shot.SetVelocity({100, 0, 0});
    Run(2);
    EXPECT_NEAR(pebble.Position().y, 0.1f, 0.03f);
    EXPECT_LT(shot.Position().x, 20.9f);
}

// A character's centre is between its soles. A heavy body that comes down on its head pushes it into the ground,
// and a mesh, unlike a box, has no inside from which contacts would push it back out.
TEST_F(Bodies, ACharacterPushedIntoTheGroundMeshStaysOnIt) {
    AddFlatGround();
    Collider& solid = AddSolid("Character", CapsuleShape{0.3f, 1.8f}, {});
    solid.centre = kUp * 0.9f;
    Rigidbody& character = solid.Object().AddComponent<Rigidbody>();
    character.mass = 80;
    character.locks = Locks::Tilt;
    character.continuous = true;
    // Wide and thin, so that the way out of it is down, as under a car that is dropped on one.
    AddBody("Slab", BoxShape{{4, 0.6f, 5}}, {{0.3f, 1.1f, 0.2f}}).mass = 1500;
    float lowest = 0;
    // The lowest point is followed all the way, since a character that sank and came up again
    // would look right at the end.
    for (int step = 0; step < 50; ++step) {
        Run(0.02f);
        lowest = std::min(lowest, character.Position().y);
    }
    EXPECT_GT(lowest, -0.06f);
}

struct Watcher : Component {
    void OnUpdate() override {
        truth.push_back(Object().Position().x);
        // Turning the object in each update shows that drawing a blended position does not undo
        // what a script writes to the transform.
        Object().SetRotation(Object().Rotation() * Yaw(1));
    }
    void OnLateUpdate() override { drawn.push_back(Object().Position().x); }

    std::vector<float> truth;
    std::vector<float> drawn;
};

TEST_F(Bodies, DrawnPosesAdvanceEvenlyAndLeaveTheTrueOnesAlone) {
    Rigidbody& body = AddBody("Runner", CapsuleShape{}, {});
    body.useGravity = false;
    body.SetVelocity({6, 0, 0});
    const Watcher& watcher = body.Object().AddComponent<Watcher>();
    // A frame now advances 0.005 s, so a step comes only every fourth frame. Without blending the
    // body would jump 0.12 m and then stand for three frames, instead of moving 0.03 m in each.
    Time::SetScale(0.3f);
    Run(1);
    for (std::size_t frame = 5; frame < watcher.drawn.size(); ++frame) {
        EXPECT_NEAR(watcher.drawn[frame] - watcher.drawn[frame - 1], 6 * 0.3f / 60, 1e-4f);
    }
    EXPECT_EQ(body.Position().x, watcher.truth.back());
    // One degree for each of the 60 updates, none of them lost.
    EXPECT_NEAR(body.Object().EulerAngles().y, 60, 0.01f);
}

TEST_F(Bodies, AJointHoldsItsLimbAndBendsOneWayOnly) {
    for (const auto& [push, pitch] : {std::pair{-1.0f, 60.0f}, std::pair{1.0f, -10.0f}}) {
        LoadScene([] {});
        Rigidbody& thigh = AddBody("Thigh", CapsuleShape{0.1f, 0.5f}, {{0, 0.25f, 0}});
        // So heavy and free of gravity that it acts as a fixed hold for the shin.
        thigh.mass = 1e5f;
        thigh.useGravity = false;
        SceneObject& shin = thigh.Object().AddChild("Shin", {0, -0.25f, 0});
        shin.AddComponent<Collider>(CapsuleShape{0.1f, 0.5f}, Vec3{0, -0.25f, 0});
        Rigidbody& body = shin.AddComponent<Rigidbody>();
        body.centreOfMass = {0, -0.25f, 0};
        Joint& knee = shin.AddComponent<Joint>();
        knee.connectedBody = thigh;
        knee.pitch = {-10, 60};
        for (int frame = 0; frame < 90; ++frame) {
            // A force lasts for one step, so it is given again before every frame to keep the knee
            // against its limit.
            body.AddForce({0, 0, 60 * push});
            RunFrames(1);
        }
        EXPECT_NEAR(DeltaAngle(0, shin.EulerAngles().x), pitch, 3);
        // The shin's origin is the knee, at the world's origin, so its distance from there is how
        // far the joint has been pulled apart.
        EXPECT_LT(Length(shin.Position()), 0.03f);
        // With the thigh's body gone the joint must let go, and the shin falls freely.
        thigh.Destroy();
        Run(1);
        EXPECT_LT(shin.Position().y, -3);
    }
}

TEST(BodiesRepeat, APileFallsTheSameWhereverItsMemoryLies) {
    const auto play = [] {
        TestEngine test;
        AddFlatGround();
        RandomStream random(5);
        std::vector<const Rigidbody*> pile;
        for (int i = 0; i < 40; ++i)
            pile.push_back(&AddBody("Crate", BoxShape{}, {(random.InsideUnitSphere() + kUp * 2.0f) * 3.0f}));
        test.Run(4);
        std::vector<Vec3> places;
        for (const Rigidbody* crate : pile) places.push_back(crate->Position());
        return places;
    };
    const std::vector<Vec3> first = play();
    std::vector<std::string> clutter;
    // These strings stay alive during the second run, so its bodies get other addresses. An order
    // that depended on pointers would then change the result.
    for (std::size_t size = 20; size < 3000; size += 7) clutter.emplace_back(size, ' ');
    // Compared exactly, without a tolerance: both runs start from the same seed, and the smallest
    // difference counts.
    EXPECT_TRUE(play() == first);
}

}  // namespace
}  // namespace halvex
