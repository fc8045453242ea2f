/*
 * Follows a walker from the arithmetic of a single step up to whole routes. The WalkJob tests feed
 * the job bare arrays, with no engine; the Walking tests run the full system on a Street and read
 * the target list, the trace or the walker's position. Many of them call RequestNewWaypoint to
 * move on to the next target at once, which makes the order of targets exact without waiting for
 * anyone to walk. Handlers are subscribed after Spawn, so what they record begins with the test's
 * own actions.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_design.h"
#include "engine/core/log.h"
#include "pedestrians/data/pedestrian_waypoint.h"
#include "pedestrians/managers/walk_job.h"
#include "test_street.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

using namespace Internal;
using Walking = Street;

// Arrival means being within 1 m, or within 2 m with the target behind: 1.5 m at 120 degrees
// arrives, 1.5 m straight ahead does not. The angle closes 1/18 of the gap per step, held between
// 1 and 5 degrees, and a gap as small as 4 is closed whole. So 30 gives 30/18, 10 gives 1 and 120
// gives 5; going from 10 to -80 is a gap of 90 and ends at 5.
TEST(WalkJob, FlagsArrivalsAndEasesTheAngle) {
    const struct {
        float bearing, distance, angle;
        bool arrives;
        float nextAngle;
    } cases[] = {
        {180, 0.9f, 0, true, -5},      {0, 1.5f, 0, false, 0}, {120, 1.5f, 0, true, 5}, {120, 2.01f, 0, false, 5},
        {30, 9, 0, false, 30 / 18.0f}, {10, 9, 0, false, 1},   {4, 9, 0, false, 4},     {-80, 9, 10, false, 5},
    };
    for (auto [bearing, distance, angle, arrives, nextAngle] : cases) {
        const Vec3 target = Yaw(bearing) * kForward * distance;
        std::uint8_t needs = false;
        // Starts as the opposite of the expected result, so a job that never wrote it would fail.
        std::uint8_t far = true;
        const std::vector<Vec3> cameras{{0, 0, 100}, {0, 0, 9}};
        WalkJob{{&target, 1}, {&kZero, 1}, {&kForward, 1}, cameras, kUp, 100, {&angle, 1}, {&needs, 1}, {&far, 1}}
            .Execute(0);
        EXPECT_EQ(needs, arrives) << bearing;
        EXPECT_NEAR(angle, nextAngle, 1e-3f) << bearing;
        EXPECT_FALSE(far);
    }

    // Exactly 2 m behind is not yet a miss.
    const Vec3 behind{0, 0, -2};
    std::uint8_t needs = false;
    std::uint8_t far = false;
    float angle = 0;
    WalkJob{{&behind, 1}, {&kZero, 1}, {&kForward, 1}, {}, kUp, 100, {&angle, 1}, {&needs, 1}, {&far, 1}}.Execute(0);
    EXPECT_FALSE(needs);

    // Facing nowhere, there is nothing to turn by; with no camera about, anybody may go.
    const Vec3 target = kRight * 9.0f;
    // Starts at 3, so the 0 below shows that the job resets the angle and does not merely leave
    // it.
    angle = 3;
    WalkJob{{&target, 1}, {&kZero, 1}, {&kZero, 1}, {}, kUp, 100, {&angle, 1}, {&needs, 1}, {&far, 1}}.Execute(0);
    EXPECT_EQ(angle, 0);
    EXPECT_FALSE(needs);
    EXPECT_TRUE(far);
}

TEST(WalkJob, ABatchStepsEachOfItsSlotsAsOneAloneWouldBe) {
    const std::vector<Vec3> cameras{{0, 0, 9}};
    std::vector<Vec3> targets, positions, forwards;
    std::vector<float> angles;
    for (int slot = 0; slot < 7; ++slot) {
        positions.push_back({0, 0, 3.0f * static_cast<float>(slot)});
        // Distances grow by 0.7 m and the angle between facing and target by 70 degrees per slot,
        // so the slots fall on both sides of the arrival limits. Slot 2, at 1.4 m and 140 degrees,
        // has arrived; slot 3, at 2.1 m, has not.
        targets.push_back(positions.back() + Yaw(50.0f * static_cast<float>(slot)) * kForward * (0.7f * slot));
        forwards.push_back(Yaw(-20.0f * static_cast<float>(slot)) * kForward);
        angles.push_back(10.0f * static_cast<float>(slot % 3));
    }
    const auto size = targets.size();
    // Copied before any run, because the job updates the angles in place.
    std::vector<float> batchAngles = angles;
    std::vector<std::uint8_t> needs(size), far(size), batchNeeds(size), batchFar(size);
    const WalkJob batch{targets, positions, forwards, cameras, kUp, 100, batchAngles, batchNeeds, batchFar};
    // Starts at 1 and the lone runs skip slot 0 too, so that slot must come out as it went in.
    batch.Execute(1, static_cast<int>(size));
    for (std::size_t slot = 1; slot < size; ++slot) {
        WalkJob{{&targets[slot], 1}, {&positions[slot], 1}, {&forwards[slot], 1}, cameras, kUp, 100,
                {&angles[slot], 1},  {&needs[slot], 1},     {&far[slot], 1}}
            .Execute(0);
    }
    EXPECT_EQ(batchAngles, angles);
    EXPECT_EQ(batchNeeds, needs);
    EXPECT_EQ(batchFar, far);
}

TEST(AnimatorMethods, EasesBothValuesAndWarnsOfOneThatTheAnimatorLacksAtEachUse) {
    TestEngine game;
    const AnimatorLayer layer{.states{{.name = "Move", .clips{{0, {}}}, .loops = true}}};
    for (const bool hasAngle : {true, false}) {
        std::vector<AnimatorKey> values{AnimatorSpeedID};
        if (hasAngle) values.push_back(AnimatorAngleID);
        Animator& animator = SceneObject::Create("Walker").AddComponent<Animator>(
            MakeGraph({.skeleton{.bones{{}}}, .values = values, .layers{layer}}));
        AnimatorMethods methods(animator);
        game.RunFrames(1);
        // Drops what the set-up wrote, so the count below covers only the calls that follow.
        game.trace.lines.clear();
        methods.FreeWalk(45, 0.5f);
        methods.FreeWalk(45, 0.5f);
        // Each call raises the speed by one frame's delta, far short of 0.5 after two. The angle
        // is also still on its way, at 40 of 45.
        EXPECT_FLOAT_EQ(methods.AnimatorSpeed(), 2 * Time::Delta());
        EXPECT_EQ(methods.AnimatorAngle(), hasAngle ? 40 : 0);
        // Two reads and two writes of the angle, and the one read just now.
        EXPECT_EQ(game.trace.Count("warning *Walker*"), hasAngle ? 0 : 5);
    }
}

/// Stands where it is and hears the turn that the walk job hands over.
class TurnProbe : public PedestrianBehaviour {
public:
    static constexpr std::string_view kName = "TurnProbe";
    // Keeps a reference, so the float must outlive the frames in which the behaviour runs.
    explicit TurnProbe(float& heard) : PedestrianBehaviour(kName), heard(heard) {}

    void Execute(float turnAngle, float /*moveSpeed*/) override { heard = turnAngle; }
    void OnRelease() override {}
    // Makes the probe run again after a reset, which the second life in the test below needs, as
    // it is not started by name there.
    void OnReset() override { Start(); }

