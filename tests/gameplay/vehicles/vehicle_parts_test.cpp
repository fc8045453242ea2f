/*
 * Checks the moving parts of vehicles: brake lights, the car camera's settings, the tank's turret,
 * tracks and road wheels, and the bones and door used for getting in. The city tests board a real
 * vehicle and drive it by stick, axis or key. The last two build a small scene by hand, where the
 * expected poses are known exactly. Angles are in degrees, except that the road wheels take the
 * source wheel's degrees as radians.
 */
#include "gameplay/vehicles/vehicle_parts.h"

#include <algorithm>

#include "content/models/people/human.h"
#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/vehicles/bonemover.h"
#include "in_the_city.h"
#include "kits/car/car_camera.h"
#include "kits/car/car_controller.h"
#include "kits/driving/geared_wheel.h"

namespace halvex {
namespace {

TEST_F(InTheCity, BrakeLightsShowOnlyWhileTheDriverBrakes) {
    const BrakeLight& lights = *Board("Car").GetComponent<BrakeLight>();
    // Reads the material and also checks that the first flare agrees with it, so both are tested
    // at every call.
    const auto lit = [&] {
        const bool glowing = lights.renderer->MaterialAt(lights.materialIndex).emitting;
        EXPECT_EQ(lights.flares.front()->IsActive(), glowing);
        return glowing;
    };
    // The car has to be rolling forward first, so that pulling the stick back means braking.
    game.Play("stick Vertical 1\nwait 1");
    EXPECT_FALSE(lit());
    game.Play("stick Vertical -1\nwait 0.2");
    EXPECT_TRUE(lit());
}

TEST_F(InTheCity, TheCarCameraTakesTheSettingsOfTheDrivenVehicleAlone) {
    // Two vehicles in turn, so the camera has to drop the tank's settings when the car is boarded.
    for (const char* name : {"Tank", "Car"}) {
        const CameraConfig& config = *Board(name).GetComponent<CameraConfig>();
        EXPECT_EQ(Controller().carCamera->offset, Vec3(0, config.TPSHeight, config.TPSDistance)) << name;
        EXPECT_EQ(Controller().carCamera->pitch, config.angle) << name;
        game.Play("key R\nwait 2.5");
    }
}

TEST_F(InTheCity, TheTurretTurnsByTheAxisEachFrameAndTheTracksFollowTheWheel) {
    TankRotator& tank = *Board("Tank").GetComponent<TankRotator>();
    // Half the axis over 60 frames gives 30 degrees, which is one degree a frame at full axis,
    // whatever the frame's length. The 10 frames at 0 show that the turret then stops.
    Input::HoldAxis("Horizontal1", 0.5f);
    game.RunFrames(60);
    Input::HoldAxis("Horizontal1", 0);
    game.RunFrames(10);
    EXPECT_NEAR(EulerAnglesOf(tank.rotator->LocalRotation()).y, 30, 0.1f);
    // The camera comes round to the turret's 30 degrees with a delay, hence the longer run and the
    // wider tolerance.
    game.Run(1.5f);
    EXPECT_NEAR(Controller().carCamera->Object().EulerAngles().y, 30, 1);

    tank.wheelModelSource = SceneObject::Create("Wheel");
    // A source turned by 1.5 degrees moves the tracks by 1.5 * 0.01 = 0.015 and the road wheels by
    // 1.5 radians, about 86 degrees.
    tank.wheelModelSource->SetRotation(Euler(1.5f, 0, 0));
    game.RunFrames(1);
    EXPECT_NEAR(tank.bodyRenderer->SharedMaterialAt().textureOffset.y, 0.015f, 1e-4f);
    EXPECT_NEAR(Angle(tank.wheelModels.back()->LocalRotation() * kUp, kUp), 1.5f * kRadToDeg, 0.1f);
}

TEST_F(InTheCity, TheTanksRoadWheelsAndTracksTurnWithItsSpeed) {
    const SceneObject& tank = Board("Tank").Object();
    const TankRotator& parts = *tank.GetComponent<TankRotator>();
    const CarController& drive = *tank.GetComponent<CarController>();
    const Ref<GearedWheel> source = parts.wheelModelSource->GetComponent<GearedWheel>();
    ASSERT_TRUE(source) << "the tracks follow a wheel that the tank turns";
    const auto tracks = [&] { return parts.bodyRenderer->SharedMaterialAt().textureOffset.y; };
    const auto wheels = [&] {
        std::vector<Quat> turns;
        for (const Ref<SceneObject>& wheel : parts.wheelModels) turns.push_back(wheel->LocalRotation());
        return turns;
    };

    // The first second lets the tank settle. After the second one the values must be exactly
    // equal, so even a slight creep fails.
    game.Run(1);
    const float parkedTracks = tracks();
    const std::vector<Quat> parkedWheels = wheels();
    game.Run(1);
    EXPECT_EQ(tracks(), parkedTracks) << "standing still";
    EXPECT_EQ(wheels(), parkedWheels) << "standing still";

    // Over some frames at speed, the tracks move a hundredth for each degree that the source turns, and the road wheels
    // a radian. The source starts again from 0 after each period.
    game.Play("stick Vertical 1\nwait 3");
    constexpr int kFrames = 40;
    float rolled = 0, scrolled = 0, turned = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float lastTracks = tracks();
        const std::vector<Quat> lastWheels = wheels();
        game.RunFrames(1);
        rolled += drive.Speed() * Time::Delta();
        const float scroll = tracks() - lastTracks;
        // When the source starts again, the offset drops by period * 0.01. A fall of more than
        // half of that is taken for the restart and made good. With a period of 360, going from
        // 3.59 to 0.01 gives -3.58, which is below -1.8, and adding 3.6 leaves the true 0.02.
        scrolled += scroll < -source->period * 0.005f ? scroll + source->period * 0.01f : scroll;
        // Angle gives 180 at most, so the sum is right only while a road wheel makes less than
        // half a turn in a frame, which is about 3.1 degrees of the source.
        turned += Angle(wheels()[0] * kUp, lastWheels[0] * kUp);
    }
    const std::vector<Quat> now = wheels();
    EXPECT_EQ(std::ranges::count(now, now[0]), std::ssize(now)) << "all the road wheels alike";
    ASSERT_GT(rolled, 5) << "metres";
    EXPECT_GT(scrolled, rolled * 0.01f) << "too slow to be seen";
    const float degrees = rolled * source->degreesPerMetre;
    EXPECT_NEAR(scrolled, degrees * 0.01f, degrees * 0.001f);
    EXPECT_NEAR(turned, degrees * kRadToDeg, degrees * kRadToDeg * 0.1f);
}

TEST(Rotator, TurnsAsItsTargetDoesWhateverItsParent) {
    TestEngine test;
    SceneObject& target = SceneObject::Create("Target");
    SceneObject& follower = SceneObject::Create("Parent").AddChild("Follower");
    follower.AddComponent<Rotator>().target = target;
    // The parent's turn tells world from local rotation: a follower that copied the target's
    // rotation as its local one would face a yaw of -20 instead of -70.
    follower.Parent()->SetRotation(Yaw(50));
    target.SetRotation(Euler(20, -70, 0));
    test.RunFrames(1);
    EXPECT_LT(Angle(follower.Forward(), target.Forward()), 0.1f);
}

TEST(Bonemover, MovesBonesLegsRigAndDoorInTheirOrder) {
    TestEngine test;
    SceneObject& figure = SceneObject::Create("Figure");
    const SceneObject& seat = figure.AddChild("Seat", {1, 2, 3}, Yaw(80));
    Animator& animator = AddHuman(figure, {}, Role::Player);
    auto& mover = figure.AddComponent<Bonemover>();
    mover.animator = animator;
    mover.rig = figure.AddComponent<Rig>();
    mover.source = {figure.AddChild("Hand")};
    mover.legsSource = {figure.AddChild("Foot")};
    // Hand and foot share one seat, so both must end in the same pose, though they set off at
    // different times.
    mover.target = mover.legsTarget = {figure.Find("Seat")};
    mover.door = figure.AddChild("Door");

    Input::SendKey(Key::E, true);
    test.Run(1.4f);
    EXPECT_NEAR(mover.door->EulerAngles().y, 90, 0.1f);
    // The seat is about 3.7 from the origin, so the hand is well on its way while the door stands
    // open. The foot has not moved yet and the rig has no weight.
    EXPECT_GT(Length(mover.source[0]->Position()), 1);
    EXPECT_EQ(mover.legsSource[0]->Position(), kZero);
    EXPECT_EQ(mover.rig->weight, 0);

    // By 2.2 seconds the door is shut again, the rig has its full weight, and hand and foot have
    // taken the seat's position and direction.
    test.Run(0.8f);
    EXPECT_LT(Angle(mover.door->Forward(), kForward), 0.1f);
    EXPECT_EQ(mover.rig->weight, 1);
    for (const auto& moved : {mover.source[0], mover.legsSource[0]}) {
        EXPECT_LT(Distance(moved->Position(), seat.Position()), 1e-3f);
        EXPECT_LT(Angle(moved->Forward(), seat.Forward()), 0.1f);
    }
}

}  // namespace
}  // namespace halvex
