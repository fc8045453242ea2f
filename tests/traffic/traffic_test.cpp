#include "content/traffic/traffic.h"

#include <map>

#include "content/layers.h"
#include "content/models/vehicles/vehicle_fittings.h"
#include "content/palette.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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

    void Open(int cars) {
        layers::Install();
        game.LoadScene([&] {
            traffic = AddTraffic(kPlan, {});
            traffic->carCount = cars;
            SceneObject& camera = SceneObject::Create("Camera");
            camera.SetPose({{0, 200, 0}, Euler(90, 0, 0)});
            camera.AddComponent<Camera>();
        });
        game.RunFrames(2);
    }

    /// The only car, at the start of the lane that runs north into the middle junction.
    TrafficDriver& SendNorth() {
        TrafficDriver& car = *traffic->Cars().front();
        for (int i = 0; i < static_cast<int>(traffic->lanes.size()); ++i) {
            if (Distance(traffic->lanes[i].PointAt(0), {2.3f, 0, -66}) < 0.1f) car.Place(i, 0);
        }
        return car;
    }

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
    const Ref<Junction> middle = Scenes::FindAll<Junction>()[4];
    std::map<const TrafficDriver*, bool> wasInside;
    std::array<double, 2> lastOpen{};
    int passed = 0;
    for (int frame = 0; frame < 180 * 10; ++frame) {
        game.RunFrames(6);
        if (middle->Shown().stage != Signals::Stage::AllRed) lastOpen[middle->Shown().street] = Time::Now();
        for (const Ref<TrafficDriver>& car : traffic->Cars()) {
            if (!car->IsRunning()) continue;
            const SceneObject& object = car->Object();
            const Vec3 at = glm::abs(object.Position());
            const auto offCentre = [](float along) { return std::abs(std::remainder(along, StreetPlan::kPitch)); };
            ASSERT_LT(std::min(offCentre(at.x), offCentre(at.z)), StreetPlan::kRoadHalfWidth - 1);
            ASSERT_FALSE(Physics::CheckBox({object.Position() + kUp * 0.7f, object.Rotation()},
                                           {0.9f, 0.3f, car->length / 2},
                                           {.layers = {layers::kVehicle}, .ignore = &object}));

            const bool inside = std::max(at.x, at.z) + 1 < StreetPlan::kStopLine + car->length / 2;
            if (inside && !std::exchange(wasInside[car.Get()], true)) {
                ++passed;
                ASSERT_LT(Time::Now() - lastOpen[at.x > at.z], 1);
            }
            wasInside[car.Get()] = inside;
        }
    }
    EXPECT_GT(passed, 25);
}

TEST_F(SmallTown, ACarStopsForThePlayerAndPullsRoundInTheEnd) {
    Open(1);
    const SceneObject& player = Put(layers::kPlayer, {2.3f, 0, -42}, {0.6f, 1.8f, 0.6f});
    const TrafficDriver& car = SendNorth();
    game.Run(7);
    EXPECT_EQ(car.Speed(), 0);
    EXPECT_LT(car.Object().Position().z, -45);
    EXPECT_TRUE(game.RunUntil([&] { return car.Object().Position().z > -25; }));
    EXPECT_LT(Distance(player.Position(), {2.3f, 0, -42}), 0.01f);
}

TEST_F(SmallTown, ARammedCarIsShovedAsideAndFindsItsLaneAgain) {
    Open(1);
    const TrafficDriver& car = SendNorth();
    SceneObject& rammer = Put(layers::kVehicle, {-1.5f, 0, -65.5f}, {2, 1.2f, 2});
    rammer.GetComponent<Rigidbody>()->SetVelocity({15, 0, 0});
    game.Run(0.6f);
    EXPECT_GT(car.Object().Position().x, 4);
    rammer.Destroy();
    game.Run(8);
    EXPECT_NEAR(car.Object().Position().x, 2.3f, 0.1f);
}

TEST_F(SmallTown, AWreckIsJustHeavyEnoughToShoveACar) {
    for (const bool lighter : {false, true}) {
        Open(1);
        const TrafficDriver& car = SendNorth();
        const Bounds box{{-1, 0.1f, -1}, {1, 1.3f, 1}};
        SceneObject& wreck = Instantiate(vehicle_fittings::WreckTemplate(palette::kRed, std::make_shared<Mesh>(), box),
                                         {{-1.5f, 0, -65.5f}});
        wreck.GetComponent<Wreck>()->tossSpeed = 0;
        Rigidbody& body = *wreck.GetComponent<Rigidbody>();
        if (lighter) body.mass = std::nextafter(body.mass, 0.0f);
        game.RunFrames(1);
        body.SetVelocity({15, 0, 0});
        body.SetAngularVelocity(kZero);
        game.Run(0.6f);
        EXPECT_EQ(car.Object().Position().x > 2.4f, !lighter) << body.mass << " kg";
    }
}

TEST_F(SmallTown, ADestroyedCarIsReplacedOutOfSight) {
    Open(1);
    traffic->Cars().front()->Object().Destroy();
    game.Run(5);
    EXPECT_FALSE(Scenes::Find("TrafficCar"));
    Camera::Main()->Object().SetRotation(kUnturned);
    EXPECT_TRUE(game.RunUntil([] { return static_cast<bool>(Scenes::Find("TrafficCar")); }));
}

TEST(Traffic, ACarAtFullSpeedWaitsAWhileForThePlayerAtItsDoor) {
    TestGame game;
    game.StartMode();
    Ref<TrafficDriver> fast;
    ASSERT_TRUE(game.RunUntil([&] {
        for (const Ref<TrafficDriver>& car : Scenes::FindFirst<TrafficComponent>()->Cars()) {
            if (car->IsRunning() && car->Speed() > 11) fast = car;
        }
        return static_cast<bool>(fast);
    }));
    const auto door = fast->Object().GetComponentInChildren<TrafficVehicleTrigger>();
    Scenes::Find("Player")->GetComponent<ThirdPersonController>()->Teleport(door->doorPoint->WorldPose());
    game.Run(3);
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
                if (!car || !car->IsRunning()) continue;
                metres += car->Speed();
                longestStand = std::max(longestStand, car->SecondsStanding());
            }
        }
        ASSERT_GT(metres / 60 / static_cast<float>(traffic->carCount), 2) << "mean speed in minute " << minute;
    }
    EXPECT_LT(longestStand, traffic->patience);
    EXPECT_EQ(game.trace.Count("error *"), 0);
}

}  // namespace
}  // namespace halvex
