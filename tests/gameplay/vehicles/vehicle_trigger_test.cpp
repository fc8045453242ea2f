/*
 * Checks how the offer to enter a vehicle comes and goes, how a traffic car is swapped for one
 * that can be driven, and how the walk to a car ends. An offer has two halves, the controller's
 * `iteractable` and its enter button, and the tests demand that both change together.
 * `ByATrafficCar` puts the player at the door of a fresh traffic car, so that its tests begin with
 * an offer; `WalkingToACar` sets up by hand the state of a player on the way to a parked car.
 */
#include "gameplay/vehicles/vehicle_trigger.h"

#include "ads/ads_manager.h"
#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "in_the_city.h"

namespace halvex {
namespace {

class ByATrafficCar : public InTheCity {
protected:
    void SetUp() override {
        // Must come first, because the lines below already need the city and its player.
        InTheCity::SetUp();
        car = Instantiate(TrafficCarTemplates().front().car, {sites::kCar.position - 10.0f * kForward, Yaw(30)});
        trigger = car->GetComponentInChildren<TrafficVehicleTrigger>();
        WalkUpTo(*trigger->doorPoint);
    }

    // `IsWithdrawn` is not simply the opposite of `IsOffered`: with a target but no button, or a
    // button but no target, both are false, so a half-finished change fails either check.
    static bool IsOffered() { return Controller().iteractable && Controller().enterBtn->IsActive(); }
    static bool IsWithdrawn() { return !Controller().iteractable && !Controller().enterBtn->IsActive(); }

