/*
 * Traffic is tested by letting it run and watching the cars from outside. Most tests open a small
 * town without buildings or people, send one car up a known lane and put obstacles in its way;
 * others watch many cars, the signal lamps or the full game. Distances are in metres, and `Open`
 * replaces the scene, so cars and obstacles from before it must not be used afterwards.
 */
#include "content/traffic/traffic.h"

#include <array>
#include <map>
#include <optional>
#include <ostream>

#include <fmt/core.h>

#include "content/layers.h"
#include "content/models/vehicles/vehicle_fittings.h"
#include "content/palette.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "gameplay/vehicles/wreck.h"
#include "kits/character/third_person_controller.h"
#include "support/test_game.h"
#include "traffic/junction.h"
#include "traffic/traffic_component.h"
#include "traffic/traffic_driver.h"

namespace halvex {
namespace {

/// Four empty blocks under a camera that sees them all, so that no car is taken away early.
class SmallTown : public testing::Test {
protected:
    static constexpr StreetPlan kPlan{2, 2};

    // The car count is set while the scene is being built, before its first frame. The two frames
    // at the end let the traffic come to life, so that `SendNorth` finds a car.
    void Open(int cars) {
        layers::Install();
        game.LoadScene([&] {
            traffic = AddTraffic(kPlan, {});
            traffic->carCount = cars;
            SceneObject& camera = SceneObject::Create("Camera");
            // Looks straight down from 200 metres.
            camera.SetPose({{0, 200, 0}, Euler(90, 0, 0)});
            camera.AddComponent<Camera>();
        });
        game.RunFrames(2);
    }

    /// The only car, at the start of the lane that runs north into the middle junction.
    TrafficDriver& SendNorth() {
        // Needs `Open` with at least one car. The lane is recognised by its starting point and not
        // by an index, so this point has to follow the street plan if that changes. Calling it
        // again puts the same car back at the start.
        TrafficDriver& car = *traffic->Cars().front();
        for (int i = 0; i < static_cast<int>(traffic->lanes.size()); ++i) {
            if (Distance(traffic->lanes[i].PointAt(0), {2.3f, 0, -66}) < 0.1f) car.Place(i, 0);
        }
        return car;
    }

    // `position` is the foot of the box. The collider floats 0.1 above it and gravity is off, so
    // the obstacle stays put unless something pushes it, which lets tests check that it was never
    // touched.
    static SceneObject& Put(int layer, const Vec3& position, const Vec3& size) {
        return Instantiate({"Obstacle",
                            [&](SceneObject& object) {
                                object.layer = layer;
                                object.AddComponent<Collider>(BoxShape{size}, kUp * (size.y / 2 + 0.1f));
                                Rigidbody& body = object.AddComponent<Rigidbody>();
                                body.mass = 1500;
                                body.useGravity = false;
                            }},
                           {position});
    }

