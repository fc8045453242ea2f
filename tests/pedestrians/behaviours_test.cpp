/*
 * Tests what makes a pedestrian change its behaviour, and what each behaviour does to its pace,
 * path and body. A test lays out a street, calls Start and then Spawn, and either lets the walker
 * meet real obstacles or raises the contact and trigger events itself to get an exact impact or
 * order. Results are read back through the API by slot, mostly slot 0. Waypoint ids below zero are
 * points that were put into the path on the way, such as the corners round an obstacle, while
 * those of the street start at 0.
 */
#include "content/layers.h"
#include "engine/animation/animator.h"
#include "gameplay/city/event_sender.h"
#include "gameplay/flow/save_data.h"
#include "pedestrians/behaviours/avoid_other_pedestrians.h"
#include "pedestrians/behaviours/default_behaviours.h"
#include "pedestrians/behaviours/has_collided.h"
#include "pedestrians/behaviours/simple_behaviours.h"
#include "support/physics_props.h"
#include "test_street.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

using namespace Internal;

class Behaviour : public Street {
protected:
    static float Pace() { return API::GetPedestrian(0)->GetComponent<Animator>()->GetFloat("Speed"); }

    static Rigidbody& AddCar(const Pose& pose) {
        Rigidbody& car =
            AddBody("Car", BoxShape{{1.9f, 1.4f, 4.4f}}, {pose.position + kUp, pose.rotation}, layers::kVehicle);
        car.mass = 1500;
        // With no gravity the car stays at the height it was given and needs no ground, which most
        // of these tests do not have.
        car.useGravity = false;
        return car;
    }

    /// Walks up to a red light at z = 8, whose far kerb is at z = 20.
    void WaitAtRed() {
        // The crossing joins waypoints 2 and 5, which lie 4 apart along z. A failed assertion
        // leaves just this helper, so the calling test still goes on.
        AddStraight();
        AddCrossing(2, 5);
        Start();
        Spawn();
        ASSERT_TRUE(RunUntilDoing("StopAtCrossing"));
    }

    /// Tells whether slot 0 gets that far without touching anything.
    bool GetsPast(float z) {
        int contacts = 0;
        struct Owner : Tracked {
        } owner;
        // The handler does not look at the slot, so a contact of any walker spoils the result. It
        // refers to a local count, so it is subscribed under an owner that ends with this call and
        // not under the fixture, which lives on.
        Events::OnContactEnter.Subscribe(&owner, [&](int, const Collision&, ObstacleTypes) { ++contacts; });
        return game.RunUntil([z] { return PositionOf().z > z; }, 45) && contacts == 0;
    }
};

TEST_F(Behaviour, TheMostImportantRequestRunsAndATimedRunEnds) {
    Start();
    Spawn();
    Lines changes;
    Events::OnBehaviourChanged.Subscribe(this, [&](int slot, PedestrianBehaviour& now) {
        if (slot == 0) changes.emplace_back(now.Name);
    });
    // The run without an end is asked for first, yet the timed one is more important and goes
    // before it. The request is kept, and takes over when the timed run is done.
    API::StartBehavior<RunForever>(0);
    API::StartBehavior<TimeRun>(0);
    game.Run(0.5f);
    EXPECT_NEAR(Pace(), 0.5f, 0.03f) << "the pace grows by 1 a second";
    game.Run(2.4f);
    EXPECT_EQ(changes, Lines{"TimeRun"});
    // This is 3.2 seconds after the start, and the timed run has ended since 2.9. The pace is
    // still 1, so going from one run to the other causes no slowdown.
    game.Run(0.3f);
    EXPECT_EQ(Pace(), 1);
    API::StopBehaviour<RunForever>(0);
    game.Run(1);
    EXPECT_EQ(changes, (Lines{"TimeRun", "RunForever", "Walk"}));
    EXPECT_EQ(Pace(), 0.5f);
}

