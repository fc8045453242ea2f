/*
 * Plays the city scene frame by frame and checks what happens when the player gets into, drives,
 * leaves, dies in or loses a vehicle. `StartEntering` hands back a vehicle whose entry is still
 * under way, so a test picks its moment by running the game for a chosen time; `Board` serves
 * where the player should already be in the seat. Results are read from the scene objects and from
 * `game.trace`, which gathers events, logs and errors. Several of the chosen moments rest on the
 * 1.65 s that the car, bike and helicopter need to come under control, so changing that length
 * changes what those tests catch.
 */
#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "gameplay/vehicles/car.h"
#include "gameplay/vehicles/destroy_after_distance.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "in_the_city.h"
#include "kits/car/car_camera.h"
#include "kits/car/car_controller.h"
#include "kits/character/character_animation.h"
#include "kits/combat/camera_lens.h"
#include "kits/combat/health_controller.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/motorbike/motorbike_controller.h"
#include "support/vehicle_control.h"

namespace halvex {
namespace {

// Times run from the start of entering and from the request to leave. The tank's 0 means that it
// obeys at once, not that the player is already seated.
struct Kind {
    const char* name;
    float secondsToControl;
    float secondsToLeave;
};

// A car counts only when its engine runs as well; a vehicle without a `CarController` is judged by
// `Obeys` alone.
bool IsUnderControl(const Vehicle& vehicle) {
    const auto car = vehicle.GetComponent<CarController>();
    return Obeys(vehicle) && (!car || car->IsEngineRunning());
}

class EachKind : public InTheCity, public testing::WithParamInterface<Kind> {
protected:
    // Returns the time that passed until `condition` held. The limit of 5 is checked with
    // `EXPECT_TRUE`, since gtest's `ASSERT_*` cannot be used in a function that returns a value;
    // after a timeout the caller therefore still gets a number and compares it.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(game.RunUntil(condition, 5));
        return Time::Now() - start;
    }
};

// The names serve twice: tests look the vehicle up in the scene by them, and gtest builds the test
// names from them, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Vehicles, EachKind,
                         testing::Values(Kind{"Car", 1.65f, 2}, Kind{"Bike", 1.65f, 2}, Kind{"Helicopter", 1.65f, 1.5f},
                                         Kind{"Tank", 0, 2}),
                         [](const auto& test) { return test.param.name; });

TEST_P(EachKind, TakesThePlayerInAndLetsThemOutOnTime) {
    Vehicle& vehicle = StartEntering(GetParam().name);
    EXPECT_NEAR(SecondsUntil([&] { return IsUnderControl(vehicle); }), GetParam().secondsToControl, 0.04);
    // Control and seat need not come together, the tank being the plain case, so the seat, the
    // hands and the camera are looked at once things have settled.
    game.Run(2);
    EXPECT_EQ(Player().Parent(), vehicle.sitPoint);
    EXPECT_TRUE(Rider().simpleIK->ikActive);
    EXPECT_FALSE(Controller().characterCamera->IsActive());
    EXPECT_FALSE(Controller().iteractable);

    Rider().ExitVehicle();
    EXPECT_NEAR(SecondsUntil(IsOnFoot), GetParam().secondsToLeave, 0.04);
    EXPECT_LT(Distance(Player().Position(), vehicle.doorPoint->Position()), 0.2f);
    EXPECT_FALSE(IsUnderControl(vehicle));
    // Any drag left over from the stop would go on slowing the vehicle on its next drive.
    EXPECT_EQ(vehicle.GetComponent<Rigidbody>()->drag, 0);

    game.Play("wait 1\nkey W 1");
    // Measured along the vehicle's own z axis from the door point, so the way the vehicle faces
    // does not matter: a player at z 3.5 with the door at 0.2 has walked 3.3 m and passes. One
    // held back by the bodywork would fall short.
    EXPECT_GT(vehicle.Object().ToLocal(Player().Position()).z - vehicle.doorPoint->LocalPosition().z, 3)
        << "walks on past it";
    EXPECT_FALSE(game.trace.Saw("error *"));
}