    TestEngine game;
    Ref<TrafficComponent> traffic;
};

TEST_F(SmallTown, CarsKeepToTheRoadNeverTouchAndNeverRunARedLight) {
    Open(20);
    // Two by two blocks have three by three junctions, and index 4 is the one at the origin.
    const Ref<Junction> middle = Scenes::FindAll<Junction>()[4];
    std::map<const TrafficDriver*, bool> wasInside;
    std::array<double, 2> lastOpen{};
    int passed = 0;
    // Three minutes of game time, looked at ten times a second.
    for (int frame = 0; frame < 180 * 10; ++frame) {
        game.RunFrames(6);
        // Remembers for both streets when they were last green or amber. During all-red neither
        // entry moves on.
        if (middle->Shown().stage != Signals::Stage::AllRed) lastOpen[middle->Shown().street] = Time::Now();
        for (const Ref<TrafficDriver>& car : traffic->Cars()) {
            if (!car->IsRunning()) continue;
            const SceneObject& object = car->Object();
            const Vec3 at = glm::abs(object.Position());
            // Gives the distance to the nearest street's centre line: one pitch plus 2.3 comes out
            // as 2.3. The smaller of the two axes is taken because a car needs to be on just one
            // of the crossing streets.
            const auto offCentre = [](float along) { return std::abs(std::remainder(along, StreetPlan::kPitch)); };
            ASSERT_LT(std::min(offCentre(at.x), offCentre(at.z)), StreetPlan::kRoadHalfWidth - 1);
            // A box about the size of the car's body, 1.8 wide and 0.6 high, that leaves out the
            // car itself. Any overlap is with another vehicle.
            ASSERT_FALSE(Physics::CheckBox({object.Position() + kUp * 0.7f, object.Rotation()},
                                           {0.9f, 0.3f, car->length / 2},
                                           {.layers = {layers::kVehicle}, .ignore = &object}));

            // True once the car's nose is more than a metre past the stop line of the middle
            // junction. For a car driving in, the nose is half a length nearer the centre than its
            // position.
            const bool inside = std::max(at.x, at.z) + 1 < StreetPlan::kStopLine + car->length / 2;
            // `exchange` returns the earlier state, so a car counts once on its way in and again
            // only after it has left. A car not seen before starts as outside.
            if (inside && !std::exchange(wasInside[car.Get()], true)) {
                ++passed;
                // A car further out along x came by street 1, otherwise by street 0. It may enter
                // up to a second after its street was last open, which covers one that was already
                // crossing the line.
                ASSERT_LT(Time::Now() - lastOpen[at.x > at.z], 1);
            }
            wasInside[car.Get()] = inside;
        }
    }
    // Without this, traffic that never moved would pass the checks above.
    EXPECT_GT(passed, 25);
}

// What a car looks out for is a little wider than itself, so a walker on either edge of its lane is passed.
TEST_F(SmallTown, ACarPassesWhatIsJustOutsideItsLaneAndStopsForWhatIsInIt) {
    // The walker is 0.6 wide. At 1.5 its near edge is 1.2 from the lane's middle and must be
    // ignored; at 0.9 the edge is at 0.6 and must stop the car.
    constexpr struct {
        float offset;  ///< Metres to the right of the lane's middle.
        bool inTheWay;
    } kCases[] = {{1.5f, false}, {-1.5f, false}, {0.9f, true}, {-0.9f, true}};
    for (const auto& [offset, inTheWay] : kCases) {
        SCOPED_TRACE(offset);
        Open(1);
        const Vec3 spot{StreetPlan::kLaneOffset + offset, 0, -42};
        const SceneObject& walker = Put(layers::kPedestrian, spot, {0.6f, 1.8f, 0.6f});
        const TrafficDriver& car = SendNorth();
        game.Run(5);
        if (inTheWay) {
            EXPECT_EQ(car.Speed(), 0);
            // Standing is not enough: the car's middle has to be over 3 metres short of the
            // walker, so that its nose has not reached him.
            EXPECT_LT(car.Object().Position().z, spot.z - 3);
        } else {
            EXPECT_GT(car.Object().Position().z, spot.z + 6);
        }
        // In both outcomes the walker must not have been nudged.
        EXPECT_LT(Distance(walker.Position(), spot), 0.01f);
    }
}

TEST_F(SmallTown, ACarStopsForThePlayerAndPullsRoundInTheEnd) {
    Open(1);
    const SceneObject& player = Put(layers::kPlayer, {2.3f, 0, -42}, {0.6f, 1.8f, 0.6f});
    const TrafficDriver& car = SendNorth();
    game.Run(7);
    EXPECT_EQ(car.Speed(), 0);
    EXPECT_LT(car.Object().Position().z, -45);
    // After the wait the car has to get past by itself, within the default 30 seconds and without
    // moving the player.
    EXPECT_TRUE(game.RunUntil([&] { return car.Object().Position().z > -25; }));
    EXPECT_LT(Distance(player.Position(), {2.3f, 0, -42}), 0.01f);
}

TEST_F(SmallTown, ARammedCarIsShovedAsideAndFindsItsLaneAgain) {
    Open(1);
    const TrafficDriver& car = SendNorth();
    // Starts to the left of the car and crosses its lane at 15 metres a second, so it strikes the
    // side well within the 0.6 seconds.
    SceneObject& rammer = Put(layers::kVehicle, {-1.5f, 0, -65.5f}, {2, 1.2f, 2});
    rammer.GetComponent<Rigidbody>()->SetVelocity({15, 0, 0});
    game.Run(0.6f);
    EXPECT_GT(car.Object().Position().x, 4);
    // Out of the way, so that nothing but the car's own steering decides whether it gets back to x
    // = 2.3.
    rammer.Destroy();
    game.Run(8);
    EXPECT_NEAR(car.Object().Position().x, 2.3f, 0.1f);
}

TEST_F(SmallTown, AWreckIsJustHeavyEnoughToShoveACar) {
    // Pins the exact limit. A wreck at its normal mass shoves the car, and one lighter by the
    // smallest step a float can take does not. Changing either the wreck's mass or the traffic's
    // limit breaks this.
    for (const bool lighter : {false, true}) {
        Open(1);
        const TrafficDriver& car = SendNorth();
        const Bounds box{{-1, 0.1f, -1}, {1, 1.3f, 1}};
        SceneObject& wreck = Instantiate(vehicle_fittings::WreckTemplate(palette::kRed, std::make_shared<Mesh>(), box),
                                         {{-1.5f, 0, -65.5f}});
        // With no toss, and with the velocities set after one frame of life, both rounds strike
        // alike and differ in mass alone.
        wreck.GetComponent<Wreck>()->tossSpeed = 0;
        Rigidbody& body = *wreck.GetComponent<Rigidbody>();
        if (lighter) body.mass = std::nextafter(body.mass, 0.0f);
        game.RunFrames(1);
        body.SetVelocity({15, 0, 0});
        body.SetAngularVelocity(kZero);
        game.Run(0.6f);
        // The lane is at x = 2.3, so 2.4 separates a shoved car from one that merely drives on.
        EXPECT_EQ(car.Object().Position().x > 2.4f, !lighter) << body.mass << " kg";
    }
}

TEST_F(SmallTown, CarsGoStraightOnMoreOftenThanTheyTurnEitherWay) {
    constexpr int kChoices = 200;
    Open(1);
    int straight = 0;
    int right = 0;
    int left = 0;
    // Each round sends the car back to the start of the lane and waits until it is 2 metres beyond
    // the stop line on one of the three ways out.
    for (int i = 0; i < kChoices; ++i) {
        const TrafficDriver& car = SendNorth();
        constexpr float kOut = StreetPlan::kStopLine + 2;
        ASSERT_TRUE(game.RunUntil([&] {
            const Vec3 at = car.Object().Position();
            return at.z > kOut || std::abs(at.x) > kOut;
        }));
        const Vec3 at = car.Object().Position();
        // The car comes from the south, so far out along z means straight on; otherwise the sign
        // of x tells right from left.
        ++(at.z > kOut ? straight : at.x > 0 ? right : left);
    }
    // About twice as often as either turn. So many choices stay well above the bound, which an even pick among the
    // three ways would almost never reach.
    EXPECT_GT(static_cast<float>(straight), 1.25f * static_cast<float>(std::max(right, left)))
        << straight << " straight on, " << right << " right and " << left << " left";
    // Odds of two to one to one would give about 100, 50 and 50. More than 25 of the rarer turn
    // shows that both ways are really taken.
    EXPECT_GT(std::min(right, left), kChoices / 8);
}

enum class Lamp { Red, Amber, Green };

// GoogleTest finds this by its name and argument type, so failures print a colour instead of raw
// bytes. The names must stay in the order of the enum.
void PrintTo(Lamp lamp, std::ostream* out) {
    constexpr std::array kNames{"red", "amber", "green"};
    *out << kNames[static_cast<int>(lamp)];
}

// Green wins when it exceeds red. Otherwise the share of green decides: red 1 with green 0.5 is
// amber, with green 0.3 it is red.
Lamp ColourOf(const Vertex& vertex) {
    const float red = vertex.color[0];
    const float green = vertex.color[1];
    return green > red ? Lamp::Green : green > 0.45f * red ? Lamp::Amber : Lamp::Red;
}

// Every arm's lit lamps glow in the colour of its signal: the cars' at the top, middle or bottom of their heads, and
// the walkers' beside the zebra.
TEST_F(SmallTown, EachLightShowsTheLitLampOfItsSignal) {
    constexpr float kAboveWalkers = 2.7f;  ///< Metres: the walkers' lamps are below, the cars' above.
    Open(0);
    const Junction& middle = *Scenes::FindAll<Junction>()[4];
    const MeshRenderer& lamps = *middle.Object().Find("Lamps")->GetComponent<MeshRenderer>();
    std::map<std::pair<int, Lamp>, float> heights;  // Of the cars' lit lamps.
    std::optional<Signals> checked;

    // Checks all four arms against one state of the signals. It reads the mesh afresh at each
    // call, since what is lit changes with the stage.
    const auto check = [&](const Signals& shown) {
        for (int arm = 0; arm < 4; ++arm) {
            SCOPED_TRACE(fmt::format("arm {}, street {}, stage {}", arm, shown.street, static_cast<int>(shown.stage)));
            const Lamp car = shown.IsGreen(arm) ? Lamp::Green : shown.IsAmber(arm) ? Lamp::Amber : Lamp::Red;
            const Lamp walker = shown.IsWalk(arm) ? Lamp::Green : Lamp::Red;
            int cars = 0;
            int walkers = 0;
            float height = 0;
            for (const Vertex& vertex : lamps.parts[0].mesh->Vertices()) {
                // Each arm's lights stand across its street by the stop line.
                const Vec3 at = Inverse(Yaw(90.0f * static_cast<float>(arm))) * vertex.position;
                // The position has been turned back by the arm's angle, so one test on z and x
                // serves all four arms.
                const bool atThisArm =
                    std::abs(at.z - StreetPlan::kStopLine) < 2 && std::abs(at.x) < StreetPlan::kFurnitureLine + 1;
                if (vertex.glow == 0 || !atThisArm) continue;
                const bool forCars = at.y > kAboveWalkers;
                // Holds for all the lit vertices, so a second lamp lit in another colour fails as
                // well.
                ASSERT_EQ(ColourOf(vertex), forCars ? car : walker) << (forCars ? "cars" : "walkers");
                ++(forCars ? cars : walkers);
                if (forCars) height += at.y;
            }
            // If no lamp were lit, the loop would have compared nothing.
            ASSERT_GT(cars, 0);
            ASSERT_GT(walkers, 0);
            heights[{arm, car}] = height / static_cast<float>(cars);
        }
    };

    // The four durations make up one street's turn, and there are two streets. The loop runs one
    // second longer than the full cycle, so that all stages are seen.
    const float cycle = 2 * (middle.durations[0] + middle.durations[1] + middle.durations[2] + middle.durations[3]);
    for (int frame = 0; frame < static_cast<int>(cycle * 60) + 60; ++frame) {
        const Signals shown = middle.Shown();
        if (!checked || checked->street != shown.street || checked->stage != shown.stage) {
            check(shown);
            // A failed assertion leaves just the lambda, so the test has to stop here by itself.
            if (HasFatalFailure()) return;
            checked = shown;
        }
        game.RunFrames(1);
    }
    for (int arm = 0; arm < 4; ++arm) {
        const auto height = [&](Lamp lit) { return heights[{arm, lit}]; };
        // Mean heights gathered over the cycle must put red above amber and amber above green, as
        // on a real signal head.
        EXPECT_GT(height(Lamp::Red), height(Lamp::Amber)) << "arm " << arm;
        EXPECT_GT(height(Lamp::Amber), height(Lamp::Green)) << "arm " << arm;
    }
}

TEST_F(SmallTown, ADestroyedCarIsReplacedOutOfSight) {
    Open(1);
    traffic->Cars().front()->Object().Destroy();
    game.Run(5);
    // The camera sees the whole town, so no new car may appear in view for these five seconds.
    EXPECT_FALSE(Scenes::Find("TrafficCar"));
    // Unturned, the camera looks level from 200 metres up and the streets leave its view, which
    // allows a replacement.
    Camera::Main()->Object().SetRotation(kUnturned);
    EXPECT_TRUE(game.RunUntil([] { return static_cast<bool>(Scenes::Find("TrafficCar")); }));
}

TEST(Traffic, ACarAtFullSpeedWaitsAWhileForThePlayerAtItsDoor) {
    TestGame game;
    game.StartMode();
    Ref<TrafficDriver> fast;
    ASSERT_TRUE(game.RunUntil([&] {
        for (const Ref<TrafficDriver>& car : Scenes::FindFirst<TrafficComponent>()->Cars()) {
            // Picks a car close to its top speed, the hardest one to stop for a player who appears
            // at its door.
            if (car->IsRunning() && car->Speed() > 11) fast = car;
        }
        return static_cast<bool>(fast);
    }));
    const auto door = fast->Object().GetComponentInChildren<TrafficVehicleTrigger>();
    Scenes::Find("Player")->GetComponent<ThirdPersonController>()->Teleport(door->doorPoint->WorldPose());
    game.Run(3);
    // The offer must still stand after three seconds and be withdrawn later, so that a player who
    // does not get in cannot hold the car for good.
    EXPECT_TRUE(door->IsOnOffer());
    EXPECT_TRUE(game.RunUntil([&] { return !door->IsOnOffer(); }));
}

TEST(LongTraffic, StillFlowsAmongThePedestriansAfterHalfAnHour) {
    TestGame game;
    game.StartMode();
    const Ref<TrafficComponent> traffic = Scenes::FindFirst<TrafficComponent>();
    float longestStand = 0;
    for (int minute = 0; minute < 30; ++minute) {
        float metres = 0;
        for (int second = 0; second < 60; ++second) {
            game.Run(1);
            for (const Ref<TrafficDriver>& car : traffic->Cars()) {
                // The list can hold a car that has since been destroyed, so the reference is
                // tested before use.
                if (!car || !car->IsRunning()) continue;
                metres += car->Speed();
                longestStand = std::max(longestStand, car->SecondsStanding());
            }
        }
        // One speed sample a second, so dividing by 60 and by the car count gives the mean speed.
        // Missing cars count as standing: with 20 cars wanted, the samples must add up to more
        // than 2400.
        ASSERT_GT(metres / 60 / static_cast<float>(traffic->carCount), 2) << "mean speed in minute " << minute;
    }
    // No car may ever stand as long as `patience`, so a jam that clears late fails too.
    EXPECT_LT(longestStand, traffic->patience);
    EXPECT_EQ(game.trace.Count("error *"), 0);
}

}  // namespace
}  // namespace halvex