private:
    float& heard;
};

TEST_F(Walking, ANewLifeBeginsWithoutTheLastOnesTurn) {
    Start(1);
    float turn = 0;
    Behaviours probe;
    probe.push_back(std::make_unique<TurnProbe>(turn));
    API::SetPedestrianBehaviours(0, std::move(probe));
    Spawn();
    API::StartBehavior<TurnProbe>(0);
    // Moves only the target, to straight behind. The probe never turns the walker, so the angle
    // keeps building up towards 180.
    Events::TriggerDestinationChangedEvent(0, {0, 0, -10});
    game.Run(1.5f);
    ASSERT_GT(std::abs(turn), 170) << "it was turning round";

    API::RemovePedestrian(0);
    // Gives the removal time to go through before the slot is used again.
    game.RunFrames(3);
    Spawn();
    game.RunFrames(1);
    // One step changes the angle by 5 at most, so one carried over from above 170 would still be
    // well above 5.
    EXPECT_LE(std::abs(turn), 5) << "one step from nothing";
}

TEST_F(Walking, HandlersHearTheirIndexOrAllInSubscriptionOrder) {
    struct Listener : Tracked {
        void Hear(int index) { Trace::Write(fmt::format("{}{}", name, index)); }
        std::string name;
    } a, b, c, late;
    a.name = "a", b.name = "b", c.name = "c", late.name = "late";
    IndexedEvent<> event;
    event.SubscribeTo<&Listener::Hear>(1, &a);
    event.Subscribe(&b, &Listener::Hear);
    // Changes the subscriptions in the middle of a raise. At the first 1, `a` and `b` have already
    // been heard, `c` still is, and `late` has to wait for the next raise. At the second 1, the
    // unsubscribing finds nothing left and the additional `late` is again too new to be heard.
    event.Subscribe(this, [&](int index) {
        if (index != 1) return;
        event.UnsubscribeFrom(1, &a);
        event.Unsubscribe(&b, &Listener::Hear);
        event.SubscribeTo<&Listener::Hear>(1, &late);
    });
    event.SubscribeTo<&Listener::Hear>(1, &c);
    {
        // Leaves without unsubscribing; being Tracked is what ends its subscription.
        Listener gone;
        event.SubscribeTo<&Listener::Hear>(1, &gone);
    }
    for (const int index : {0, 1, 1}) event.Raise(index);
    EXPECT_EQ(game.trace.lines, (Lines{"b0", "a1", "b1", "c1", "c1", "late1"}));
}

