/*
 * Plays the full game with its player, cars, traffic lights and crowd, and judges the crowd from
 * outside through the pedestrian API, its events and the scene's objects. The fixture starts the
 * mode and runs an opening script before a test body begins; after that a test steers the game
 * with further scripts, raw key input or direct changes to the scene. Checks either walk the slots
 * by index or count what event handlers record while the game runs. The long tests sample at
 * intervals and keep the worst value seen.
 */
#include <map>
#include <set>

#include "content/city/sites.h"
#include "content/layers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kits/character/simple_melee_ai.h"
#include "kits/combat/health_controller.h"
#include "pedestrians/api.h"
#include "pedestrians/data/pedestrian_waypoint.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"
#include "support/test_game.h"
#include "traffic/junction.h"
#include "traffic/lane.h"
#include "traffic/pedestrian_crossing.h"
#include "traffic/traffic_component.h"
#include "urban/grid/grid_data_handler.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

// Nothing here passes this number to the game, so it has to agree with the slots the scene sets
// up: the loops ask for each index below it.
constexpr int kSlots = 80;

class CityCrowd : public testing::Test {
protected:
    CityCrowd() {
        game.StartMode();
        game.Play("forbid error *\nforbid warning *\nwait 3");
    }

    static int CountWalking() {
        int count = 0;
        // This reads the scene object's flag, not the slot's own IsActive, so a slot that is in
        // use while its walker is hidden adds nothing.
        for (int slot = 0; slot < kSlots; ++slot) count += API::GetPedestrian(slot)->Object().IsActive();
        return count;
    }

    // Immortality here is a maximum of a million health, not a switch that turns damage off.
    static void MakeThePlayerImmortal() { Scenes::Find("Player")->GetComponent<HealthController>()->maxHealth = 1e6; }

    static int CountNearCamera(float metres) {
        int count = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const SceneObject& walker = API::GetPedestrian(slot)->Object();
            count += walker.IsActive() && Distance(walker.Position(), Camera::Main()->Object().Position()) < metres;
        }
        return count;
    }

    TestGame game;
};

/// Tells for how long the slowest walker has kept within a few steps of one place.
class LoiterWatch {
public:
    // Call it often, because a walker is seen only at the moment of a call. Somebody who goes 5 m
    // from the recorded place and then 4 m further has left it; somebody circling within 8 m has
    // not, and their time keeps growing.
    double Look() {
        double longest = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const SceneObject& walker = API::GetPedestrian(slot)->Object();
            Stay& stay = stays[slot];
            // A hidden walker starts afresh at each look, so an idle slot never counts as
            // loitering. Only the place is given, which lets the default for since restart the
            // clock.
            if (!walker.IsActive() || Distance(walker.Position(), stay.place) > 8) stay = {walker.Position()};
            longest = std::max(longest, Time::Now() - stay.since);
        }
        return longest;
    }

private:
    struct Stay {
        Vec3 place = kZero;
        double since = Time::Now();
    };
    std::array<Stay, kSlots> stays;
};

TEST_F(CityCrowd, TheWalkwaysAreClearConnectedAndCrossOnlyAtZebras) {
    const Urban::GridDataHandler& grid = *API::GetGridDataHandler();
    for (const int index : grid.GetAllPedestrianPlayModeWaypoints()) {
        const Internal::PedestrianWaypoint& waypoint = *API::GetWaypointFromIndex(index);
        SCOPED_TRACE(Urban::ToText(waypoint.Position()));
        // Junctions lie on multiples of 80, so this is the offset from the nearest one. For x = 75
        // and z = -130 the nearest is (80, -160), which gives -5 and 30; the smaller distance, 5,
        // is then held against half the road's width.
        const Vec3 fromJunction = waypoint.Position() - glm::round(waypoint.Position() / 80.0f) * 80.0f;
        const bool onRoad = std::min(std::abs(fromJunction.x), std::abs(fromJunction.z)) < StreetPlan::kRoadHalfWidth;
        ASSERT_EQ(waypoint.Crossing(), onRoad);

        for (const int link : waypoint.Neighbors()) {
            const Internal::PedestrianWaypoint& next = *API::GetWaypointFromIndex(link);
            // Where a link steps between pavement and road, the end on the pavement has to know
            // its intersection.
            if (next.Crossing() != onRoad) {
                ASSERT_TRUE((onRoad ? next : waypoint).AssociatedIntersection());
            }
            // Both edges of the walkway are swept, not just its middle. A ball of radius 0.3 at
            // height 0.6 clears the lowest 0.3 m, so the ground and low kerbs do not count as
            // obstacles.
            for (const float offset : {-1.0f, 1.0f}) {
                const Vec3 from = waypoint.Position() + waypoint.LaneShift(offset) + kUp * 0.6f;
                const Vec3 way = next.Position() + next.LaneShift(offset) + kUp * 0.6f - from;
                EXPECT_FALSE(Physics::SphereCast(from, 0.3f, way, Length(way), {{layers::kBuilding, layers::kProp}}));
            }
        }
    }
    for (const Urban::SpawnWaypoint& spawn : grid.GetAllPedestrianSpawnWaypoints()) {
        ASSERT_FALSE(API::GetWaypointFromIndex(spawn.WaypointIndex())->Crossing());
    }
    // A path between opposite corners of the city shows that the network hangs together.
    EXPECT_TRUE(API::GetPath({-230, 0, -230}, {230, 0, 230}, PedestrianTypes::Normal));
}

