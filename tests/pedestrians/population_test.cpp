/*
 * Checks when a slot may be filled, when it is freed and what must not survive from one use to the
 * next. Tests set the options and extra lanes first, because Start builds the crowd from them, and
 * then move the camera, change the density or place requests and let frames pass. The expected
 * indices fit a street of twelve waypoints 4 m apart along z, so waypoint 5 is at z = 20.
 */
#include <map>
#include <set>

#include "content/layers.h"
#include "engine/render/camera.h"
#include "pedestrians/behaviours/simple_behaviours.h"
#include "pedestrians/managers/pedestrian_manager.h"
#include "pedestrians/managers/pedestrian_position_validator.h"
#include "pedestrians/managers/pedestrian_waypoint_manager.h"
#include "support/physics_props.h"
#include "test_street.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

using namespace Internal;
using Population = Street;

// Idle slots have a pedestrian too, so each index below the number given to Start can be asked.
int CountActive(int slots) {
    int active = 0;
    for (int slot = 0; slot < slots; ++slot) active += API::GetPedestrian(slot)->IsActive;
    return active;
}

TEST_F(Population, GrowsByOneAFrameUpToTheDensity) {
    options.MinDistanceToAdd = 0;
    Start(8);
    API::SetDensity(5);
    game.RunFrames(2);
    EXPECT_LE(CountActive(8), 2);
    game.Run(2);
    EXPECT_EQ(CountActive(8), 5);
    API::SetDensity(1);
    game.Run(2);
    // Density limits only who is added: lowering it from 5 to 1 sends nobody away.
    EXPECT_EQ(CountActive(8), 5);
}

TEST_F(Population, OnlyThoseFarAwayAndUnseenAreTakenBack) {
    options.DistanceToRemove = 30;
    camera.AddComponent<Camera>();
    Start(1);
    const Pedestrian& walker = Spawn();
    const struct {
        const char* what;
        float z, yaw;
        bool stays;
    } views[] = {{"near, unseen", -10, 180, true}, {"far, seen", -60, 0, true}, {"far, unseen", -60, 180, false}};
    for (const auto& [what, z, yaw, stays] : views) {
        camera.SetPose({{0, 2, z}, Yaw(yaw)});
        game.Run(0.5f);
        EXPECT_EQ(walker.IsActive, stays) << what;
    }

    camera.SetPose({{0, 2, -10}});
    // The slot was freed by the last view and is filled again; walker still refers to the same
    // slot.
    Spawn();
    game.Run(0.5f);
    camera.SetPose({{0, 2, -150}});
    game.Run(0.5f);
    EXPECT_FALSE(walker.IsActive) << "ahead, but too far to be drawn";
}