TEST_F(Walking, APathIsFollowedInTheOwnLaneToItsEnd) {
    AddStraight(4);
    waypoints[3]->triggerEvent = true;
    waypoints[3]->eventData = "door";
    Start();
    Spawn();
    API::SetPedestrianOffset(0, 1);
    // The walker is already heading for waypoint 1, so the first line is for waypoint 2. Offset 1
    // in a lane 2 m wide is 1 m to the left, hence x = -1.
    Events::OnDestinationChanged.Subscribe(this, [](int, const Vec3& to) { Log::Info("to {}", Urban::ToText(to)); });
    Events::OnWaypointReached.Subscribe(this,
                                        [](int, int at, const std::string& data) { Log::Info("{} {}", data, at); });
    Events::OnDestinationReached.Subscribe(this, [](int) { Log::Info("there"); });

    game.Run(20);
    EXPECT_EQ(game.trace.lines,
              (Lines{"log to (-1.00, 0.00, 8.00)", "log to (-1.00, 0.00, 12.00)", "log door 3", "log there"}));
    // The last target is at z = 12 and counts as reached from 1 m away, so the walker stops at 11.
    EXPECT_LT(Distance(PositionOf(), {-1, 0, 11}), 0.2f);

    API::RemovePath(0);
    EXPECT_TRUE(game.RunUntil([] { return PositionOf().z < 5; })) << "it wanders again";
}

TEST_F(Walking, AWandererTurnsBackOnlyAtADeadEnd) {
    AddStraight(4);
    Start();
    Spawn();
    // A one-entry path pins the starting point; RemovePath then hands the walker over to
    // wandering.
    API::SetPath(0, {0});
    API::RemovePath(0);
    Indices passed;
    for (int i = 0; i < 9; ++i) {
        API::RequestNewWaypoint(0);
        passed.push_back(API::GetPreviousWaypointIndex(0));
        EXPECT_EQ(API::GetPathLength(0), 2);
    }
    EXPECT_EQ(passed, (Indices{0, 1, 2, 3, 2, 1, 0, 1, 2}));
}

TEST_F(Walking, FreePositionsCountDownAndAreNoWaypoints) {
    Start();
    Spawn();
    API::SetPath(0, {1, 2, 3});
    API::RequestNewWaypoint(0);
    // The list goes from 2, 3 to -1, 2, 3 and then to -1, 2, -2, 3. Offsets shift waypoints but
    // not free positions: -0.5 moves waypoint 2 to x = 0.5 and leaves the first target at x = 1.
    EXPECT_EQ(API::InsertPositionAsTarget(0, 0, {1, 0, 6}), -1);
    EXPECT_EQ(API::InsertPositionAsTarget(0, 2, {1, 0, 10}), -2);
    API::SetPedestrianOffset(0, -0.5f);
    EXPECT_EQ(API::GetCurrentWaypointPosition(0), Vec3(1, 0, 6));
    EXPECT_EQ(API::GetNextWaypointPosition(0), Vec3(0.5f, 0, 8));
    API::RequestNewWaypoint(0);
    EXPECT_EQ(Targets(), (Indices{2, -2, 3}));
    // Passing -1 does not count, so the previous waypoint is still 1.
    EXPECT_EQ(API::GetPreviousWaypointIndex(0), 1);

    API::DoNotChangeWaypoint(0, true);
    API::RequestNewWaypoint(0);
    EXPECT_EQ(Targets(), (Indices{2, -2, 3}));
}