TEST_P(EachKind, RefusesAnExitUnlessThePlayerIsSeatedInIt) {
    // Goes straight to the vehicle, as nobody has boarded it yet. The call must neither move the
    // player nor start anything that shows up within the next 2.5 s.
    Scenes::Find(GetParam().name)->GetComponent<Vehicle>()->Exit();
    game.Run(2.5f);
    EXPECT_TRUE(IsOnFoot()) << "never entered";

    // So late that a brake begun now would end with the player seated.
    Vehicle& vehicle = StartEntering(GetParam().name);
    // For the car, bike and helicopter this is 0.25 s before control comes. The tank already obeys
    // by now, yet must refuse too: having control is not enough to leave, the player has to be
    // seated.
    game.Run(1.4f);
    Rider().ExitVehicle();
    game.Run(3);
    EXPECT_TRUE(vehicle.IsPlayerSeated() && IsUnderControl(vehicle)) << "while entering";

    Rider().ExitVehicle();
    game.Run(0.25f);
    // The second request lands while the first is being carried out. It must neither start the
    // exit afresh nor cancel it, and the drag still has to end at 0.
    Rider().ExitVehicle();
    game.Run(3);
    ASSERT_TRUE(IsOnFoot()) << "asked twice";
    EXPECT_EQ(vehicle.GetComponent<Rigidbody>()->drag, 0);

    // If the exit still acted on the vehicle left before, the player would be pulled back towards
    // its door, several metres off, far beyond the 0.3 m allowed.
    const Vec3 away = Player().Position() - 6.0f * kForward;
    Rider().thirdPersonController->Teleport({away});
    Rider().ExitVehicle();
    game.Run(3);
    EXPECT_LT(Distance(Player().Position(), away), 0.3f) << "on foot";
    EXPECT_FALSE(game.trace.Saw("error *"));
}

TEST_P(EachKind, SeatsThePlayerAlthoughItMovesMeanwhile) {
    Vehicle& vehicle = StartEntering(GetParam().name);
    game.Run(1);
    // Shifts and turns the vehicle at 1 s, part of the way through a 1.65 s entry. A path worked
    // out once in world space would end where the seat used to be; the near-zero local position
    // and the matching direction show that the player followed the seat itself.
    vehicle.Object().SetPose({vehicle.Object().Position() - 8.0f * kForward, Yaw(40)});
    game.Run(1);
    EXPECT_EQ(Player().Parent(), vehicle.sitPoint);
    EXPECT_LT(Length(Player().LocalPosition()), 0.01f);
    EXPECT_LT(Angle(Player().Forward(), vehicle.sitPoint->Forward()), 1);
}

TEST_P(EachKind, GoesOnWithOneFingerOnTheStick) {
    const SceneObject& vehicle = Board(GetParam().name).Object();
    const Vec3 start = vehicle.Position();
    game.Play("stick Vertical 1\nwait 2.5");
    // The dot product counts just the part of the movement that lies along the vehicle's final
    // heading. A helicopter that moved 9 up and 6 ahead scores 6 here and passes the climb check
    // with 9, so neither part can stand in for the other.
    EXPECT_GT(glm::dot(vehicle.Position() - start, vehicle.Forward()), 5);
    if (vehicle.GetComponent<HelicopterController>()) {
        EXPECT_GT(vehicle.Position().y - start.y, 8) << "climbs";
    }
}

TEST_F(InTheCity, TheHelicoptersRiderJumpsClearOnFootAndItsEngineStopsThen) {
    HelicopterController& flight = *Board("Helicopter").GetComponent<HelicopterController>();
    game.Play("key Space 1");
    ASSERT_GT(flight.engineForce, 0);
    // Gathers one entry for each jump, so the later comparison with `{true}` checks two things at
    // once: there was exactly one jump, and the player was on foot when it came.
    std::vector<bool> jumpedOnFoot;
    Rider().thirdPersonController->onJumped.Subscribe(&Rider(), [&] {
        jumpedOnFoot.push_back(IsOnFoot());
        // Fixes the order of the exit: the jump comes first and the controls are taken from the
        // helicopter after it.
        EXPECT_TRUE(flight.canControl) << "not before the jump";
    });
    Rider().ExitVehicle();
    game.RunFrames(1);
    EXPECT_GT(flight.engineForce, 0) << "not at once";
    game.Run(2);
    EXPECT_EQ(jumpedOnFoot, std::vector<bool>{true});
    EXPECT_FALSE(flight.canControl);
    EXPECT_EQ(flight.engineForce, 0);
}