TEST_F(Behaviour, ANewSetWalksOnAndTheOldOneHearsNothingMore) {
    WaitAtRed();
    Behaviours set;
    set.push_back(std::make_unique<DestinationReached>());
    set.push_back(std::make_unique<DestinationReached>());
    set.push_back(std::make_unique<Walk>());
    // Taken before the set is moved away, so that it can tell afterwards whether the second
    // behaviour of the same type was thrown out.
    const Ref<PedestrianBehaviour> duplicate = set[1].get();
    const PedestrianBehaviour& old = *API::GetPedestrianBehaviourOfType<DestinationReached>(0);
    API::SetPedestrianBehaviours(0, std::move(set));

    EXPECT_FALSE(duplicate);
    EXPECT_EQ(API::GetPedestrianBehaviourOfType<Walk>(0)->Priority, 2);
    Events::TriggerDestinationReachedEvent(0);
    EXPECT_FALSE(old.CanRun());
    EXPECT_TRUE(GetsPast(14)) << "the hold is lifted";
}

TEST_F(Behaviour, WaitsAtRedCrossesAtGreenAndHurriesWhenItChanges) {
    WaitAtRed();
    // Waypoint 5 is the far kerb. Its change must not release a walker who stands 1 short of the
    // near kerb at z 8.
    Events::TriggerStopStateChangedEvent(5, false);
    game.Run(10);
    EXPECT_NEAR(PositionOf().z, 7, 0.1f) << "only the own kerb's light counts";

    API::SetCrossingState("Zebra", false);
    ASSERT_TRUE(GetsPast(12));
    EXPECT_EQ(Doing(), "Crossing");
    EXPECT_EQ(Pace(), 0.5f);
    // The light changes while the walker is on the road: it must go on, faster, and not stop
    // there. The crossing ends 1 short of the far kerb at 20, hence 19.
    API::SetCrossingState("Zebra", true);
    game.Run(1);
    EXPECT_FLOAT_EQ(Pace(), 0.8f);
    ASSERT_TRUE(RunUntilDoing("Walk"));
    EXPECT_NEAR(PositionOf().z, 19, 0.2f);
}

// The parameter names what keeps the walker from noticing the green light in the usual way.
class MissedGreen : public Behaviour, public testing::WithParamInterface<std::string> {};

TEST_P(MissedGreen, StillEndsTheWait) {
    WaitAtRed();
    if (GetParam() == "Staggering") API::StartBehavior<Hit>(0);
    if (GetParam() == "BehindADetour") API::InsertPositionAsTarget(0, 0, {0, 0, 7.5f});
    // The stagger or the detour has to be under way before the light changes.
    game.Run(0.2f);
    if (GetParam() == "Rerouted") {
        // A new path ends the wait by itself; the light stays red in this case.
        API::SetPath(0, {3, 4, 5});
    } else {
        API::SetCrossingState("Zebra", false);
    }
    EXPECT_TRUE(GetsPast(14));
}
INSTANTIATE_TEST_SUITE_P(All, MissedGreen, testing::Values("Staggering", "BehindADetour", "Rerouted"),
                         [](const auto& info) { return info.param; });

struct Crash {
    float speed;
    std::string outcome;
};
class CarCrash : public Behaviour, public testing::WithParamInterface<Crash> {};

TEST_P(CarCrash, DoesWhatItsSpeedCallsFor) {
    WaitAtRed();
    API::SetPath(0, {3});  // Ends the wait, which would go before the bump.
    AddFlatGround(layers::kGround);
    // The car is 4.4 long and turned to face the walker, so from 2.6 away its front is 2.6 - 2.2 =
    // 0.4 from the walker's middle and hits at close to the speed it was given.
    Rigidbody& car = AddCar({PositionOf() - kRight * 2.6f, Yaw(90)});
    car.SetVelocity(kRight * GetParam().speed);
    ASSERT_TRUE(RunUntilDoing(GetParam().outcome, 1));
    const bool dead = GetParam().outcome == "Dead";
    EXPECT_EQ(API::GetPedestrian(0)->RagDollIsActive, dead);
    EXPECT_EQ(SaveData::npcKilled, dead ? 1 : 0);

    // Taken away so that it neither blocks the walker's way nor holds up the rag doll, which has
    // to end on the ground.
    car.Object().SetActive(false);
    if (dead) {
        game.Run(3);
        EXPECT_LT(API::GetPedestrian(0)->GetRagDollPosition().y, 0.4f);
    } else {
        EXPECT_TRUE(RunUntilDoing("Walk", 5));
    }
}
INSTANTIATE_TEST_SUITE_P(All, CarCrash, testing::Values(Crash{2, "HasCollided"}, Crash{3, "Hit"}, Crash{4.1f, "Dead"}),
                         [](const auto& info) { return info.param.outcome; });