TEST_F(Population, OneSlotIsExaminedAFrame) {
    options.DistanceToRemove = 30;
    Start(4);
    // The pairs are 0 and 1, 2 and 3, 4 and 5, 6 and 7, so no two walkers share a waypoint.
    for (int slot = 0; slot < 4; ++slot) Spawn(slot, 2 * slot, 2 * slot + 1);
    std::vector<int> removed;
    Events::OnPedestrianRemoved.Subscribe(this, [&](int slot) { removed.push_back(slot); });
    camera.SetPosition({0, 0, -100});
    game.RunFrames(1);  // The walk job hears of the camera's move at the end of this one.
    std::vector<int> perFrame;
    for (int frame = 0; frame < 5; ++frame) {
        const std::size_t before = removed.size();
        game.RunFrames(1);
        perFrame.push_back(static_cast<int>(removed.size() - before));
    }
    // All four are out of range at once, yet one goes in each frame and the fifth frame finds
    // nobody left.
    EXPECT_EQ(perFrame, (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(removed.size(), 4u);
}

TEST_F(Population, NobodyAppearsInPlainSightOrOnSomebodyElse) {
    camera.SetPosition({0, 1, 0});
    AddSolid("Wall", BoxShape{{1, 9, 9}}, {{5, 0, 0}}, layers::kBuilding);
    AddSolid("Player", CapsuleShape{}, {{0, 1, 30.9f}}, layers::kPlayer);
    const PedestrianPositionValidator validator({camera}, {layers::kPedestrian}, {layers::kPlayer}, {layers::kBuilding},
                                                15, false);
    // The point is 10 m from the camera, inside the limit of 15, with nothing in between. Passing
    // true waives that check, and so does the wall in front of x = 10 or a distance of 20. It does
    // not waive the last case, where the player stands 0.9 m away.
    EXPECT_FALSE(validator.IsValid({0, 0, 10}, false));
    EXPECT_TRUE(validator.IsValid({0, 0, 10}, true));
    EXPECT_TRUE(validator.IsValid({10, 0, 0}, false));
    EXPECT_TRUE(validator.IsValid({0, 0, 20}, false));
    EXPECT_FALSE(validator.IsValid({0, 0, 30}, true));
}

TEST_F(Population, ALyingPedestrianKeepsItsSlotAndHoldsUpARequestForIt) {
    Start(1);
    const Pedestrian& walker = Spawn();
    API::StartBehavior<Dead>(0);
    game.RunFrames(2);
    ASSERT_TRUE(walker.RagDollIsActive);

    Indices served;
    // The only slot is taken, so the request has to wait. z = 21 is nearest to waypoint 5, the
    // index expected once it is served.
    API::AddSpecificPedestrian({0, 0, 21}, 0, {this, [&](Pedestrian&, int waypoint) { served.push_back(waypoint); }});
    API::AddExcludedPedestrianToSystem(0);
    API::SetDensity(5);
    camera.SetPosition({0, 0, -60});  // Far enough for random spawns, and too near for removals.
    game.Run(1);
    EXPECT_EQ(served, Indices{});
    EXPECT_FALSE(walker.Object().IsActive());

    // Removal gives up both the slot and the ragdoll, and a single frame is then enough to serve
    // the waiting request.
    API::RemovePedestrian(0);
    game.RunFrames(1);
    EXPECT_EQ(served, Indices{5});
    EXPECT_FALSE(walker.RagDollIsActive);
    EXPECT_FALSE(Scenes::Find("RagDoll"));
}

TEST_F(Population, RemovingAnIdleSlotDoesNothing) {
    options.MinDistanceToAdd = 0;
    Start(3);
    int removals = 0;
    Events::OnPedestrianRemoved.Subscribe(this, [&](int) { ++removals; });
    API::RemovePedestrian(0);
    // A count of walkers that had dropped to -1 would now let two appear, and three slots leave
    // room for that.
    API::SetDensity(1);
    game.Run(1);
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(CountActive(3), 1);
}

// A character destroyed behind the simulation's back is only ever complained of, and the rest live on.
TEST_F(Population, ASlotWhoseCharacterIsGoneIsComplainedOfAndSkipped) {
    options.MinDistanceToAdd = 0;
    Start(2);
    API::GetPedestrian(1)->Object().Destroy();
    API::SetDensity(2);
    game.Run(1);
    const Lines complaints = TakeComplaints();
    // The same complaint may come many times, so the set folds the repeats into one.
    EXPECT_EQ(std::set(complaints.begin(), complaints.end()),
              std::set<std::string>{"error Pedestrian at position 1 is null"});
    EXPECT_TRUE(API::GetPedestrian(0)->IsActive);
}

TEST_F(Population, AReusedSlotKeepsNothingOfItsLastLife) {
    options.DistanceToRemove = 30;
    Start(1);
    Spawn();
    const PedestrianWaypointManager& targets = *PedestrianManager::Instance()->WaypointManager();
    PedestrianManager::Instance()->WaypointManager()->SetCrossingProperty(0, true);
    // z = 4 is waypoint 1.
    API::GetPedestrian(0)->Object().SetPosition({0, 0, 4});
    API::RemovePedestrian(0);
    // The idle slot lies on its old target and far from the camera, so the job raises both of its flags.
    camera.SetPosition({0, 0, 40});
    game.Run(0.1f);
    EXPECT_FALSE(targets.HasCustomPath(0));
    EXPECT_FALSE(targets.IsCrossing(0));

    API::SetDensity(1);
    API::AddPedestrianWithDestination({0, 0, 28}, {0, 0, 44}, PedestrianTypes::Normal);
    game.Run(0.1f);
    // The walker starts at waypoint 7, so 8 must come first. A leftover arrival flag would pass
    // over it and leave 9, 10, 11.
    EXPECT_EQ(Targets(), (Indices{8, 9, 10, 11}));

    // Some frames have no physics step, so the job's verdict on the idle slot can still stand in the frame after the
    // spawn.
    int removals = 0;
    Events::OnPedestrianRemoved.Subscribe(this, [&](int) { ++removals; });
    // Waiting 6 to 11 frames shifts the spawn against the physics steps, so that some round meets
    // the stale verdict.
    for (int phase = 0; phase < 6; ++phase) {
        API::GetPedestrian(0)->Object().SetPosition({0, 0, 4});
        API::RemovePedestrian(0);
        game.RunFrames(6 + phase);
        API::AddSpecificPedestrian({0, 0, 28}, 0);
        game.RunFrames(3);
        // Only the explicit removals may count. The idle slot at z = 4 is 36 m from the camera,
        // beyond the limit of 30, but the new walker at z = 28 is only 12 m away.
        EXPECT_EQ(removals, phase + 1) << phase;
    }
}

TEST_F(Population, APathOrAHoldGivenToAnIdleSlotDoesNotSteerItsSpawn) {
    Start(1);
    API::SetPath(0, {10, 11});
    API::DoNotChangeWaypoint(0, true);
    API::AddSpecificPedestrian({0, 0, 20}, 0);
    API::SetDensity(1);
    game.RunFrames(1);
    EXPECT_NEAR(PositionOf().z, 20, 0.1f);
    game.Run(2);
    // It set out from waypoint 5, where it was requested, and not along the path stored while the
    // slot was idle.
    EXPECT_EQ(API::GetPreviousWaypointIndex(0), 5);
    EXPECT_EQ(API::GetPathLength(0), 2) << "it wanders";
}

TEST_F(Population, SomebodyRequestedAtTheirDestinationHasArrived) {
    Start(1);
    // Both positions resolve to waypoint 5, so there is nowhere to walk.
    API::AddPedestrianWithDestination({0, 0, 20}, {0, 0, 21}, PedestrianTypes::Normal);
    API::SetDensity(1);
    EXPECT_TRUE(RunUntilDoing("DestinationReached", 1));
}

TEST_F(Population, AnyOfSeveralCamerasKeepsSomebodyInPlay) {
    options.DistanceToRemove = 30;
    Start(1);
    const Pedestrian& walker = Spawn();
    SceneObject& distant = SceneObject::Create("Distant");
    distant.SetPosition({200, 0, 0});
    // One camera within range is enough to keep the walker; the other is 200 m off.
    API::SetCameras({distant, camera});
    game.Run(0.5f);
    EXPECT_TRUE(walker.IsActive);
    API::SetCamera(distant);
    game.Run(0.5f);
    EXPECT_FALSE(walker.IsActive);
}

TEST_F(Population, SomebodyOnALoneWaypointAppearsUnturnedAndStands) {
    AddLane({{5, 0, 5}});
    options.InitialDensity = 1;
    Start(1);
    // With no neighbour there is no direction to face. This is checked before any frame runs, so
    // the initial crowd has to be placed by Start itself.
    EXPECT_EQ(API::GetPedestrian(0)->Object().Rotation(), kUnturned);
    EXPECT_EQ(PositionOf(), Vec3(5, 0.1f, 5));
    game.Run(3);
    EXPECT_EQ(Doing(), "DestinationReached");
}

TEST_F(Population, ADisabledAreaIsNeitherSpawnedInNorEntered) {
    options.DisableWaypointsArea = Area{{{0, 0, 0}, 16}};
    options.InitialDensity = -1;
    options.MinDistanceToAdd = 0;
    Start(3);
    std::set<int> visited;
    game.RunUntil(
        [&] {
            for (int slot = 0; slot < 3; ++slot) {
                for (const int target : Targets(slot)) visited.insert(target);
            }
            // Never true, so the run lasts the full minute and the condition merely collects
            // targets.
            return false;
        },
        60);
    // lower_bound(0) skips negative entries, which stand for no target. Waypoint 4 is at z = 16,
    // exactly the radius of the area.
    EXPECT_EQ(*visited.lower_bound(0), 4) << "the waypoint on the rim stays open";
    API::EnableAllWaypoints();
    EXPECT_TRUE(game.RunUntil([] { return API::HasTarget(0, 3); }, 120));
}

TEST_F(Population, SelectorsKeepToTheirWeightsAndTheirCells) {
    using namespace DefaultPedestrianDelegates;
    AddLane({{0, 0, 50}, {1, 0, 50}, {50, 0, 0}});
    waypoints[0]->priority = 3;
    Start();
    const Urban::CellIndex ahead{5, 4};
    const Urban::CellIndex right{4, 5};

    std::map<int, int> picks;
    for (int i = 0; i < 1000; ++i) ++picks[GetPossibleWaypoint(ahead, PedestrianTypes::Normal, true)];
    // Priorities 3 and 1 give the second waypoint a quarter of 1000 picks. The tolerance of 50 is
    // more than three standard deviations, which are about 14.
    EXPECT_NEAR(picks[1], 250, 50);
    EXPECT_EQ(picks[0] + picks[1], 1000);
    EXPECT_EQ(GetPossibleWaypoint(ahead, PedestrianTypes{1}, true), INVALID_WAYPOINT_INDEX);
    EXPECT_EQ(GetForwardSpawnWaypoint({ahead, right}, kZero, kRight, PedestrianTypes::Normal, false), 2);
    // Facing away from the only waypoint in the cell still yields it: direction is a preference,
    // not a condition.
    EXPECT_EQ(GetForwardSpawnWaypoint({right}, kZero, -kRight, PedestrianTypes::Normal, false), 2);
}

TEST_F(Population, TheRandomSelectorStandsInForOneThatFails) {
    options.MinDistanceToAdd = 0;
    Start(1);
    API::SetDensity(1);
    Delegates::SetSpawnWaypointSelector([](const auto&...) { return 99; });
    game.RunFrames(1);
    // A selector's index is checked against the twelve waypoints, and below an exception is
    // caught; each failure becomes one logged error and the slot is still filled.
    EXPECT_EQ(TakeComplaints(), Lines{"error Waypoint index 99 should be < 12"});
    Delegates::SetSpawnWaypointSelector([](const auto&...) -> int { throw std::runtime_error("no"); });
    game.RunFrames(1);
    EXPECT_EQ(TakeComplaints(), Lines{"error Your neighbor selector method has the following error: no"});
    EXPECT_EQ(CountActive(1), 1);
}

}  // namespace
}  // namespace halvex::Tarnel::PedestrianSystem
