/*
 * Flies a helicopter by keys, stick and buttons and checks its height, speed and attitude as the
 * physics carry it. The fixture puts a controlled helicopter on flat ground, and each test then
 * holds some input, lets time pass and looks at the body. Input that is sent directly, and not
 * through the fixture's Hold, stays down until the test releases it.
 */
#include "engine/input/input.h"
#include "kits/helicopter/helicopter_controller.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

class Flight : public testing::Test {
protected:
    Flight() {
        AddFlatGround();
        body.mass = 1200;
        // The box is 2.4 high, so a centre at 1.2 puts its underside at the origin, level with the
        // ground.
        body.GetComponent<Collider>()->centre = {0, 1.2f, -0.5f};
        helicopter.canControl = true;
    }

    void Hold(Key key, float seconds) {
        Input::SendKey(key, true);
        test.Run(seconds);
        Input::SendKey(key, false);
    }
    /// Runs until it has landed, and gives the speed at which it came down.
    float Touchdown() {
        EXPECT_TRUE(test.RunUntil([&] { return helicopter.IsLanded(); }));
        return -body.Velocity().y;
    }

    // Has to stay the first member: they are built in this order, and the body needs the engine,
    // as the controller needs the body. The constructor's own lines run after all three.
    TestEngine test;
    Rigidbody& body = AddBody("Helicopter", BoxShape{{2, 2.4f, 6}}, {});
    HelicopterController& helicopter = body.Object().AddComponent<HelicopterController>();
};

TEST_F(Flight, ItLiftsOffFliesAtItsHeightHoversAndLandsSoftly) {
    test.Run(2);
    EXPECT_TRUE(helicopter.IsLanded());
    Hold(Key::Space, 2);
    test.Run(2);
    const float height = body.Position().y;
    EXPECT_GT(height, 10);

    Hold(Key::W, 4);
    EXPECT_GT(body.Velocity().z, 25);
    EXPECT_LT(body.Object().Forward().y, -0.1f);
    Hold(Key::D, 1);
    // With no key held it must brake, level out and hold its height, and the turn before it may
    // not have cost more than 0.3 of that height.
    test.Run(6);
    EXPECT_GT(body.Object().Forward().x, 0.5f);
    EXPECT_LT(Length(body.Velocity()), 0.3f);
    EXPECT_NEAR(body.Position().y, height, 0.3f);

    Input::HoldButton(vehicle_controls::kDescend, true);
    EXPECT_LT(Touchdown(), 2.5f);
}

TEST_F(Flight, OneFingerOnTheStickClimbsAsItFliesOnAndSinksAsItBacksOff) {
    Input::HoldAxis(vehicle_controls::kDriveAxis, 1);
    test.Run(3);
    EXPECT_GT(body.Position().y, 15);
    EXPECT_GT(body.Velocity().z, 15);

    // A climb button, held by another finger, has the last word.
    Input::HoldButton(vehicle_controls::kDescend, true);
    test.Run(1);
    EXPECT_LT(body.Velocity().y, -4);
    Input::HoldButton(vehicle_controls::kDescend, false);

    Input::HoldAxis(vehicle_controls::kDriveAxis, -1);
    EXPECT_LT(Touchdown(), 2.5f);
}

TEST_F(Flight, ItStopsAtItsCeilingAndGlidesDownWithoutAPilot) {
    Hold(Key::Space, 25);
    EXPECT_NEAR(body.Position().y, helicopter.ceiling, 1);
    helicopter.canControl = false;
    helicopter.engineForce = 0;
    // Without a pilot a held climb key must do nothing, or it would not come down at all.
    Input::SendKey(Key::Space, true);
    EXPECT_LT(Touchdown(), 3);
    EXPECT_TRUE(test.RunUntil([&] { return body.IsSleeping(); }, 5));
    EXPECT_GT(body.Object().Up().y, 0.99f);
}

TEST_F(Flight, AtTheEdgeOfItsAirspaceItTurnsToFlyAlongAndFliesOnWhenTurnedBackIn) {
    helicopter.airspace = {{-1000, -100, -1000}, {1000, 1000, 120}};
    // The airspace ends at z 120 and the wall's near face is at 132 - 10 = 122, so a helicopter
    // held back by the wall instead of the edge would break the limit of 121.
    AddSolid("Beyond", BoxShape{{2000, 300, 20}}, {{0, 0, 132}});
    Hold(Key::Space, 2);
    Input::SendKey(Key::W, true);
    float farthest = 0;
    for (int second = 0; second < 14; ++second) {
        test.Run(1);
        farthest = std::max(farthest, body.Position().z);
    }
    EXPECT_TRUE(helicopter.IsNearEdge());
    EXPECT_LT(farthest, 121);
    EXPECT_GT(Length(Flat(body.Velocity())), 15) << "it slides along the side";
    EXPECT_GT(std::abs(body.Position().x), 100);

    // W is still down, so the turn by itself must be enough to fly back in.
    Hold(Key::D, 1.2f);
    const float from = body.Position().z;
    test.Run(3);
    EXPECT_LT(body.Position().z, from - 30) << "back in";
    EXPECT_GT(Length(Flat(body.Velocity())), 15);
    EXPECT_FALSE(helicopter.IsNearEdge());
    Input::SendKey(Key::W, false);
}

}  // namespace
}  // namespace halvex