class DeathOnTheWayIn : public InTheCity, public testing::WithParamInterface<std::tuple<const char*, float>> {};

// The tank is left out: its rider is hidden, and in control, from the first moment.
INSTANTIATE_TEST_SUITE_P(Vehicles, DeathOnTheWayIn,
                         testing::Combine(testing::Values("Car", "Bike", "Helicopter"),
                                          testing::Values(0.2f, 1.6f)));  // seconds after the start of entering

// The hit comes either just after entering began, at 0.2 s, or at 1.6 s, just before the 1.65 s at
// which control would have come. In both cases the entry must be undone smoothly rather than
// finished or cut short.
TEST_P(DeathOnTheWayIn, BringsThePlayerBackOutToTheDoorWhileTheDeathRunsItsCourse) {
    const auto [name, seconds] = GetParam();
    const Vehicle& vehicle = StartEntering(name);
    game.Run(seconds);
    Vec3 last = Player().Position();
    game.Play("hit Player 1000");
    // `last` was read before the hit, so this first step covers whatever the hit itself does to
    // the position; a jump made at once would otherwise go unnoticed.
    float longestStep = Distance(Player().Position(), last);
    // Long enough, in the slow motion of death, for the seat to have been reached.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        last = Player().Position();
        game.RunFrames(1);
        longestStep = std::max(longestStep, Distance(Player().Position(), last));
    }

    EXPECT_TRUE(IsOnFoot());
    EXPECT_LT(Distance(Flat(Player().Position()), Flat(vehicle.doorPoint->Position())), 0.5f);
    EXPECT_LT(longestStep, 0.1f) << "metres in a frame";
    // A vehicle may have no door animator, and then there is nothing to close. A shut door points
    // the same way as the vehicle.
    if (vehicle.doorAnimator) {
        EXPECT_LT(Angle(vehicle.doorAnimator->Object().Forward(), vehicle.Object().Forward()), 1) << "the door is open";
    }
    EXPECT_FALSE(Obeys(vehicle));
    if (const auto car = vehicle.GetComponent<CarController>()) {
        EXPECT_FALSE(car->IsEngineRunning()) << "the engine started for the entry runs on with nobody in";
    }
    for (const Ref<SceneObject>& hud : {Controller().carHudCanvas, Controller().bikeUI, Controller().HeliUI}) {
        EXPECT_FALSE(hud->IsActive()) << hud->name;
    }
    EXPECT_EQ(Time::Scale(), 0.3f);
    EXPECT_TRUE(game.trace.Saw("event player_dead"));
    // The checks on player, vehicle and HUD come before this wait, because the city's objects are
    // gone once the menu scene has replaced it.
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 4));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.trace.Saw("error *"));
}

class DeathInTheSeat : public InTheCity, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Vehicles, DeathInTheSeat, testing::Values("Car", "Bike", "Helicopter", "Tank"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(DeathInTheSeat, TakesTheControlsAndTheirHudWhileTheDeathRunsItsCourse) {
    const Vehicle& vehicle = Board(GetParam());
    ASSERT_TRUE(vehicle.IsPlayerSeated() && Obeys(vehicle));
    // Shots do not reach the tank's hidden rider, but whatever kills a driver must leave the same.
    Player().GetComponent<HealthController>()->Kill();
    ASSERT_TRUE(game.trace.Saw("event player_dead"));
    const Vec3 start = vehicle.Object().Position();
    // Tries the stick, W and Space to drive, then R, which lets the player out of a living
    // driver's car in other tests. The stick stays pushed through the whole script and is put back
    // to 0 at the end. `start` was read after the death, so the half metre allowed below leaves
    // room for rolling to a halt but not for driving.
    game.Play("stick Vertical 1\nkey W 1.5\nkey Space 1\nkey R\nwait 1.5\nstick Vertical 0");

    EXPECT_FALSE(Obeys(vehicle));
    EXPECT_LT(Distance(start, vehicle.Object().Position()), 0.5f) << "driven on";
    EXPECT_TRUE(vehicle.IsPlayerSeated()) << "no way out either";
    for (const Ref<SceneObject>& hud :
         {Controller().carHudCanvas, Controller().tankUiBtns, Controller().bikeUI, Controller().HeliUI}) {
        EXPECT_FALSE(hud->IsActive()) << hud->name;
    }
    EXPECT_EQ(Time::Scale(), 0.3f);
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 6));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.trace.Saw("error *"));
}