TEST_F(Behaviour, AnImpactCountsFromItsThresholdUp) {
    Start();
    Rigidbody& thing = AddBody("Thing", SphereShape{0.2f}, {{5, 0, 5}});
    thing.mass = 1000;  // So that the impact is a million times the speed.
    thing.useGravity = false;
    const struct {
        float speed;
        std::string_view outcome;
    } impacts[] = {{9, "Dead"}, {8.99f, "Hit"}, {6, "Hit"}, {5.99f, "HasCollided"}};
    // The pairs sit on and just under each limit: 9 kills and 8.99 does not, 6 knocks over and
    // 5.99 is a mere bump.
    for (const auto& [speed, outcome] : impacts) {
        // Each impact gets a new walker, since the last outcome would still be running. The event
        // is raised by hand, so the thing itself never moves.
        Spawn();
        Events::TriggerContactEnterEvent(0, {thing.GetComponent<Collider>(), thing, kRight * speed},
                                         ObstacleTypes::DynamicObject);
        game.RunFrames(1);
        EXPECT_EQ(Doing(), outcome) << speed;
        API::RemovePedestrian(0);
        game.RunFrames(1);
    }
}

TEST_F(Behaviour, AfterABumpATargetUpAStairCanStillBeFaced) {
    // The target is 3 up and about 2.8 away over the ground, which is a slope of some 47 degrees.
    // Turning about the upright cannot close that angle, so a wait for the walker to face the
    // target in all three dimensions would never end.
    AddLane({{0, 0, 0}, {2, 3, 2}});
    Start();
    Spawn().Object().SetRotation(Yaw(200));
    API::StartBehavior<HasCollided>(0);
    game.Run(0.9f);
    EXPECT_EQ(Doing(), "HasCollided");
    EXPECT_TRUE(RunUntilDoing("Walk", 3));
}

// The sidestep round somebody in a doorway lies inside the house, and what a caller asks for is still to be visited.
TEST_F(Behaviour, NeitherAWallNorAPostIsBumpedIntoForEverAndAPointThatWasAskedForStays) {
    Start();
    Spawn();
    // The house's wall is at x 12 - 10 = 2 and the person in the doorway at 6, so a point beside
    // that person cannot be reached. The post stands right on the lane.
    AddSolid("House", BoxShape{{20, 9, 200}}, {{12, 0, 0}}, layers::kBuilding);
    AddSolid("Post", BoxShape{{0.4f, 9, 0.4f}}, {{0, 0, 18}}, layers::kProp);
    Pedestrian& inDoorway = *API::GetPedestrian(1);
    inDoorway.Object().SetPose({{6, 0, 1}, Yaw(-90)});
    Events::TriggerPedestrianTriggerEnterEvent(0, inDoorway);
    Events::TriggerPedestrianTriggerExitEvent(0, inDoorway);
    // The next waypoint of the street is exactly 4 away, so a greater distance shows that another
    // point has been put before it.
    ASSERT_GT(Distance(API::GetCurrentWaypointPosition(0), kZero), 4) << "the sidestep";
    const Vec3 asked{-3, 0, 10};
    // Position 1 places it behind the sidestep, so giving up the one must not drop the other.
    API::InsertPositionAsTarget(0, 1, asked);

    // The closest approach is kept because the walker has long left the point when the run ends at
    // z 22.
    float nearest = Distance(PositionOf(), asked);
    EXPECT_TRUE(game.RunUntil(
        [&] {
            nearest = std::min(nearest, Distance(PositionOf(), asked));
            return PositionOf().z > 22;
        },
        60));
    EXPECT_LT(nearest, 1);
}