    Ref<SceneObject> car;
    Ref<TrafficVehicleTrigger> trigger;
};

TEST_F(ByATrafficCar, TheOfferLastsOnlyWhileThePlayerStandsInAnActiveVolume) {
    ASSERT_TRUE(IsOffered());
    // The button's first child is the mark that shows for `SportsCar` further down; an ordinary
    // car must not have it.
    EXPECT_FALSE(Controller().enterBtn->Child(0).IsActive());

    Rider().thirdPersonController->Teleport(sites::kPlayerStart.ToPose());
    game.Play("wait 0.2\nkey E\nwait 2");
    EXPECT_TRUE(IsWithdrawn());
    EXPECT_TRUE(IsOnFoot());

    WalkUpTo(*trigger->doorPoint);
    // Wipes the offer behind the trigger's back while the player stays where he is. Nobody enters
    // the volume anew, so just the repeated contact can bring it back.
    Controller().iteractable = {};
    Controller().enterBtn->SetActive(false);
    game.Run(0.1f);
    EXPECT_TRUE(IsOffered()) << "taken again on stay";

    car->SetActive(false);
    // No frame is run in between: switching the car off has to withdraw the offer at once. Coming
    // back may take until the next contact, hence the 0.1 s below.
    EXPECT_TRUE(IsWithdrawn());
    car->SetActive(true);
    game.Run(0.1f);
    EXPECT_TRUE(IsOffered());
    EXPECT_FALSE(game.trace.Saw("log enter btn set false"));

    car->Destroy();
    game.RunFrames(1);
    EXPECT_TRUE(IsWithdrawn());
    // The line is logged for the destruction alone; walking away and switching off, checked above,
    // must not add to it.
    EXPECT_EQ(game.trace.Count("log enter btn set false"), 1);
}

TEST_F(ByATrafficCar, BetweenTwoVehiclesTheNearerIsOffered) {
    // Side by side, 3.4 m apart, the two cars are equally far at x = -1.7. At -1.45 the first is
    // nearer, 1.45 against 1.95, and at -1.95 the other; going back to -1.45 shows that the offer
    // also returns.
    const Pose abreast{car->ToWorld({-3.4f, 0, 0}), car->Rotation()};
    const SceneObject& other = Instantiate(TrafficCarTemplates().front().car, abreast);
    for (const float x : {-1.45f, -1.95f, -1.45f}) {
        Rider().thirdPersonController->Teleport({car->ToWorld({x, 0, 0})});
        game.Run(0.1f);
        EXPECT_EQ(trigger->IsOnOffer(), x > -1.7f);
        EXPECT_EQ(other.GetComponentInChildren<VehicleTrigger>()->IsOnOffer(), x < -1.7f);
    }
}

TEST_F(ByATrafficCar, ATakeoverSwapsItForADrivableCopyAtOnce) {
    Controller().OnDoorBtnClick();
    // Still within the same call, with no frame run. The traffic car is switched off rather than
    // destroyed, which is why its pose can serve for comparison.
    EXPECT_FALSE(car->IsActive());
    EXPECT_FALSE(Rider().trafficVehicle);
    Vehicle& copy = *Rider().currentVehicle;
    EXPECT_EQ(copy.Object().Position(), car->Position());
    EXPECT_LT(Angle(copy.Object().Forward(), car->Forward()), 0.1f);
    game.Run(2);
    EXPECT_TRUE(copy.IsPlayerSeated());
    EXPECT_LT(Distance(copy.Object().Position(), car->Position()), 0.2f);
}

TEST_F(ByATrafficCar, ATemplateWithoutAVehicleIsAnErrorThatChangesNothing) {
    // Two ways to be faulty: an empty template, and one that builds an object without a `Vehicle`.
    // Either must leave the traffic car, the player and the offer as they were, and the half-made
    // `Hollow` must not stay in the scene.
    for (const Template& faulty : {Template{}, Template{"Hollow", [](SceneObject&) {}}}) {
        trigger->originalCar = faulty;
        Controller().OnDoorBtnClick();
        game.Run(0.2f);
        EXPECT_TRUE(car->IsActive() && IsOnFoot() && IsOffered());
    }
    EXPECT_EQ(game.trace.Count("error *has no Vehicle*"), 2);
    EXPECT_FALSE(Scenes::Find("Hollow"));
    EXPECT_TRUE(Board("Car").IsPlayerSeated());
}

TEST_F(InTheCity, AMarkedCarStaysShutWithoutAnAdUnlessTheSwitchIsOff) {
    // `Board` hands back the vehicle even if the player was not let in, so the refusal shows in
    // the seat being empty.
    EXPECT_FALSE(Board("SportsCar").IsOccupied());
    EXPECT_TRUE(game.trace.Saw("event Rewarded_ad_Car_Enter"));
    EXPECT_TRUE(Controller().enterBtn->Child(0).IsActiveInHierarchy());

    AdsManager::RC_Car_Door_Enter = false;
    EXPECT_TRUE(Board("SportsCar").IsPlayerSeated());
}

TEST_F(InTheCity, EnteringNothingIsAnError) {
    Rider().EnterVehicle();
    EXPECT_TRUE(game.trace.Saw("error current Vehicle or Traffic vehicle is null"));
    EXPECT_TRUE(IsOnFoot());
}

class WalkingToACar : public InTheCity {
protected:
    void SetUp() override {
        InTheCity::SetUp();
        // Built dormant so that layers and bounds are set before `BringToLife` wakes the mesh.
        SceneObject& navigation = BuildDormant({"Navigation", [](SceneObject&) {}});
        auto& mesh = navigation.AddComponent<NavMesh>();
        mesh.layers = layers::kScenery;
        mesh.low = sites::kCar.position - Vec3{20, 1, 20};
        mesh.high = sites::kCar.position + Vec3{20, 3, 20};
        BringToLife(navigation);

        car = Scenes::Find("Car")->GetComponent<Vehicle>();
        Rider().thirdPersonController->Teleport({car->doorPoint->Position() + Vec3{-4, 0, -5}, Yaw(200)});
        game.Run(0.2f);
        // These fields together make up the walk: the goal, the flag, the agent that steers and
        // the animation. The tests below check that flag, agent and animation are all cleared,
        // whichever way it ends.
        Rider().currentVehicle = car;
        Rider().targePoint = car->doorPoint;
        Rider().followVehicle = true;
        Rider().agent->SetEnabled(true);
        Rider().animator->SetBool("Chase", true);
    }

    Ref<Vehicle> car;
};

TEST_F(WalkingToACar, EndsInItsSeat) {
    EXPECT_TRUE(game.RunUntil([this] { return car->IsPlayerSeated(); }, 8));
    EXPECT_FALSE(Rider().animator->GetBool("Chase") || Rider().agent->IsEnabled());
}

TEST_F(WalkingToACar, IsCancelledByThePlayersOwnMove) {
    // A tenth of a second of S is enough, and the walk must not take itself up again in the 6 s
    // that follow.
    game.Play("wait 0.5\nkey S 0.1\nwait 6");
    EXPECT_FALSE(Rider().followVehicle || Rider().animator->GetBool("Chase") || Rider().agent->IsEnabled());
    EXPECT_TRUE(IsOnFoot());
}

TEST_F(WalkingToACar, EndsWhenTheCarIsGoneOnTheWay) {
    game.Run(0.5f);
    car->Object().Destroy();
    game.Run(2);
    EXPECT_FALSE(Rider().followVehicle || Rider().animator->GetBool("Chase") || Rider().agent->IsEnabled());
    EXPECT_TRUE(IsOnFoot());
    EXPECT_FALSE(game.trace.Saw("error *"));
}

}  // namespace
}  // namespace halvex