// The order matters: the test compares with `>` and takes whatever comes after `Seated` to be part
// of leaving, so a new moment has to go on its proper side.
enum class Moment { AtTheDoor, MovingIn, Seated, Braking, MovingOut };

class DestroyedVehicle : public InTheCity, public testing::WithParamInterface<std::tuple<const char*, Moment>> {};

INSTANTIATE_TEST_SUITE_P(Vehicles, DestroyedVehicle,
                         testing::Combine(testing::Values("Car", "Bike", "Helicopter", "Tank"),
                                          testing::Values(Moment::AtTheDoor, Moment::MovingIn, Moment::Seated,
                                                          Moment::Braking, Moment::MovingOut)));

TEST_P(DestroyedVehicle, LeavesThePlayerOnFootAndInControl) {
    const auto [name, moment] = GetParam();
    // Held by `Ref`, not by reference, because the vehicle is destroyed below and the handle is
    // then expected to read as empty.
    const Ref<Vehicle> vehicle = StartEntering(name);
    // Entering is stopped at 0.2 s or 1 s; the other three moments run 2 s, past the 1.65 s entry,
    // so that the player is seated. `Braking` then adds 0.2 s after the request to leave and
    // `MovingOut` 1.2 s, both short of the 1.5 s or more that leaving takes.
    game.Run(moment == Moment::AtTheDoor ? 0.2f : moment == Moment::MovingIn ? 1 : 2);
    if (moment > Moment::Seated) {
        Rider().ExitVehicle();
        game.Run(moment == Moment::Braking ? 0.2f : 1.2f);
    }
    // Read before the destruction, since the door point goes with the vehicle.
    const Vec3 door = vehicle->doorPoint->Position();
    vehicle->Object().Destroy();
    game.Run(3);

    EXPECT_FALSE(vehicle);
    EXPECT_TRUE(IsOnFoot());
    EXPECT_LT(Distance(Player().Position(), door), 0.5f);
    // Being free is not enough: an animator stuck in a sitting or climbing state would show the
    // player walking in the wrong pose.
    EXPECT_EQ(Rider().animator->CurrentState(), character_animation::kMoveState);
    EXPECT_FALSE(game.trace.Saw("error *"));
}

class OverturnedCar : public InTheCity, public testing::WithParamInterface<float> {};

INSTANTIATE_TEST_SUITE_P(Rolled, OverturnedCar, testing::Values(90.0f, 180.0f, 270.0f));

TEST_P(OverturnedCar, IsLeftUprightAndAboveTheGround) {
    SceneObject& car = Board("Car").Object();
    // A kinematic body is not moved by gravity or contacts, so the car keeps the given roll while
    // the player climbs out instead of tipping over.
    car.GetComponent<Rigidbody>()->SetKinematic(true);
    // The car turns about its origin, which lies near the ground, so without a lift the rolled
    // body would reach into the street. Lying on its roof it needs more height, 1.6 m, than on
    // either side, 0.95 m.
    car.SetPose({car.Position() + kUp * (GetParam() == 180 ? 1.6f : 0.95f), Euler(0, 0, GetParam())});
    Rider().ExitVehicle();
    ASSERT_TRUE(game.RunUntil(IsOnFoot, 3));
    EXPECT_GT(Player().Position().y, -0.01f);
    EXPECT_LT(Angle(Player().Up(), kUp), 0.5f);
}

// `pose` places the middle of the box, so something that is to stand on the ground has to be
// raised by half its height, as `PutAtTheDoor` does.
SceneObject& Block(const char* name, int layer, const Vec3& size, const Pose& pose) {
    return Instantiate({name,
                        [=](SceneObject& block) {
                            block.layer = layer;
                            block.AddComponent<Collider>(BoxShape{size});
                        }},
                       pose);
}