TEST_F(CityCrowd, ACrossingKnowsWhoIsOnItAndKeepsCarsOutUntilTheyArriveOrGo) {
    const auto crossings = Scenes::FindAll<PedestrianCrossing>();
    const auto isOccupied = [](const auto& crossing) { return crossing->IsOccupied(); };
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::any_of(crossings, isOccupied); }, 60));
    const Ref<PedestrianCrossing> first = *std::ranges::find_if(crossings, isOccupied);
    // The same crossing must still be occupied four seconds later, so one brief touch is not
    // enough.
    game.Run(4);
    EXPECT_TRUE(first->IsOccupied());

    // Somebody who is still on it when the walk signal ends keeps the cars out of that arm.
    const int arm = static_cast<int>(first->arm);
    const auto junctions = Scenes::FindAll<Junction>();
    const Ref<Junction> junction =
        *std::ranges::find_if(junctions, [&](const Ref<Junction>& each) { return each->crossings[arm] == first; });
    ASSERT_TRUE(game.RunUntil([&] { return !junction->Shown().IsWalk(arm); }, 10));
    ASSERT_TRUE(first->IsOccupied());
    int ways = 0;
    for (const Lane& way : Scenes::FindFirst<TrafficComponent>()->lanes) {
        // A lane matters if it enters or leaves by this arm, since either way its cars drive over
        // the crossing.
        if (way.junction != junction || (way.entryArm != arm && way.exitArm != arm)) continue;
        EXPECT_FALSE(junction->IsFree(way));
        ++ways;
    }
    // Without this the loop could pass by finding no lane at all.
    EXPECT_GT(ways, 0);
    EXPECT_TRUE(game.RunUntil([&] { return !first->IsOccupied(); }, 20));

    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::any_of(crossings, isOccupied); }, 60));
    // No frame runs between the removals and the check, so removing a walker has to release its
    // crossing at once.
    for (int slot = 0; slot < kSlots; ++slot) API::RemovePedestrian(slot);
    EXPECT_TRUE(std::ranges::none_of(crossings, isOccupied));
}

TEST_F(CityCrowd, KeepsUpWithADriver) {
    Scenes::Find("Car")->SetPose({{StreetPlan::kLaneOffset, 0.2f, -215}});
    Scenes::Find("Traffic")->SetActive(false);
    // W is not released, so the car drives on while RunUntil steps the game.
    game.Play("goto Car\nwait 0.5\ntap Enter\nwait 4\nkeydown W");
    int fewest = kSlots;
    ASSERT_TRUE(game.RunUntil([&] {
        // The condition doubles as a sampler: it notes the thinnest crowd each time it is asked
        // whether the drive is over.
        fewest = std::min(fewest, CountNearCamera(60));
        return Camera::Main()->Object().Position().z > 150;
    }));
    EXPECT_GE(fewest, 15);
}

TEST_F(CityCrowd, DrivingDownThePavementCountsAKill) {
    Scenes::Find("Car")->SetPose({{StreetPlan::kWalkLine, 0.2f, -225}});
    game.Play("goto Car\nwait 0.5\ntap Enter\nwait 9\nkeydown W\nexpect event npc_1_killed");
    EXPECT_TRUE(Scenes::Find("PedestriansHolder/RagDoll"));
}

TEST_F(CityCrowd, AWalkerWhoTurnsToFightKeepsItsSlotUntilTheFighterHasGone) {
    MakeThePlayerImmortal();
    game.Play("wait 10");
    const int walking = CountWalking();
    game.Play("goto Walker*\ntap Fire\nwait 1");
    const Ref<SceneObject> fighter = Scenes::Find("Fighter");
    ASSERT_TRUE(fighter);
    int hidden = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Pedestrian& pedestrian = *API::GetPedestrian(slot);
        // A slot in use whose walker is hidden without a ragdoll is the one the fighter came from.
        if (pedestrian.IsActive && !pedestrian.Object().IsActive() && !pedestrian.RagDollIsActive) hidden = slot;
    }
    ASSERT_GE(hidden, 0);
    int removals = 0;
    // Only removals of that slot are counted; others may come and go meanwhile.
    Events::OnPedestrianRemoved.Subscribe(&game, [&](int slot) { removals += slot == hidden; });

    // Long enough for the removal check to have come round to every slot, more than once.
    game.Play("wait 5");
    EXPECT_EQ(removals, 0);
    fighter->Destroy();
    game.Play("wait 5");
    EXPECT_EQ(removals, 1);
    EXPECT_GE(CountWalking(), walking);
}

