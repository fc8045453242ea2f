/*
 * Drives the car, the motorbike and the tank through the physics and checks how they move, not
 * which forces bring it about. The Driving tests run once for each Machine, so their limits are
 * fractions of the vehicle's own top speed or loose enough for all three; the others single out
 * one machine or a chase camera. Input is global and stays as Hold left it until the next call, so
 * each step of a test starts with the controls of the one before. RunUntil tells whether its
 * condition came true in time.
 */
#include <optional>

#include "content/models/vehicles/vehicle_fittings.h"
#include "content/sounds/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "kits/car/car_scene_manager.h"
#include "kits/combat/camera_lens.h"
#include "proving_ground.h"

namespace halvex {
namespace {

class Driving : public testing::TestWithParam<Machine> {
protected:
    WheeledVehicle& Driven(const Pose& pose = {}) {
        WheeledVehicle& vehicle = ProvingGround::Add(GetParam(), pose);
        ProvingGround::SetControl(vehicle, true);
        return vehicle;
    }
    // An upright y of 0.98 allows a tilt of about 11 degrees, so a vehicle that leans on something
    // or lies on its side does not pass just because a wheel touches.
    static bool IsOnItsWheels(const WheeledVehicle& vehicle) {
        return vehicle.IsGrounded() && vehicle.Object().Up().y > 0.98f;
    }