/// A wall `x` metres across from the car's middle, in its own space, the door's side negative; one further than 2 m
/// off stands across the car, before its bonnet or behind its boot.
void BuildWall(const SceneObject& car, float x) {
    // With x = -1.1 the wall keeps the car's direction and fills -1.2 to -1.0 beside it. With x =
    // 3 it moves to z = 3 and turns by 90 degrees, so that its thin side lies along the car and it
    // fills 2.9 to 3.1 ahead.
    const bool across = std::abs(x) > 2;
    const Pose pose{car.ToWorld(across ? Vec3{0, 0, x} : Vec3{x, 0, 0}), car.Rotation() * Yaw(across ? 90 : 0)};
    Block("Wall", layers::kBuilding, {0.2f, 10, 10}, pose);
}

/// Something standing by the car's door.
struct Beside {
    int layer;
    Vec3 size;  ///< None, when empty.
};

const Beside kNothing{layers::kProp, kZero};
const Beside kOtherCar{layers::kVehicle, {1.9f, 1.5f, 4.4f}};
const Beside kBench{layers::kProp, {0.5f, 0.45f, 1.8f}};

/// `beside` put a hand's breadth from the car's side, and over its door point.
void PutAtTheDoor(const Vehicle& vehicle, const Beside& beside) {
    const SceneObject& car = vehicle.Object();
    // Half the width is taken off so that the near face ends 0.35 m from the door point on the
    // car's side, however wide the thing is. The other car, 1.9 m wide, has its middle at -0.6 and
    // reaches from -1.55 to 0.35; the bench, 0.5 m wide, reaches from -0.15 to 0.35. Both cover
    // the door point at 0.
    const Vec3 at = vehicle.doorPoint->LocalPosition() + Vec3{0.35f - beside.size.x / 2, beside.size.y / 2, 0};
    Block("Beside", beside.layer, beside.size, {car.ToWorld(at), car.Rotation()});
}

struct Hemmed {
    const char* name;
    std::vector<float> walls;  ///< As `BuildWall` takes them.
    bool awning;               ///< Over the car from the wall on the door's side, where a shop has one.
    Beside beside;
    Vec3 side;  ///< The way from the car to where the player should stand, in its own space.
};

class HemmedInCar : public InTheCity, public testing::WithParamInterface<Hemmed> {};

// Read together, the rows fix an order of choice once the door's side is blocked: the opposite
// side, then ahead of the car, then behind it. `BetweenTwoWalls` leaves both ends free and still
// expects the front.
INSTANTIATE_TEST_SUITE_P(Parked, HemmedInCar,
                         testing::Values(Hemmed{"AgainstAWall", {-1.1f}, false, kNothing, kRight},
                                         Hemmed{"AgainstAShopfront", {-1.1f}, true, kNothing, kRight},
                                         Hemmed{"BetweenTwoWalls", {-1.1f, 1.1f}, false, kNothing, kForward},
                                         Hemmed{
                                             "UpAgainstAWallBetweenTwo", {-1.1f, 1.1f, 3}, true, kNothing, -kForward},
                                         Hemmed{"BesideAnotherCar", {}, false, kOtherCar, kRight},
                                         Hemmed{"BetweenAnotherCarAndAWall", {1.1f}, false, kOtherCar, kForward},
                                         Hemmed{"BesideABench", {}, false, kBench, kRight}),
                         [](const auto& test) { return test.param.name; });

TEST_P(HemmedInCar, LetsThePlayerOutOnAClearSideAndNeverOntoItsRoof) {
    const Vehicle& vehicle = Board("Car");
    const SceneObject& car = vehicle.Object();
    for (const float x : GetParam().walls) BuildWall(car, x);
    if (GetParam().awning) {
        // Reaches across the car from -1.105, the middle of the wall, to 0.345, just past the
        // car's centre line, with its underside 2.575 m up. It hangs over part of the roof, so a
        // way out that goes up and over can run into it.
        Block("Awning", layers::kCanopy, {1.45f, 0.65f, 10}, {car.ToWorld({-0.38f, 2.9f, 0}), car.Rotation()});
    }
    if (Length(GetParam().beside.size) > 0) PutAtTheDoor(vehicle, GetParam().beside);
    game.Play("key R\nwait 3");

    ASSERT_TRUE(IsOnFoot());
    const Vec3 out = car.ToLocal(Player().Position());
    // In the car's space a player at x 1.6, z 0.2 scores 1.6 towards `kRight` and passes, but only
    // 0.2 towards `kForward`. The height check after it rules out the roof.
    EXPECT_GT(glm::dot(out, GetParam().side), 1.4f) << out.x << " " << out.z;
    EXPECT_LT(std::abs(Player().Position().y - car.Position().y), 0.2f) << "on the ground";
    // Takes in the layers of all that these cases put up: walls, awning, neighbouring car and
    // bench.
    const LayerMask scenery{layers::kBuilding, layers::kCanopy, layers::kVehicle, layers::kProp};
    EXPECT_FALSE(Physics::CheckBox({Player().Position() + kUp}, {0.25f, 0.8f, 0.25f}, {.layers = scenery}))
        << "standing in something";
}