TEST_F(Walking, ATurnIsSkippedOnlyWhenItIsSharperThanARightAngle) {
    // At waypoint 1 the way to 2 turns by exactly 90 degrees and is kept. The way to 3 leads back,
    // (-5, 1) after (10, 0), so 1 is skipped.
    AddLane({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {5, 0, 1}});
    Start();
    Spawn();
    API::SetPath(0, {0, 1, 2});
    API::RequestNewWaypoint(0);
    EXPECT_EQ(Targets(), (Indices{1, 2}));
    API::SetPath(0, {0, 1, 3});
    API::RequestNewWaypoint(0);
    EXPECT_EQ(Targets(), Indices{3});
}

TEST_F(Walking, SkippingEndsOnAGraphOfNothingButSharpTurns) {
    // A nearly equilateral triangle, closed by the link below: each turn is about 120 degrees, so
    // skipping without a limit would go round for good.
    AddLane({{0, 0, 0}, {6, 0, 0}, {3, 0, 5}});
    Link(2, 0);
    Start();
    Spawn();
    API::RemovePath(0);
    game.Run(20);
    EXPECT_EQ(API::GetPathLength(0), 2);
}

TEST_F(Walking, TheWaypointThatAnEmptyListRestartsFromAnnouncesItsOwnCrossing) {
    AddStraight(4);
    AddCrossing(0, 3);
    Start();
    Spawn();
    API::SetPath(0, {0});
    API::RequestNewWaypoint(0);
    API::RemovePath(0);
    Indices announced;
    // Subscribed after the list has been emptied, so only the restart from waypoint 0, a kerb of
    // the crossing, is recorded.
    Events::OnStreetCrossing.Subscribe(this, [&](int, auto, int waypoint) { announced.push_back(waypoint); });
    API::RequestNewWaypoint(0);
    EXPECT_EQ(announced, Indices{0});
}

TEST_F(Walking, ADestinationIsWalkedToAndOneWithoutARouteIsIgnored) {
    AddStraight(6);
    // Waypoint 6 has no links, so nothing leads to it.
    AddLane({{20, 0, 0}});
    Start();
    Spawn(0, 4, 3);
    API::SetDestination(0, {20, 0, 0});
    EXPECT_EQ(TakeComplaints(), Lines{"warning No path found for pedestrian 0 to (20.00, 0.00, 0.00)"});
    EXPECT_EQ(Targets(), (Indices{3, 2, 1, 0}));

    API::SetDestination(0, {1, 0, 12});
    EXPECT_EQ(Targets(), Indices{3}) << "it is already heading there";
    // The nearest waypoint is 1, at z = 4. Coming from the far side, the walker stops 1 m short,
    // at 5.
    API::SetDestination(0, {1, 0, 3});
    ASSERT_TRUE(RunUntilDoing("DestinationReached"));
    EXPECT_NEAR(PositionOf().z, 5, 0.2f);

    API::AddPedestrianWithDestination(kZero, {20, 0, 0}, PedestrianTypes::Normal);
    EXPECT_EQ(TakeComplaints().back(),
              "warning Path not found from (0.00, 0.00, 0.00) to (20.00, 0.00, 0.00) for "
              "Normal. This request will be ignored");
}

TEST_F(Walking, AnEmptyPathLeavesThePoseFinite) {
    Start();
    Spawn();
    // The empty path is accepted, and the error comes from looking up its first target. A
    // direction taken from no target could turn the rotation into NaN, which is what the finite
    // check looks for.
    API::SetPath(0, {});
    EXPECT_EQ(TakeComplaints(), Lines{"error Path position 0 should be < 0"});
    API::StartBehavior(0, "HasCollided");
    game.Run(3);
    EXPECT_TRUE(IsFinite(API::GetPedestrian(0)->Object().Rotation()));
    EXPECT_EQ(Doing(), "Walk");
}

}  // namespace
}  // namespace halvex::Tarnel::PedestrianSystem