TEST_F(Behaviour, TheBumpsOfASlotsLastLifeDoNotCount) {
    Start();
    Collider& wall = AddSolid("Wall", BoxShape{{1, 9, 9}}, {{1, 0, 0}}, layers::kBuilding);
    const auto bump = [&] {
        Events::TriggerContactEnterEvent(0, {wall, {}, kZero, kZero, -kRight}, ObstacleTypes::StaticObject);
    };
    Spawn();
    // Three bumps send the walker along the wall. Two here and one in the next life would make
    // three if the count outlived the walker, so that target must still be a waypoint of the
    // street, and it takes two more bumps to change it.
    bump();
    bump();
    API::RemovePedestrian(0);
    game.RunFrames(1);
    Spawn();
    bump();
    EXPECT_GE(Targets().front(), 0) << "no way along the wall after one bump";
    bump();
    bump();
    EXPECT_LT(Targets().front(), 0);
}

// The corners round an earlier obstacle are as blind as those round the last one.
TEST_F(Behaviour, AWayAlongAWallDropsTheCornersOfEveryObstacleStillAhead) {
    AddLane({{0, 0, 0}, {0, 0, 10}});
    Start();
    Spawn();
    Collider& first = AddSolid("Box", BoxShape{{2, 2, 2}}, {{1, 0, 5}}, layers::kBuilding);
    // The bin stands nearer than the box, so its corners are added while those of the box are
    // still ahead.
    Collider& second = AddSolid("Bin", BoxShape{{1, 2, 1}}, {{1, 0, 2}}, layers::kBuilding);
    Collider& wall = AddSolid("Wall", BoxShape{{1, 9, 9}}, {{-1, 0, 0}}, layers::kBuilding);
    Events::TriggerObjectTriggerStayEvent(0, first, ObstacleTypes::StaticObject);
    Events::TriggerObjectTriggerExitEvent(0);
    const int withFirst = API::GetPathLength(0);
    Events::TriggerObjectTriggerStayEvent(0, second, ObstacleTypes::StaticObject);
    ASSERT_GT(API::GetPathLength(0), withFirst);

    // The wall is on the left, as the normal to the right tells, and the third bump makes the way
    // along it. That must replace the corners of both obstacles, leaving one id below zero at the
    // front.
    for (int bump = 0; bump < 3; ++bump) {
        Events::TriggerContactEnterEvent(0, {wall, {}, kZero, kZero, kRight}, ObstacleTypes::StaticObject);
    }
    const Indices targets = Targets();
    EXPECT_EQ(std::ranges::count_if(targets, [](int id) { return id < 0; }), 1) << "only the way along the wall";
    EXPECT_LT(targets.front(), 0);
}

TEST_F(Behaviour, AMissingBodyOrSenderOrBehaviourOnlySkipsItsStep) {
    Start();
    Pedestrian& walker = Spawn();
    Pedestrian& idle = *API::GetPedestrian(1);
    walker.GetRigidBody()->Destroy();
    walker.GetComponent<EventSender>()->Destroy();
    // Lets the destroyed components go before the events reach for them.
    game.RunFrames(1);

    // Slot 1 was never spawned and now has no behaviour either, so it takes part both as the one
    // bumped into and as the one receiving an event.
    idle.CurrentBehaviour = nullptr;
    Events::TriggerContactEnterEvent(0, {idle.GetComponent<Collider>(), idle.GetRigidBody()},
                                     ObstacleTypes::Pedestrian);
    Events::TriggerPedestrianTriggerEnterEvent(1, walker);
    Events::TriggerContactEnterEvent(0, {walker.GetComponent<Collider>()}, ObstacleTypes::StaticObject);
    EXPECT_TRUE(RunUntilDoing("HasCollided", 0.1f));
    API::StartBehavior<Dead>(0);
    game.RunFrames(2);
    EXPECT_TRUE(walker.RagDollIsActive);
}

TEST_F(Behaviour, WalkingIntoSomebodysBackSlowsDownForAWhile) {
    Start();
    Pedestrian& behind = Spawn(0, 0, 1);
    Pedestrian& ahead = Spawn(1, 2, 3);
    ahead.WalkSpeed = 0.25f;
    const auto bump = [](Pedestrian& walker, Pedestrian& other) {
        Events::TriggerContactEnterEvent(walker.PedestrianIndex, {other.GetComponent<Collider>(), other.GetRigidBody()},
                                         ObstacleTypes::Pedestrian);
    };
    // The two walk the same way, so each bump is the same contact seen from one side. The one in
    // front is hit from behind and must keep its speed.
    bump(ahead, behind);
    bump(behind, ahead);
    game.Run(1.9f);
    EXPECT_EQ(ahead.WalkSpeed, 0.25f);
    EXPECT_FLOAT_EQ(behind.WalkSpeed, 0.2f);
    // After 4.1 seconds in all the slowdown must be over, while at 1.9 it still held.
    game.Run(2.2f);
    EXPECT_GE(behind.WalkSpeed, behind._minWalkSpeed);
}