// The player keeps to the side that he set out for, and comes down beside what came, not on top of it.
TEST_F(InTheCity, ACarThatDrawsUpAtTheDoorWhileThePlayerGetsOutIsNotClimbedOnto) {
    const Vehicle& vehicle = Board("Car");
    Rider().ExitVehicle();
    game.Run(1.5f);  // halfway out
    ASSERT_FALSE(IsOnFoot());
    // The box now covers the very spot the player is heading for, which would be turned down if
    // the side were chosen at this point.
    PutAtTheDoor(vehicle, kOtherCar);
    float longestStep = 0;
    // Stops at the first frame on foot, so the distance to the door is taken on arrival. The
    // height is checked a second later, when a push up onto the box would have had time to show.
    for (int frame = 0; frame < 60 && !IsOnFoot(); ++frame) {
        const Vec3 last = Player().Position();
        game.RunFrames(1);
        longestStep = std::max(longestStep, Distance(Player().Position(), last));
    }
    ASSERT_TRUE(IsOnFoot());
    EXPECT_LT(longestStep, 0.1f) << "metres in a frame";
    EXPECT_LT(Distance(Player().Position(), vehicle.doorPoint->Position()), 0.2f);
    game.Run(1);
    EXPECT_LT(std::abs(Player().Position().y - vehicle.Object().Position().y), 0.2f) << "on the ground";
}

// Nowhere round it has room: out on top, rather than into a wall or past one.
TEST_F(InTheCity, ACarWalledInAllRoundLetsThePlayerOutOnTop) {
    const SceneObject& car = Board("Car").Object();
    for (const float x : {-1.1f, 1.1f, 3.0f, -3.0f}) BuildWall(car, x);
    game.Play("key R\nwait 3");

    ASSERT_TRUE(IsOnFoot());
    const Vec3 out = car.ToLocal(Player().Position());
    // The limits are the inner faces of the walls: 1.1 less half of the 0.2 m thickness gives 1,
    // and 3 less 0.1 gives 2.9. Anyone further out is in a wall or beyond it.
    EXPECT_LT(std::abs(out.x), 1) << out.x;
    EXPECT_LT(std::abs(out.z), 2.9f) << out.z;
    // Asks about the building layer alone, because here the player is meant to be standing on the
    // car.
    EXPECT_FALSE(
        Physics::CheckBox({Player().Position() + kUp}, {0.25f, 0.8f, 0.25f}, {.layers = LayerMask{layers::kBuilding}}))
        << "standing in a wall";
}

TEST_F(InTheCity, ADrivenCarOpensItsDoorAndHasTheRidersHandsOnTheWheel) {
    Vehicle& car = StartEntering("Car");
    const SceneObject& door = car.doorAnimator->Object();
    game.Run(1.2f);
    EXPECT_GT(Angle(door.Forward(), car.Object().Forward()), 60);
    EXPECT_EQ(Rider().animator->GetIKPositionWeight(Limb::LeftHand), 0);

    // Empties one target while the entry is under way. That foot must then keep a weight of 0
    // while the limbs that still have a target go to 1.
    car.iKPoints.rightFoot = {};
    game.Run(1.2f);
    EXPECT_LT(Angle(door.Forward(), car.Object().Forward()), 1);
    EXPECT_EQ(Rider().animator->GetIKPositionWeight(Limb::LeftHand), 1);
    EXPECT_EQ(Rider().animator->GetIKRotationWeight(Limb::LeftFoot), 1);
    EXPECT_EQ(Rider().animator->GetIKPositionWeight(Limb::RightFoot), 0);

    Rider().ExitVehicle();
    // The hands must let go within a single frame of the request, well before the door is reached,
    // or they would stay on the wheel while the body moves away.
    game.RunFrames(1);
    EXPECT_EQ(Rider().animator->GetIKPositionWeight(Limb::LeftHand), 0);
}