using LongCityCrowd = CityCrowd;

// The player runs round in circles in one place, shooting every two seconds, and cannot die.
TEST_F(LongCityCrowd, AnHourOfFightingInOnePlaceKeepsTheStreetsFullAndTheFightersFew) {
    MakeThePlayerImmortal();
    Input::SendKey(Key::Digit2, true);
    Input::SendKey(Key::W, true);
    int mostFighters = 0;
    int fewestWalking = kSlots;
    // At 60 frames a second this is 216000 frames, or one hour.
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
        Input::SendLook({0.4f, 0});
        // The key is down for one frame in 120 and sent as released in the other 119, so each shot
        // is a new press.
        Input::SendKey(Key::F, frame % 120 == 0);
        game.RunFrames(1);
        // Sampling starts after the first minute and then happens every ten seconds.
        if (frame % 600 > 0 || frame < 3600) continue;
        mostFighters = std::max(mostFighters, static_cast<int>(Scenes::FindAll<SimpleMeleeAI>().size()));
        fewestWalking = std::min(fewestWalking, CountWalking());
    }
    // If nobody ever fought, the upper limit below would prove nothing.
    EXPECT_GT(mostFighters, 0);
    EXPECT_LE(mostFighters, 20);
    EXPECT_GE(fewestWalking, 60);
}

TEST_F(LongCityCrowd, HalfAnHourKeepsTheStreetsFullAndMoving) {
    // The player and two cars are in everybody's way.
    Scenes::Find("Car")->SetPose({{StreetPlan::kWalkLine, 0.2f, -122}});
    Scenes::Find("SportsCar")->SetPose({{30, 0.2f, -160 + StreetPlan::kWalkLine}, Yaw(60)});
    const char* const kStands[] = {"goto 7.75 0 -138", "goto 7.75 0 20", "goto -200 0 87.75", "goto 120 0 -232"};

    // The keys are views, so the text of a behaviour's name has to outlive these counts.
    std::map<std::string_view, int> begun;
    Events::OnBehaviourChanged.Subscribe(&game, [&](int, PedestrianBehaviour& now) { ++begun[now.Name]; });
    // A light that changes while a request is under way may catch the very last one to set off.
    int setOffAtRed = 0;
    // Both kinds of change are recorded. The time is used only while the waypoint says stop, and
    // then the latest change is the one that turned it red.
    std::map<int, double> turnedRed;
    Events::OnStopStateChanged.Subscribe(&game, [&](int waypoint, bool) { turnedRed[waypoint] = Time::Now(); });
    std::set<int> onTheRoad;
    Events::OnDestinationChanged.Subscribe(&game, [&](int slot, const Vec3&) {
        const int passed = API::GetPreviousWaypointIndex(slot);
        const int target = API::GetCurrentWaypointIndex(slot);
        if (passed < 0 || target < 0) return;
        if (!API::GetWaypointFromIndex(target)->Crossing()) {
            // insert succeeds only for the first road waypoint of a crossing, so a walker is
            // judged when stepping off the pavement and not again halfway over. With a light that
            // turned red at 100 s, setting off at 103 s is tolerated and at 106 s is counted.
            onTheRoad.erase(slot);
        } else if (onTheRoad.insert(slot).second && API::GetWaypointFromIndex(passed)->Stop()) {
            setOffAtRed += Time::Now() > turnedRed[passed] + 5;
        }
    });

    LoiterWatch watch;
    for (const char* stand : kStands) {
        game.Play(std::string(stand) + "\nwait 10");
        // Each stand lasts 10 + 440 = 450 seconds, and four of them make the half hour. The first
        // ten seconds let the crowd gather round the new place before it is measured.
        for (int second = 10; second < 450; ++second) {
            game.Play("wait 1");
            ASSERT_LT(watch.Look(), 60) << stand << ", second " << second;
            ASSERT_GE(CountNearCamera(90), 60) << stand << ", second " << second;
            // At the edge of the city only half of this circle has streets.
            ASSERT_GE(CountNearCamera(65), 15) << stand << ", second " << second;
        }
    }
    EXPECT_EQ(setOffAtRed, 0);
    EXPECT_EQ(begun["Dead"], 0) << "the traffic runs nobody over";
    for (const char* name : {"StopAtCrossing", "Crossing", "AvoidStaticObstacles", "AvoidDynamicObstacles"}) {
        EXPECT_GT(begun[name], 20) << name;
    }
}

}  // namespace
}  // namespace halvex::Tarnel::PedestrianSystem