TEST_F(Behaviour, SomebodyWhoHasArrivedStandsAndTurnsNoMore) {
    Start();
    Spawn();
    API::SetPath(0, {1});
    ASSERT_TRUE(RunUntilDoing("DestinationReached", 10));
    // Whatever turn it was in the middle of when it got there.
    API::GetPedestrian(0)->GetComponent<Animator>()->SetFloat("Angle", 40);
    // Taken after the turn was set, so any turning that goes on during the next second shows as a
    // difference.
    const Quat facing = API::GetPedestrian(0)->Object().Rotation();
    game.Run(1);
    EXPECT_EQ(Pace(), 0);
    EXPECT_LT(Angle(API::GetPedestrian(0)->Object().Forward(), facing * kForward), 0.1f);
}

TEST_F(Behaviour, ABoxOnTheRightIsPassedByItsTwoLeftCorners) {
    AddLane({{0, 0, 0}, {0, 0, 10}});
    Start();
    Spawn();
    // The box covers x 0 to 2 and z 4 to 6, so its left corners are (0, 4) and (0, 6). The points
    // lie 0.85 outside them on both axes: -0.85 with 4 - 0.85 = 3.15 and with 6 + 0.85 = 6.85.
    Collider& box = AddSolid("Box", BoxShape{{2, 2, 2}}, {{1, 0, 5}}, layers::kBuilding);
    Events::TriggerObjectTriggerStayEvent(0, box, ObstacleTypes::StaticObject);
    EXPECT_LT(Distance(API::GetCurrentWaypointPosition(0), {-0.85f, 0, 3.15f}), 0.01f);
    EXPECT_LT(Distance(API::GetNextWaypointPosition(0), {-0.85f, 0, 6.85f}), 0.01f);

    Events::TriggerObjectTriggerExitEvent(0);
    Events::TriggerObjectTriggerStayEvent(0, box, ObstacleTypes::StaticObject);
    // The two corners and the end of the lane make 3.
    EXPECT_EQ(API::GetPathLength(0), 3) << "no more corners while those are ahead";
    EXPECT_TRUE(GetsPast(8));
}

TEST_F(Behaviour, ThePlayerIsWalkedRoundWhereverHeStands) {
    Start();
    SceneObject& player = AddSolid("Player", CapsuleShape{0.3f, 1.8f}, {}, layers::kPlayer).Object();
    // The places are on the lane, on a waypoint at z 12 and a little to either side, so both ways
    // round get used or blocked in turn.
    for (const Vec3& place : {Vec3(0, 1, 10), Vec3(0, 1, 12), Vec3(0.3f, 1, 11), Vec3(-0.4f, 1, 12.8f)}) {
        player.SetPosition(place);
        Spawn();
        EXPECT_TRUE(GetsPast(20)) << Urban::ToText(place);
        API::RemovePedestrian(0);
    }
}

TEST_F(Behaviour, AParkedCarIsWalkedRoundHoweverItStands) {
    Start();
    SceneObject& car = AddCar({}).Object();
    // These are 3 * 4 * 5 = 60 stands. Unlike GetsPast, the check allows a touch on the way and
    // asks just that the walker gets through.
    for (const float x : {0.0f, 0.6f, -1.5f}) {
        for (const float z : {12.0f, 13.0f, 14.0f, 15.0f}) {
            for (const float yaw : {0.0f, 20.0f, 45.0f, 90.0f, 120.0f}) {
                car.SetPose({{x, 1, z}, Yaw(yaw)});
                Spawn();
                EXPECT_TRUE(game.RunUntil([] { return PositionOf().z > 24; }, 55)) << x << " " << z << " " << yaw;
                API::RemovePedestrian(0);
            }
        }
    }
}