TEST_F(InTheCity, EveryVehicleOfThePhoneCanBeEnteredDrivenOffAndLeft) {
    for (const VehicleDictionary& row : CheatCodes()) {
        SCOPED_TRACE(row.vehiclePath);
        const Pose start = sites::kStuntStart.ToPose();
        Rider().thirdPersonController->Teleport({start.position + 5.0f * kRight});
        // Gives the copy a name of its own, so that `Board` can find it whatever the template is
        // called. Destroying it and running a frame at the end of the round keeps the next
        // `Delivered` from being mixed up with this one.
        SceneObject& copy = Instantiate({"Delivered", Resources::Load<Template>(row.vehiclePath)->build}, start);
        EXPECT_LE(copy.GetComponent<Rigidbody>()->mass, 2400);
        EXPECT_TRUE(copy.GetComponentInChildren<DestroyAfterDistance>());

        ASSERT_TRUE(Board("Delivered").IsPlayerSeated());
        EXPECT_EQ(Player().Scale(), kOne);
        EXPECT_LT(Distance(copy.Position(), start.position), 0.1f);
        game.Play(copy.GetComponent<HelicopterController>() ? "key Space 2" : "key W 1.5");
        EXPECT_GT(Distance(copy.Position(), start.position), 5);
        Rider().ExitVehicle();
        ASSERT_TRUE(game.RunUntil(IsOnFoot, 3));
        copy.Destroy();
        game.RunFrames(1);
    }
    EXPECT_FALSE(game.trace.Saw("error *"));
}

/// Whoever put a vehicle in the city, the player can get in, and the walkers that it hits react as they should. Only
/// those that the player called up or took over are cleared away once left behind.
void ExpectFitForTheCity(SceneObject& vehicle, bool clearedAway) {
    SCOPED_TRACE(vehicle.name);
    EXPECT_EQ(static_cast<bool>(vehicle.GetComponentInChildren<DestroyAfterDistance>()), clearedAway);
    const float mass = vehicle.GetComponent<Rigidbody>()->mass;
    EXPECT_LE(mass, 2400);
    // Cars and traffic cars have a narrower range, 1300 to 2000, inside the limit of 2400 that
    // holds for all.
    if (vehicle.GetComponent<Car>() || vehicle.GetComponent<TrafficVehicleTrigger>()) {
        EXPECT_GE(mass, 1300);
        EXPECT_LE(mass, 2000);
    }
    for (const Ref<VehicleTrigger>& trigger : vehicle.GetComponentsInChildren<VehicleTrigger>()) {
        EXPECT_EQ(trigger->Object().layer, layers::kEnterVolume);
        EXPECT_TRUE(trigger->GetComponent<Collider>()->isTrigger);
    }
    const Ref<Vehicle> drivable = vehicle.GetComponent<Vehicle>();
    // A vehicle that merely carries a trigger for being taken over has no `Vehicle`, and the
    // checks below do not apply to it.
    if (!drivable) return;
    EXPECT_FALSE(Obeys(*drivable));
    // The rider becomes a child of the seat and would take on its scale: a seat at 1.1 would make
    // the player a tenth bigger.
    EXPECT_LT(Distance(drivable->sitPoint->Scale(), kOne), 1e-4f);
}

TEST_F(InTheCity, EveryVehicleIsFitForTheCityFromTheStart) {
    EXPECT_EQ(Physics::LayersMetBy(layers::kEnterVolume), (LayerMask{layers::kPlayer, layers::kMetal}));
    for (const auto& set : {Controller().SimpleModeCars, Controller().StuntModeCars}) {
        for (const Ref<SceneObject>& parked : set) ExpectFitForTheCity(*parked, false);
    }
    // Builds the copy 50 m below the origin, away from the streets, checks it and destroys it
    // again.
    const auto check = [](const Template& original, bool clearedAway) {
        SceneObject& copy = Instantiate(original, {Vec3{0, -50, 0}});
        ExpectFitForTheCity(copy, clearedAway);
        copy.Destroy();
    };
    for (const VehicleDictionary& row : CheatCodes()) check(*Resources::Load<Template>(row.vehiclePath), true);
    for (const TrafficCarTemplate& traffic : TrafficCarTemplates()) {
        check(traffic.car, false);
        SceneObject& car = Instantiate(traffic.car, {Vec3{0, -50, 0}});
        // The traffic car itself is not cleared away, but the drivable original that its trigger
        // holds is what a takeover puts in its place, and that one must be. The car has to exist
        // while the original is read from it.
        check(car.GetComponentInChildren<TrafficVehicleTrigger>()->originalCar, true);
        car.Destroy();
    }
}