    ProvingGround ground;
};

TEST_P(Driving, ItPullsAwayBrakesLevelAndThenReverses) {
    const WheeledVehicle& vehicle = Driven();
    ground.Hold(1);
    ASSERT_TRUE(ground.RunUntil([&] { return vehicle.Speed() > 0.7f * vehicle.handling.topSpeed; }, 5));
    EXPECT_EQ(vehicle.BrakeInput(), 0);
    ground.Run(12);
    EXPECT_NEAR(vehicle.Speed(), vehicle.handling.topSpeed, 1);
    EXPECT_NEAR(vehicle.Object().Position().x, 0, 0.5f);

    // Pulling back brakes first and reverses afterwards: the brake is full while the vehicle still
    // rolls forward, and off again once the speed is below -2. Tipping ends the wait early too, so
    // the check of the wheels has to follow it.
    ground.Hold(-1);
    ground.Run(0.1f);
    EXPECT_EQ(vehicle.BrakeInput(), 1);
    EXPECT_TRUE(ground.RunUntil([&] { return vehicle.Speed() < -2 || !IsOnItsWheels(vehicle); }, 4));
    EXPECT_TRUE(IsOnItsWheels(vehicle));
    EXPECT_EQ(vehicle.BrakeInput(), 0);
}

TEST_P(Driving, NoSwerveOrHandbrakeTurnAtFullSpeedTipsOrSpinsIt) {
    const WheeledVehicle& vehicle = Driven();
    ground.Hold(1);
    ground.Run(6);
    for (const bool handbrake : {false, true}) {
        // The four swerves follow one another without a reset, so each starts from the heading and
        // speed that the last one left.
        for (const float steer : {1.0f, -1.0f}) {
            const float before = YawOf(vehicle.Object().Forward());
            ground.Hold(1, steer, handbrake);
            EXPECT_FALSE(ground.RunUntil([&] { return !IsOnItsWheels(vehicle) || vehicle.Speed() < 5; }, 1.2f));
            // A turn to the left changes the yaw by a negative angle; times a steer of -1 it
            // becomes positive, so one limit serves both sides. Without this check a vehicle that
            // ignored the steering would pass.
            EXPECT_GT(DeltaAngle(before, YawOf(vehicle.Object().Forward())) * steer, 10);
        }
    }
}

TEST_P(Driving, ItLandsAJumpEvenFromTheRampsEdge) {
    // An offset of 4 puts the side of the ramp at 4 - 4.1 = -0.1, so a car climbs it with its
    // right wheels while the left ones miss it.
    for (const float offset : {0.0f, 4.0f}) {
        // Each round needs a new scene, or the last vehicle and ramp would stand in the way. The
        // vehicle has to be added again after it.
        ground.LoadScene([] { AddFlatGround(); });
        const WheeledVehicle& vehicle = Driven();
        AddSolid("Ramp", Wedge(8.2f, 3, 12), {{offset, 0, 100}});
        ground.Hold(1);
        ASSERT_TRUE(ground.RunUntil([&] { return vehicle.Object().Position().z > 116; }));
        EXPECT_FALSE(vehicle.IsGrounded());
        ASSERT_TRUE(ground.RunUntil([&] { return vehicle.IsGrounded(); }, 4));
        ground.Run(1);
        EXPECT_TRUE(IsOnItsWheels(vehicle));
        EXPECT_GT(vehicle.Speed(), 0.65f * vehicle.handling.topSpeed);
    }
}

TEST_P(Driving, ACrashAtFullSpeedLeavesItOnItsWheels) {
    // The wall's box is centred on the ground, so twice the height leaves the height itself above
    // it. Two tall walls are met square and at 50 degrees, and a step of 0.6 could trip a vehicle
    // instead of stopping it.
    for (const auto& [height, yaw] : {std::pair{9.0f, 0.0f}, std::pair{9.0f, 50.0f}, std::pair{0.6f, 20.0f}}) {
        ground.LoadScene([] { AddFlatGround(); });
        const WheeledVehicle& vehicle = Driven();
        AddSolid("Wall", BoxShape{{300, 2 * height, 2}}, {{0, 0, 100}, Yaw(yaw)});
        ground.Hold(1);
        EXPECT_FALSE(ground.RunUntil([&] { return vehicle.Object().Up().y < 0.7f; }, 10)) << height << " " << yaw;
    }
}

TEST_P(Driving, SteeringWorksItOffAWall) {
    const WheeledVehicle& vehicle = Driven();
    // The wall's near face is at z 5, so by the time the steering begins the vehicle has been
    // pushing against it for a while.
    AddSolid("Wall", BoxShape{{90, 9, 2}}, {{0, 0, 6}});
    ground.Hold(1);
    ground.Run(3);
    ground.Hold(1, 1);
    EXPECT_TRUE(ground.RunUntil([&] { return vehicle.Speed() > 4; }, 4));
}

TEST_P(Driving, OnItsRoofOrItsBellyItFreesItself) {
    const WheeledVehicle& overturned = Driven({{20, 2, 0}, Euler(0, 0, 180)});
    EXPECT_TRUE(ground.RunUntil([&] { return IsOnItsWheels(overturned); }, 4));

    // The top of the plinth is at y 1, where the vehicle is put down, and it is 0.6 wide, so the
    // body rests on it with the wheels off the ground. The first vehicle is still there, but 20 to
    // the side.
    AddSolid("Plinth", BoxShape{{0.6f, 2, 1}}, {});
    const WheeledVehicle& beached = Driven({kUp});
    ground.Hold(1);
    EXPECT_TRUE(ground.RunUntil([&] { return beached.Object().Position().z > 10; }, 8));
}

TEST_P(Driving, WithoutADriverItStopsSleepsAndIgnoresTheControls) {
    WheeledVehicle& vehicle = Driven();
    ground.Hold(1, 0.3f);
    ground.Run(3);
    // The pedal and the steering stay held when the driver goes, so coming to rest shows that they
    // are ignored. The places can be compared exactly because a sleeping body is not moved.
    ProvingGround::SetControl(vehicle, false);
    ASSERT_TRUE(ground.RunUntil([&] { return vehicle.Body()->IsSleeping(); }, 7));
    const Vec3 place = vehicle.Object().Position();
    ground.Run(5);
    EXPECT_EQ(vehicle.Object().Position(), place);
    EXPECT_NEAR(place.y, 0, 0.02f);
    EXPECT_TRUE(IsOnItsWheels(vehicle));

    ProvingGround::SetControl(vehicle, true);
    EXPECT_TRUE(ground.RunUntil([&] { return vehicle.Speed() > 5; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Machines, Driving, testing::Values(Machine::Car, Machine::Bike, Machine::Tank));

TEST(Car, ItNeedsItsEngineAndTakesTouchButtonsOnlyUnderTouchControl) {
    ProvingGround ground;
    CarController& car = *ground.Add(Machine::Car).GetComponent<CarController>();
    const auto moves = [&] { return ground.RunUntil([&] { return car.Speed() > 1; }, 2); };
    car.canControl = true;
    ground.Hold(1);
    car.StartEngine();
    // Stopping the engine must also call off a start that is still under way, or the held pedal
    // would move the car within the two seconds.
    car.KillEngine();
    EXPECT_FALSE(moves());

    // The axis has to be let go first, since it would drive the car whether or not the gas button
    // counts.
    ground.Hold(0);
    Input::HoldButton(vehicle_controls::kGas, true);
    car.StartEngine();
    EXPECT_FALSE(car.IsEngineRunning());
    EXPECT_FALSE(moves());
    CarSceneManager::touchControl = true;
    EXPECT_TRUE(moves());
}

TEST(Car, TheHandbrakeStopsItGoingStraightEvenWithThePedalDown) {
    ProvingGround ground;
    WheeledVehicle& car = ground.Add(Machine::Car);
    ProvingGround::SetControl(car, true);
    ground.Hold(1);
    ground.Run(3);
    ASSERT_GT(car.Speed(), 15);
    // The pedal stays down, so the brake has to beat the engine. The two seconds after the stop
    // catch a car that creeps off again, and the absolute value catches one that creeps backwards.
    ground.Hold(1, 0, true);
    EXPECT_TRUE(ground.RunUntil([&] { return car.Speed() < 0.1f; }, 4));
    ground.Run(2);
    EXPECT_LT(std::abs(car.Speed()), 0.1f);
}

TEST(Car, ASkidIsHeardAndSmokesForAsLongAsItLasts) {
    const struct {
        const char* skid;
        float drive;
        float steer;
        bool handbrake;
    } cases[] = {{"braking", -1, 0, false}, {"handbrake turn", 1, 1, true}};
    ProvingGround ground;
    for (const auto& [skid, drive, steer, handbrake] : cases) {
        ground.LoadScene([] { AddFlatGround(); });
        WheeledVehicle& car = ground.Add(Machine::Car);
        vehicle_fittings::AddRoadNoise(car, sounds::kCarEngine, car.wheels.back().hub);
        ProvingGround::SetControl(car, true);
        const auto heard = [&] { return car.skidSound->IsPlaying() && car.skidSound->volume > 0.3f; };
        const auto smoking = [&] { return car.tyreSmoke->IsPlaying(); };

        // A skid needs speed, and the quiet run up to it shows that the sound and smoke heard
        // afterwards come from the skid.
        ground.Hold(1);
        ground.Run(4);
        EXPECT_FALSE(heard() || smoking()) << skid;
        ground.Hold(drive, steer, handbrake);
        ground.Run(0.3f);
        EXPECT_TRUE(heard()) << skid;
        EXPECT_TRUE(smoking()) << skid;

        // The handbrake ends either skid at a standstill; the half second after it gives the sound
        // and the smoke time to stop.
        ground.Hold(0, 0, true);
        ASSERT_TRUE(ground.RunUntil([&] { return std::abs(car.Speed()) < 0.5f; }, 8)) << skid;
        ground.Run(0.5f);
        EXPECT_FALSE(car.skidSound->IsPlaying()) << skid;
        EXPECT_FALSE(smoking()) << skid;
    }
}

TEST(Tracks, TurnOnTheSpot) {
    ProvingGround ground;
    WheeledVehicle& tank = ground.Add(Machine::Tank);
    ground.SetControl(tank, true);
    ground.Hold(0, 1);
    EXPECT_TRUE(ground.RunUntil([&] { return YawOf(tank.Object().Forward()) > 90; }, 3));
    EXPECT_LT(Length(tank.Object().Position()), 0.5f);
}

TEST(Motorbike, LeansIntoTheBend) {
    ProvingGround ground;
    const Ref<MotorbikeController> bike = ground.Add(Machine::Bike).GetComponent<MotorbikeController>();
    bike->activeControl = true;
    ground.Hold(1, 1);
    ground.Run(3);
    // The vehicle's right is the side steered to, and 0.4 along it means that the frame leans by
    // about 24 degrees.
    EXPECT_GT(glm::dot(bike->frame->Up(), bike->Object().Right()), 0.4f);
}

TEST(ChaseCamera, CutsToItsPlacePastAPostAndStaysOnTheNearSideOfAWall) {
    ProvingGround ground;
    SceneObject& object = SceneObject::Create("Camera");
    AddSolid("Lamp", CapsuleShape{0.15f, 9}, {{47.4f, 0, 0}});
    auto& camera = object.AddComponent<CarCamera>();
    camera.obstacles = kAllLayers;
    camera.target = ground.Add(Machine::Car, {{50, 0, 0}, Yaw(90)}).Object();
    // The car at x 50 looks along x, so the camera belongs 5 behind it at 45, and the lamp at 47.4
    // stands between the two. A single frame must take it there, with no glide that the lamp could
    // hold up.
    ground.RunFrames(1);
    EXPECT_LT(Distance(object.Position(), {45, 2.2f, 0}), 0.05f);
    EXPECT_GT(object.Forward().x, 0.99f);

    Collider& wall = AddSolid("Wall", BoxShape{{1, 9, 9}}, {{46.5f, 0, 0}});
    // The wall is 1 thick, so its near face is at 46.5 + 0.5 = 47, and beyond 47.3 the camera is
    // on the car's side of it. Once the wall is disabled, the camera has three seconds to get back
    // to 45.
    ground.RunFrames(1);
    EXPECT_GT(object.Position().x, 47.3f);
    wall.SetEnabled(false);
    ground.Run(3);
    EXPECT_NEAR(object.Position().x, 45, 0.05f);
}

TEST(ChaseCamera, NeverEndsInsideAPostOrBehindAWallThatAPostHides) {
    const struct {
        const char* name;
        float post;                 ///< Where along x the lamp stands.
        std::optional<float> wall;  ///< And a thin wall behind it.
    } cases[] = {{"lamp at the lens", 45, {}}, {"wall behind a lamp", 47.4f, 46.2f}};
    for (const auto& row : cases) {
        ProvingGround ground;
        SceneObject& object = SceneObject::Create("Camera");
        const Camera& lens = object.AddComponent<Camera>();
        auto& camera = object.AddComponent<CarCamera>();
        camera.obstacles = kAllLayers;
        AddSolid("Lamp", CapsuleShape{0.15f, 9}, {{row.post, 0, 0}});
        if (row.wall) AddSolid("Wall", BoxShape{{0.05f, 9, 9}}, {{*row.wall, 0, 0}});
        camera.target = ground.Add(Machine::Car, {{50, 0, 0}, Yaw(90)}).Object();
        ground.RunFrames(2);
        const Vec3 place = object.Position();
        // The sphere is 0.005 smaller than the lens, so that touching a surface does not count as
        // being inside it. The car is left out because it is what the camera follows.
        EXPECT_TRUE(Physics::OverlapSphere(place, LensRadius(lens) - 0.005f, {.ignore = camera.target.Get()}).empty())
            << row.name;
        // Behind the second lamp the wall decides: the camera must stay beyond 46.2 + 0.15 =
        // 46.35. With the lamp alone it must be past the lamp's surface at 45.15.
        EXPECT_GT(place.x, row.wall.value_or(row.post) + 0.15f) << row.name;
    }
}

TEST(ChaseCamera, KeepsItsDistanceBehindAMotorbikeAtFullSpeedPastPosts) {
    ProvingGround ground;
    // The posts reach in to 0.42 - 0.12 = 0.3 from the line the motorbike rides on, one every 10
    // up to z 390, so they keep passing close to the camera's view.
    for (int i = 0; i < 40; ++i) AddSolid("Post", CapsuleShape{0.12f, 4}, {{0.42f, 0, 10.0f * static_cast<float>(i)}});
    WheeledVehicle& bike = ProvingGround::Add(Machine::Bike);
    ProvingGround::SetControl(bike, true);
    SceneObject& object = SceneObject::Create("Camera");
    object.AddComponent<Camera>().nearClip = 0.15f;
    auto& camera = object.AddComponent<MotorbikeCamera>();
    camera.obstacles = kAllLayers;
    camera.target = bike.Object();
    ground.Hold(1);
    ASSERT_TRUE(ground.RunUntil([&] { return bike.Speed() > 125 / 3.6f; }, 8));
    float nearest = 1000;
    // The distance is taken in every frame, since a camera that jumps forward at a post and back
    // again would look right at the end.
    for (int frame = 0; frame < 60; ++frame) {
        ground.RunFrames(1);
        nearest = std::min(nearest, Distance(object.Position(), bike.Object().Position()));
    }
    EXPECT_GT(nearest, 3.5f);
}

}  // namespace
}  // namespace halvex