TEST_F(Behaviour, AWaypointUnderAnObstacleIsPassedOnTheSecondApproach) {
    Start();
    Spawn();
    // Waypoint 1 is at z 4, under the middle of the car, where the walker cannot get to.
    Collider& car = *AddCar({{0, 0, 4}}).GetComponent<Collider>();
    Events::TriggerObjectTriggerStayEvent(0, car, ObstacleTypes::StaticObject);
    EXPECT_TRUE(API::HasTarget(0, 1));
    while (API::GetCurrentWaypointIndex(0) < 0) API::RemoveWaypointFromPath(0, API::GetCurrentWaypointIndex(0));
    // With the detour's points removed, waypoint 1 is next again and the same car is met a second
    // time. Now the waypoint has to go, or the walker would circle it for ever.
    Events::TriggerObjectTriggerExitEvent(0);
    Events::TriggerObjectTriggerStayEvent(0, car, ObstacleTypes::StaticObject);
    EXPECT_FALSE(API::HasTarget(0, 1));
}

TEST_F(Behaviour, AFallIsToldToTheTrafficAndTheRagDollIsPutBackForTheNext) {
    struct Traffic final : Tracked, Urban::IRoadTraffic {
        bool IsInitialized() const override { return true; }
        void TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) override {
            notices.push_back(static_cast<int>(colliders.size()));
        }
        Indices notices;
    } traffic;
    AddFlatGround(layers::kGround);
    Start();
    Urban::IRoadTraffic::current = traffic;
    int removals = 0;
    Events::OnPedestrianRemoved.Subscribe(this, [&](int) { ++removals; });

    // The second life starts elsewhere, so a rag doll left where the first one fell would fail the
    // check of the distance.
    for (const int waypoint : {0, 5}) {
        const Pedestrian& walker = Spawn(0, waypoint, waypoint + 1);
        API::StartBehavior<Dead>(0);
        ASSERT_TRUE(RunUntilDoing("Dead"));
        EXPECT_LT(Distance(walker.GetRagDollPosition(), PositionOf() + kUp * 0.9f), 0.2f) << "it starts upright";
        game.Run(2);
        API::RemovePedestrian(0);
    }
    EXPECT_EQ(removals, 4);
    // Each life brings two removals, one for the fall and one for the slot, so two lives make 4.
    // In parentheses this means four notices of 14, not the pair 4 and 14.
    EXPECT_EQ(traffic.notices, Indices(4, 14)) << "three colliders of the walker and eleven of the rag doll";
}

TEST_F(Behaviour, ADetourThatHasNoFreeCornerAnyMoreIsGivenUp) {
    Start();
    Spawn();
    Collider& player = AddSolid("Player", CapsuleShape{0.3f, 1.8f}, {{0, 1, 3}}, layers::kPlayer);
    Vec3 announced = kZero;
    Events::OnDestinationChanged.Subscribe(this, [&](int, const Vec3& target) { announced = target; });
    Events::TriggerObjectTriggerStayEvent(0, player, ObstacleTypes::Player);
    game.RunFrames(3);
    EXPECT_EQ(API::GetPathLength(0), 12) << "one detour point";
    EXPECT_NEAR(std::abs(announced.x), 1, 0.01f);

    // The fence is 9 wide and stands between the walker, moved back to z -1, and the player, so no
    // point beside the player can be reached. The path loses the detour, and the waypoint at z 4
    // is announced again.
    AddSolid("Fence", BoxShape{{9, 4, 0.1f}}, {{0, 1, 1.8f}}, layers::kPlayer);
    API::GetPedestrian(0)->Object().SetPosition({0, 0, -1});
    game.RunFrames(1);
    EXPECT_EQ(API::GetPathLength(0), 11);
    EXPECT_EQ(announced, Vec3(0, 0, 4));
}

TEST_F(Behaviour, OncomersStepAsideAndTheFasterOvertakes) {
    Start();
    Spawn(0, 0, 1);
    // From waypoint 3 towards 2, so it comes straight at slot 0.
    Spawn(1, 3, 2);
    EXPECT_TRUE(RunUntilDoing("AvoidOtherPedestrians"));
    EXPECT_LT(API::GetCurrentWaypointIndex(0), 0);
    EXPECT_TRUE(game.RunUntil([] { return PositionOf(0).z > 12 && PositionOf(1).z < 2; }, 12));

    API::RemovePedestrian(1);
    Pedestrian& slow = Spawn(1, 4, 5);
    slow.WalkSpeed = 0.2f;
    API::SetPedestrianOffset(1, 0.2f);
    EXPECT_TRUE(game.RunUntil([] { return PositionOf(0).z > PositionOf(1).z + 1; }));
    // The slow walker keeps 0.2 to one side; passing it at a distance of 0.5 gives 0.2 - 0.5 =
    // -0.3.
    EXPECT_FLOAT_EQ(API::GetPedestrian(0)->Offset, -0.3f);
}