TEST_F(InTheCity, ACarInTheHarbourCannotDriveOnAndIsGivenUp) {
    SceneObject& car = Board("Car").Object();
    // 50 m from the quay, inside the basin. The height of 0 lets `start` be compared directly with
    // the flattened position of the sinking car.
    const Vec3 start{0, 0, sites::kHarbourBasin.maxZ - 50};
    car.SetPosition(start);
    game.Play("keydown W\nexpect event player_dead");
    EXPECT_LT(Distance(Flat(car.Position()), start), 4);
    EXPECT_GT(Controller().carCamera->Object().Position().y, sites::kWaterLevel);
}

TEST_F(InTheCity, TheDeathCameraStaysAboveTheWaterOfTheHarbour) {
    // Driven in, the player is given up under water, sinks, dies and is watched until the menu comes.
    const struct {
        float x;
        float yaw;
        float runUp;  ///< Metres from the quay.
    } cases[] = {{-40, 180, 8}, {0, 210, 25}, {40, 150, 8}};
    for (const auto& row : cases) {
        const Camera& camera = *Controller().characterCamera->GetComponent<Camera>();
        SceneObject& car = Board("Car").Object();
        car.SetPose({{row.x, 0, sites::kHarbourBasin.maxZ + row.runUp}, Yaw(row.yaw)});
        game.Play("keydown W\nexpect event player_dead");
        // The trace keeps growing from one case to the next, so the loop waits for one more menu
        // than has been counted so far.
        const int menus = game.trace.Count("scene MainMenu");
        while (game.trace.Count("scene MainMenu") == menus) {
            game.RunFrames(1);
            if (!camera.IsRunning()) continue;
            // The camera's middle must clear the surface by the radius of its lens; a centre just
            // above the water would still dip the near edge of the view into it.
            ASSERT_GT(camera.Object().Position().y, sites::kWaterLevel + LensRadius(camera))
                << "driven in at " << row.x << " at " << Time::Now();
        }
        game.Play("keyup W");
        game.StartMode();
    }
}

TEST_F(InTheCity, LeavingTheSceneFromASeatIsQuiet) {
    Board("Car");
    game.Play("tap Back\nexpect scene MainMenu\nwait 1");
    EXPECT_FALSE(Scenes::Find("Player"));
    EXPECT_FALSE(game.trace.Saw("error *"));
}

TEST_F(InTheCity, AVehicleKnocksMetalPropsLooseForFiveSeconds) {
    // Props with a body start out kinematic, so a body that is no longer kinematic was set loose
    // by the vehicle.
    const auto addProp = [](std::string_view tag, bool withBody) -> Ref<SceneObject> {
        const auto build = [=](SceneObject& prop) {
            prop.tag = tag;
            prop.layer = layers::kMetal;
            prop.AddComponent<Collider>(SphereShape{0.2f}, kUp * 0.2f);
            if (withBody) prop.AddComponent<Rigidbody>().SetKinematic(true);
        };
        return Instantiate({"Prop", build}, {Scenes::Find("Car")->ToWorld({0, 0, 2.9f})});
    };
    // All three stand in the same place ahead of the car and are met alike, so only tag and body
    // tell them apart: it takes both to be knocked loose, and a tagged prop without a body is left
    // standing.
    const Ref<SceneObject> loose = addProp("Metal", true);
    const Ref<SceneObject> untagged = addProp("", true);
    const Ref<SceneObject> fixed = addProp("Metal", false);

    // Looks at 4.8 s and then at 5.2 s, on either side of the five seconds after which the loose
    // prop is removed.
    game.Run(4.8f);
    EXPECT_FALSE(loose->GetComponent<Rigidbody>()->IsKinematic());
    game.Run(0.4f);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(untagged->GetComponent<Rigidbody>()->IsKinematic());
}

}  // namespace
}  // namespace halvex
