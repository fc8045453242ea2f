/*
 * Checks the water surface and the objects that float or drive on it by running the simulation and
 * comparing heights, places and speeds with values worked out beforehand. The fixture's helpers
 * build a sea, a camera over it and a hull without gravity, and hold the stick. A held stick stays
 * as it is until HoldStick is called again, so several runs in a row continue one drive. Scripts
 * that look for other objects when they start are set up inside LoadScene, together with what they
 * need.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/boats/boat_controller_script.h"
#include "gameplay/boats/follow_target.h"
#include "gameplay/boats/my.h"
#include "gameplay/boats/object_float_script.h"
#include "gameplay/boats/ship_controller.h"
#include "gameplay/boats/water_boat.h"
#include "gameplay/boats/water_float.h"
#include "kits/water/water_physics.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

class Boats : public testing::Test {
protected:
    static Waves& AddWaves(std::vector<Waves::Octave> octaves) {
        auto& waves = SceneObject::Create("Sea").AddComponent<Waves>();
        waves.Octaves = std::move(octaves);
        return waves;
    }
    /// From high above, so that its mesh follows the waves.
    static void Watch(const Waves& waves) {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.AddComponent<Camera>();
        // Looking straight down, the camera cannot take kUp as its upward direction, since that is
        // parallel to its view; kForward stands in for it.
        eye.SetPose({waves.Object().Position() + kUp * 150.0f, LookRotation(-kUp, kForward)});
    }
    // Gravity is off, so that the hull's movement comes from the script under test and a boat
    // needs no water to stay up.
    static Rigidbody& AddHull(const Vec3& position = kZero) {
        Rigidbody& body = AddBody("Hull", BoxShape{{1, 1, 2}}, {position});
        body.useGravity = false;
        return body;
    }
    static void HoldStick(float horizontal, float vertical) {
        Input::HoldAxis("Horizontal", horizontal);
        Input::HoldAxis("Vertical", vertical);
    }

    TestEngine test;
};

TEST_F(Boats, TheSurfaceIsAnUpwardGridThatSumsItsOctaves) {
    const Waves& waves = AddWaves({{{3, 4}, {2, 3}, 0.5f, true}, {{1, 2}, {5, 7}, 2, false}});
    Watch(waves);
    test.Run(1);
    ASSERT_EQ(waves.Mesh->Vertices().size(), 121u);
    EXPECT_EQ(waves.Mesh->Triangles().size(), 6u * 121);
    // The grid has 11 by 11 vertices, stored column by column, so this is x = 3, z = 6.
    const Vertex& vertex = waves.Mesh->Vertices()[11 * 3 + 6];
    // The alternating octave samples noise at 3 * 2 / 10 and 6 * 3 / 10 and turns it by its
    // speed's length, 5, times the one second run. The other one shifts its sample by speed and
    // time instead: (3 * 5 + 1) / 10 and (6 * 7 + 2) / 10.
    const float height = std::cos(2 * kPi * PerlinNoise(0.6f, 1.8f) + 5) * 0.5f + (PerlinNoise(1.6f, 4.4f) - 0.5f) * 2;
    EXPECT_LT(Distance(vertex.position, {3, height, 6}), 1e-3f);
    EXPECT_EQ(vertex.uv, (Vec2{0.5f, 1}));
    EXPECT_GT(vertex.normal.y, 0.3f);
}

TEST_F(Boats, HeightsWeighTheNearCornersAndFallBackOnTheMean) {
    const Waves& waves = AddWaves({{.scale = {7.3f, 5.1f}, .height = 3}, {.height = 1, .alternate = true}});
    waves.Object().SetPosition({100, 50, 200});
    waves.Object().SetLocalScale({4, 2, 8});
    Watch(waves);
    test.RunFrames(1);
    const auto at = [&](int x, int z) { return waves.Mesh->Vertices()[waves.index(x, z)].position.y; };
    // Places are in grid steps. At {2.5, 3.25} the two far corners count for nothing and the near
    // two share evenly; at {2.5, 3.5} all four are equally far, which leaves their mean. Places
    // off the grid are drawn to its edge, so {-9, 4.75} is read on the column x = 0.
    const std::pair<Vec2, float> cases[] = {
        {{2.25f, 3}, at(2, 3)},  {{2.5f, 3.25f}, (at(2, 3) + at(3, 3)) / 2},
        {{-9, 4.75f}, at(0, 5)}, {{2.5f, 3.5f}, (at(2, 3) + at(3, 3) + at(2, 4) + at(3, 4)) / 4},
        {{6, 7}, at(6, 7)},      {{15.3f, 12.7f}, at(10, 10)},
    };
    for (const auto& [grid, height] : cases) {
        // The water's position and scale are undone to find the grid place, and its vertical scale
        // of 2 applies to the answer. Its own height of 50 is not added.
        EXPECT_NEAR(waves.GetHeight({100 + 4 * grid.x, 0, 200 + 8 * grid.y}), 2 * height, 1e-4f) << grid.x;
    }
}

TEST_F(Boats, UnseenWaterKeepsItsMeshButAnswersAsIfItWereSeen) {
    const std::vector<Waves::Octave> octaves{
        {.height = -1, .alternate = true}, {{1, 2}, {5, 7}, 2, false}, {{3, 4}, {2, 3}, 0.5f, true}};
    const Waves& seen = AddWaves(octaves);
    const Waves& unseen = AddWaves(octaves);
    unseen.Object().SetPosition({0, 0, 1000});
    Watch(seen);
    for (int frame = 0; frame < 30; ++frame) {
        test.RunFrames(1);
        // Quarters and halves stay exact when 1000 is added, so both seas are asked about the same
        // local place and the answers can be compared without a tolerance.
        for (const Vec3& place : {Vec3{2.25f, 0, 3.5f}, Vec3{7, 0, 1.75f}, Vec3{0.5f, 0, 9.5f}}) {
            ASSERT_EQ(unseen.GetHeight(place + Vec3{0, 0, 1000}), seen.GetHeight(place)) << frame;
        }
    }
    EXPECT_NE(seen.Mesh->Vertices()[17].position.y, 0);
    EXPECT_TRUE(
        std::ranges::all_of(unseen.Mesh->Vertices(), [](const Vertex& vertex) { return vertex.position.y == 0; }));
}

TEST_F(Boats, AFloatSettlesOnTheWaterAndTiltsOnlyWithThreePoints) {
    for (const auto& [count, attach] : {std::pair{3, false}, std::pair{3, true}, std::pair{2, false}}) {
        Ref<WaterFloat> floating;
        test.LoadScene([&, count = count, attach = attach] {
            floating = AddHull({4, -3, 4}).Object().AddComponent<WaterFloat>();
            floating->AttachToSurface = attach;
            floating->AffectDirection = false;
            for (int i = 0; i < count; ++i) {
                // The points stand evenly on a circle of radius 2: three at 0, 120 and 240
                // degrees, two in front and behind.
                const Vec3 point = Yaw(360.0f * static_cast<float>(i) / static_cast<float>(count)) * kForward * 2.0f;
                floating->FloatPoints.emplace_back(floating->Object().AddChild("Point", point));
            }
            AddWaves({{.scale = {1.3f, 1.7f}, .height = 3}});
        });
        test.Run(15);
        EXPECT_NEAR(floating->Center().y, floating->WaterLine, 0.05f);
        EXPECT_EQ(Angle(floating->Object().Up(), kUp) > 2, count == 3);
        for (const Ref<SceneObject>& point : floating->FloatPoints) {
            // Two points give no plane to tilt to, so the body stays level and its points need not
            // lie on the water.
            if (count < 3) break;
            EXPECT_NEAR(point->Position().y, floating->Waves->GetHeight(point->Position()), 0.1f);
        }
    }
}

TEST_F(Boats, TheBestFitLeansAgainstTheSlopeAndIsLevelWithoutASurface) {
    // On y = 0.5 x - 0.25 z + 3.
    const std::vector<Vec3> slope{{0, 3, 0}, {2, 4, 0}, {0, 2, 4}, {2, 3, 4}, {1, 3.25f, 1}};
    // The slope's normal follows from its equation: minus 0.5 along x and plus 0.25 along z for 1
    // upwards. The other sets are points on one line, points in the upright plane x = 0, and too
    // few points; they fall back on kUp.
    const std::pair<std::vector<Vec3>, Vec3> cases[] = {
        {slope, glm::normalize(Vec3{-0.5f, 1, 0.25f})},
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, kUp},
        {{{0, 0, 0}, {0, 1, 1}, {0, 3, 2}}, kUp},
        {{{0, 0, 0}, {3, 2, 1}}, kUp},
    };
    for (const auto& [points, normal] : cases) {
        EXPECT_LT(Angle(WaterPhysics::BestFitNormal(points), normal), 0.1f) << points.size();
    }
}

TEST_F(Boats, AnOutboardDrivesToItsSpeedSteersFromTheSternAndRunsItsWakeByKey) {
    Ref<WaterBoat> boat;
    test.LoadScene([&] {
        boat = AddHull().Object().AddComponent<WaterBoat>();
        boat->Motor = boat->Object().AddChild("Motor", -kForward);
        boat->Motor->AddComponent<ParticleEffect>().looping = true;
    });
    const Ref<Rigidbody> body = boat->GetComponent<Rigidbody>();
    const Ref<ParticleEffect> wake = boat->Motor->GetComponent<ParticleEffect>();
    HoldStick(0, 0.1f);
    test.Run(1);
    EXPECT_NEAR(body->Velocity().z, 5, 0.11f);
    test.Run(2);
    EXPECT_NEAR(body->Velocity().z, 10, 0.01f);
    EXPECT_FALSE(wake->IsPlaying());

    // With the axis held at 0 the W key gives no thrust, but it does start the wake, which the
    // axis alone did not.
    HoldStick(0, 0);
    Input::SendKey(Key::W, true);
    // Both drifts start at a speed of 5, from 3 sideways and 4 ahead, and keep it. Drift to the
    // right stays as it is; drift to the left is turned into forward speed, so {-3, 0, 4} becomes
    // {0, 0, 5}.
    for (const auto& [drift, left] : {std::pair{3.0f, 3.0f}, std::pair{-3.0f, 0.0f}}) {
        body->SetVelocity({drift, 0, 4});
        test.Run(2);
        EXPECT_LT(Distance(body->Velocity(), {left, 0, std::sqrt(25 - left * left)}), 0.01f);
    }
    EXPECT_TRUE(wake->IsPlaying());

    HoldStick(1, 0);
    test.Run(0.1f);
    EXPECT_GT(body->AngularVelocity().y, 0.5f);
    // The motor swings 30 degrees against the turn, and a yaw of -30 reads as 330.
    EXPECT_NEAR(EulerAnglesOf(boat->Motor->LocalRotation()).y, 330, 0.01f);
}

TEST_F(Boats, ATransformBoatMovesByTheFrameAndSteersOnlyUnderWay) {
    Rigidbody& body = AddHull();
    auto& boat = body.Object().AddComponent<BoatControllerScript>();
    boat.movementThresold = 0.001f;
    boat.COM = {0, -0.3f, 0};
    HoldStick(1, 0);
    test.RunFrames(10);
    EXPECT_NEAR(YawOf(body.Object().Forward()), 0, 1e-3f);
    // Ten frames at half stick cover 10 * 0.5 = 5, so a full stick moves the boat by 1 a frame,
    // whatever time a frame takes. In reverse the steering is mirrored: ten frames to the right
    // turn it by -10 degrees.
    HoldStick(0, 0.5f);
    test.RunFrames(10);
    EXPECT_NEAR(body.Position().z, 5, 1e-3f);
    HoldStick(1, -1);
    test.RunFrames(10);
    EXPECT_NEAR(YawOf(body.Object().Forward()), -10, 0.01f);
    EXPECT_EQ(body.centreOfMass, boat.COM);
    EXPECT_EQ(body.Object().ChildCount(), 1);
}

TEST_F(Boats, AMovedBoatCoastsAtHalfItsAccelerationAndNeverReverses) {
    const Rigidbody& body = AddHull();
    body.Object().AddComponent<My>();
    // Each distance is the place reached since the start, not the length of its leg, because
    // nothing is reset between legs. An error in one leg therefore carries into those after it.
    const std::tuple<float, float, float> legs[] = {{-1, 1, 0}, {1, 2, 10}, {0, 6, 30}, {1, 6, 110}};
    for (const auto& [stick, seconds, distance] : legs) {
        HoldStick(0, stick);
        test.Run(seconds);
        EXPECT_NEAR(body.Position().z, distance, 0.25f);
    }
}

TEST_F(Boats, AShipsThrottleHasNoBoundsButItsRudderAndSpeedHave) {
    Rigidbody& body = AddHull();
    auto& ship = body.Object().AddComponent<ShipController>();
    ship.oRudder = body.Object();
    HoldStick(1, 1);
    test.Run(120);
    // The throttle gains 6 a second for 120 seconds, while the rudder stops at 40 degrees.
    EXPECT_NEAR(ship.throttle, 720, 0.1f);
    EXPECT_EQ(ship.rudder, 40);
    EXPECT_NEAR(Length(body.Velocity()), Rigidbody::kMaxSpeed, 0.01f);
    // The heading is measured from kUp around kForward, not from forward around up, and matches
    // the rudder's 40 degrees.
    EXPECT_NEAR(SignedAngle(kUp, body.Velocity(), kForward), 40, 1);
    EXPECT_EQ(test.trace.Count("error *"), 0);
}

TEST_F(Boats, FlotsamRestsWhereBuoyancyMeetsItsWeightAndAFollowerKeepsItsOffset) {
    Rigidbody& body = AddBody("Barrel", SphereShape{}, {{5, 4, 0}});
    body.mass = 30;
    body.Object().AddComponent<ObjectFloatScript>().waterLevel = 1;
    auto& follower = SceneObject::Create("Gull").AddComponent<FollowTarget>();
    follower.target = body.Object();
    follower.offset = {0, 3, 0};
    test.Run(20);
    // About 0.18, so the barrel rests some 0.82 below the water level of 1. Its mass has no part
    // in this.
    const float rest = 1 - 2 * 4 / 9.81f;
    EXPECT_NEAR(body.Position().y, rest, 0.01f);
    // The follower loses its target before the last second, and must stay at the offset from where
    // the barrel was without logging an error.
    body.Object().Destroy();
    test.Run(1);
    EXPECT_LT(Distance(follower.Object().Position(), {5, rest + 3, 0}), 0.02f);
    EXPECT_EQ(test.trace.Count("error *"), 0);
}

}  // namespace
}  // namespace halvex