TEST(Sidestep, SegmentsCrossOnlyWithinBoth) {
    // The first segment runs along z from 0 to 4. Height is ignored, as the points at y 5 show,
    // and touching at an end counts. A parallel segment beside it does not cross, but one on the
    // same line that overlaps it does.
    const auto crosses = [](Vec3 a, Vec3 b) {
        return AvoidOtherPedestrians::LineSegmentsIntersect(kZero, {0, 0, 4}, a, b);
    };
    EXPECT_TRUE(crosses({-1, 5, 2}, {1, 5, 2}));
    EXPECT_TRUE(crosses({0, 0, 4}, {1, 0, 4}));
    EXPECT_FALSE(crosses({-1, 0, 5}, {1, 0, 5}));
    EXPECT_FALSE(crosses({1, 0, 0}, {1, 0, 4}));
    EXPECT_TRUE(crosses({0, 0, -1}, {0, 0, 2}));
}

TEST_F(Behaviour, ContactsAreSortedByLayerAndSpeed) {
    Start();
    // The game's own walkers do not look at walls.
    for (const auto& collider : API::GetPedestrian(0)->Object().GetComponentsInChildren<Collider>()) {
        collider->overlooks = {};
    }
    // Standing still keeps the walker from reaching the thing or leaving it behind.
    Spawn().WalkSpeed = 0;
    Lines heard;
    const auto note = [&](const char* what) {
        return [&heard, what](int, Collider&, ObstacleTypes kind) {
            heard.push_back(what + std::to_string(static_cast<int>(kind)));
        };
    };
    Events::OnObjectTriggerEnter.Subscribe(this, note("enter "));
    Events::OnObjectTriggerStay.Subscribe(this, note("stay "));
    Events::OnObjectTriggerExit.Subscribe(this, [&](int) { heard.emplace_back("exit"); });
    const struct {
        int layer;
        float speed;
        bool trigger;
        Lines events;
    } cases[] = {
        {layers::kPlayer, 0, false, {"enter 0", "stay 0", "exit"}},
        {layers::kVehicle, 1.1f, false, {"enter 1", "stay 1", "exit"}},
        {layers::kVehicle, 0.9f, false, {"enter 1", "stay 2", "exit"}},
        {layers::kBuilding, 2, false, {"enter 2", "stay 2", "exit"}},
        {layers::kPedestrian, 0.1f, false, {"enter 1", "stay 1", "exit"}},
        {layers::kVehicle, 0, true, {}},
    };
    // The two vehicle rows differ in speed alone: at 1.1 the stay is reported as a moving object
    // and at 0.9 as a standing one. A trigger collider must raise nothing.
    for (const auto& [layer, speed, trigger, events] : cases) {
        heard.clear();
        const SceneObject& walker = API::GetPedestrian(0)->Object();
        Rigidbody& thing = AddBody("Thing", SphereShape{0.2f}, {walker.ToWorld({0, 1, 1.3f})}, layer);
        thing.GetComponent<Collider>()->isTrigger = trigger;
        thing.useGravity = false;
        thing.SetVelocity(kUp * speed);
        game.RunUntil([&] { return !heard.empty(); }, 0.05f);
        // Reporting the collider as removed brings the exit without waiting for the thing to move
        // away.
        API::TriggerColliderRemovedEvent(thing.GetComponent<Collider>());
        EXPECT_EQ(heard, events) << layer;
        // The thing on the pedestrian layer has no Pedestrian component, which brings two
        // complaints. They are taken out here, so that they do not count in a later round.
        EXPECT_EQ(TakeComplaints().size(), layer == layers::kPedestrian ? 2u : 0u);
        thing.Object().SetActive(false);
        game.RunFrames(3);
    }
}

}  // namespace
}  // namespace halvex::Tarnel::PedestrianSystem
