/*
 * Places bikes around the player and checks when one that is left behind is removed, and when a
 * sunken one makes its rider get out. Distances are measured from the player, and the camera's
 * direction decides what is in view. Bikes are held as Ref, which turns false once the object is
 * destroyed, so a survivor and a removed one can be told apart after the game has run.
 */
#include "gameplay/vehicles/destroy_after_distance.h"

#include "content/city/sites.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "engine/render/camera.h"
#include "in_the_city.h"

namespace halvex {
namespace {

/// A bike that hangs where it is put.
SceneObject& AddLeftBike(const Vec3& position) {
    SceneObject& bike = Instantiate(BikeTemplate(kWhite, Stay::UntilLeftBehind), {position});
    bike.name = "LeftBike";
    // Gravity must not move it, since the tests depend on exact distances and heights.
    bike.GetComponent<Rigidbody>()->SetKinematic(true);
    return bike;
}

TEST_F(InTheCity, AVehicleGoesOnlyWhenItIsBothUnseenAndFarAway) {
    const Vec3 here = Player().Position();
    const Vec3 ahead = Camera::Main()->Object().Forward();
    // Around a limit of 100, the bike 99 behind stays and the one 101 behind goes. The one 120
    // ahead goes too, as it was not drawn from there. The last is drawn at 20 first and then
    // survives at 130 ahead, until it is moved out of view.
    const Ref<SceneObject> near = AddLeftBike(here - ahead * 99.0f);
    const Ref<SceneObject> far = AddLeftBike(here - ahead * 101.0f);
    const Ref<SceneObject> neverDrawn = AddLeftBike(here + ahead * 120.0f);
    const Ref<SceneObject> seen = AddLeftBike(here + ahead * 20.0f);
    game.Run(0.5f);
    seen->SetPosition(here + ahead * 130.0f);
    game.Run(3);
    EXPECT_TRUE(near);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(far || neverDrawn);

    seen->SetPosition(here - ahead * 130.0f);
    game.Run(1.1f);
    EXPECT_FALSE(seen);
}

TEST_F(InTheCity, AnUnseenVehicleExactlyAtTheDistanceStaysAndOneJustBeyondGoes) {
    const Vec3 behind = -Camera::Main()->Object().Forward();
    for (const bool beyond : {false, true}) {
        const Ref<SceneObject> bike = AddLeftBike(Player().Position() + behind * 100.0f);
        game.RunFrames(1);
        const Ref<DestroyAfterDistance> check = bike->GetComponentInChildren<DestroyAfterDistance>();
        ASSERT_TRUE(check) << "a bike that is left behind is cleared away";
        // The part that checks lies a little off the bike's origin, so the limit is set to its distance exactly.
        const float distance = Distance(check->Object().Position(), Player().Position());
        ASSERT_NEAR(distance, 100, 2);
        // With the limit equal to the distance the bike stays, so the comparison is strict. The
        // next smaller float puts the same bike just beyond it.
        Controller().distanceToDestroyVehicles = beyond ? std::nextafter(distance, 0.0f) : distance;
        game.Run(2.5f);
        EXPECT_EQ(!bike, beyond) << distance;
        // The survivor of the first round is removed so that it does not stand in the place of the
        // next bike.
        if (bike) bike->Destroy();
    }
}

TEST_F(InTheCity, APartWithAColliderKnowsWhenItIsInTheWater) {
    const Vec3 above = sites::kHarbourBasin.Centre() + 3.0f * kUp;
    // Keeps the bike from being cleared away for its distance while the water is tested.
    Controller().distanceToDestroyVehicles = 1000;
    SceneObject& bike = AddLeftBike(above);
    DestroyAfterDistance& part = *bike.GetComponentInChildren<DestroyAfterDistance>();
    part.Object().AddComponent<Collider>();
    // The heights are 3 above the basin's centre and 5 below it. The third step shows that the
    // flag is cleared again on leaving the water.
    for (const bool under : {false, true, false}) {
        bike.SetPosition(under ? above - 8.0f * kUp : above);
        game.Run(0.1f);
        EXPECT_EQ(part.isInWater, under);
    }
}

TEST_F(InTheCity, ParkedVehiclesWaitHoweverFarThePlayerGoes) {
    const std::vector<Ref<SceneObject>> parked = Controller().SimpleModeCars;
    std::vector<std::string> names;
    for (const Ref<SceneObject>& vehicle : parked) names.push_back(vehicle->name);
    // Pins the list down, so that the loop below cannot pass over a missing vehicle.
    ASSERT_EQ(names, (std::vector<std::string>{"Car", "SportsCar", "Bike", "Helicopter", "Tank"}));

    game.Play("goto -160 0 160\nwait 3");
    for (const Ref<SceneObject>& vehicle : parked) {
        ASSERT_TRUE(vehicle);
        EXPECT_GT(Distance(vehicle->Position(), Player().Position()), Controller().distanceToDestroyVehicles)
            << vehicle->name << " is too near for the test to tell";
    }
}

TEST_F(InTheCity, ASunkenVehicleAsksOnlyItsOwnRiderToLeave) {
    Vehicle& car = Board("Car");
    // The bike is lower than the car and has no rider, so the player must still be in the car
    // after 4 seconds.
    SceneObject& bike = AddLeftBike(car.Object().Position() + Vec3{0, -3, -20});
    game.Run(4);
    ASSERT_TRUE(car.IsPlayerSeated());

    Rider().ExitVehicle();
    game.Run(2.5f);
    // The product sets the height to 0 and keeps x and z; the bike is then moved 8 along z to be
    // boarded.
    bike.SetPosition(bike.Position() * Vec3{1, 0, 1} + 8.0f * kForward);
    Vehicle& ridden = Board("LeftBike");
    ASSERT_TRUE(ridden.IsPlayerSeated());
    // The part is no longer drawn from here on, although the player is sitting on the bike.
    bike.GetComponentInChildren<DestroyAfterDistance>()->GetComponent<MeshRenderer>()->SetEnabled(false);
    bike.SetPosition(bike.Position() - 1.2f * kUp);
    EXPECT_TRUE(game.RunUntil(IsOnFoot, 4));
}

}  // namespace
}  // namespace halvex
