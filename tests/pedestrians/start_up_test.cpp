/*
 * Exercises starting the pedestrian system, refusing to start it and misusing it, through the
 * static API and the Street fixture. Bake puts the grid and waypoint data into the scene and
 * Initialize then needs them there, so whatever a test wants missing or different is changed
 * before one of those two calls. Errors and warnings collect in the engine's trace. TakeComplaints
 * removes them as it returns them, so a comparison sees only what came since the one before, and a
 * line nobody takes fails the test when the fixture is destroyed.
 */
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "pedestrians/authoring/pedestrian_example.h"
#include "pedestrians/authoring/waypoint_extension_methods.h"
#include "pedestrians/data/pedestrian_settings.h"
#include "pedestrians/data/pedestrian_waypoints_data.h"
#include "pedestrians/street_crossing_component.h"
#include "test_street.h"
#include "urban/path_finding/path_finding_data.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

using namespace Internal;
using StartUp = Street;

// One way to spoil a start. `name` becomes part of the test's name, so it must be unique and made
// of letters and digits; `error` leaves out the "error " prefix. `damage` is a plain function
// pointer, so the lambdas in the table cannot capture and reach everything through their arguments
// or the scene.
struct Fault {
    const char* name;
    const char* error;
    void (*damage)(PedestrianPool& pool, Ref<SceneObject>& camera, int& slots);
};

class BadStart : public Street, public testing::WithParamInterface<Fault> {};

// Bakes before doing the damage, because several faults work by finding a baked object and then
// emptying, renaming or deactivating it.
TEST_P(BadStart, IsOneErrorAndLeavesTheSimulationOff) {
    Bake();
    // A handle of its own, because a fault may set it to null, which the fixture's `camera`, a
    // plain reference, cannot be.
    Ref<SceneObject> givenCamera = camera;
    int slots = 3;
    GetParam().damage(pool, givenCamera, slots);
    API::Initialize(givenCamera, slots, pool);
    // Running on after the refusal means that a complaint from a later frame would also break the
    // one-line comparison.
    game.Run(0.2f);
    EXPECT_EQ(TakeComplaints(), Lines{std::string("error ") + GetParam().error});
    EXPECT_FALSE(API::IsInitialized());
    EXPECT_FALSE(Scenes::Find("PedestriansHolder"));
}

// Each row spoils one thing in an otherwise valid start, so a second error would mean that the
// start went on past the failed check. For NoSlots, the 3 slots become 0 while layers, camera,
// grid, waypoints and pool stay good.
const Fault kFaults[] = {
    {"NoLayers", "Layers are not configured. Go to Tools->Tarnel->Pedestrian System->Scene Setup->Layer Setup",
     [](auto&...) { Resources::Add("PedestrianLayerSetupData", 0); }},
    {"NoSlots", "The number of pedestrians must be greater than 0.", [](auto&, auto&, int& slots) { slots = 0; }},
    {"NoCamera", "The Pedestrian System needs at least one camera, and no empty one.",
     [](auto&, auto& camera, int&) { camera = nullptr; }},
    {"NoGrid", "Tarnel.UrbanSystem.Internal.GridData could not be found.",
     [](auto&...) { Scenes::Find("Grid")->SetActive(false); }},
    {"EmptyGrid", "Scene grid is not set up correctly.",
     [](auto&...) { Scenes::FindFirst<Urban::GridData>()->SetGridData({}, kZero, 50); }},
    {"NoWaypoints", "No waypoints found",
     [](auto&...) { Scenes::FindFirst<PedestrianWaypointsData>()->SetPedestrianWaypoints({}); }},
    {"NoHolder", "Object PedestrianSystem/PlayModeData not found",
     [](auto&...) { Scenes::Find("PedestrianSystem")->name = "Other"; }},
    {"EmptyGraph", "Path Finding Waypoints not found.",
     [](auto&...) { Scenes::FindFirst<Urban::PathFindingData>()->SetPathFindingWaypoints({}); }},
    {"EmptyPool", "The pedestrian pool is empty. At least one valid pedestrian object must be added.",
     [](auto& pool, auto&, int&) { pool = PedestrianPool(); }},
};
// The generator replaces gtest's running numbers, so a failing case ends in NoGrid rather than 3.
INSTANTIATE_TEST_SUITE_P(All, BadStart, testing::ValuesIn(kFaults), [](const auto& info) { return info.param.name; });

TEST_F(StartUp, TheFacadeSaysWhyItCannotAnswer) {
    EXPECT_FALSE(API::IsInitialized());
    EXPECT_EQ(TakeComplaints(), Lines{});
    // Asked before Bake, so the waypoint data itself is absent. After Bake, the similar question
    // below fails only for want of Initialize.
    EXPECT_EQ(API::GetWaypointList(0), std::nullopt);
    EXPECT_EQ(TakeComplaints(),
              (Lines{"error Tarnel.PedestrianSystem.Internal.PedestrianWaypointsData could not be found.",
                     "error Pedestrian System will not work"}));

    // Must come before Bake, which hands the flag to the baker. SetDestination then fails at the
    // end although the system is initialised.
    pathFinding = false;
    Bake();
    EXPECT_EQ(API::GetCurrentWaypointIndex(0), INVALID_WAYPOINT_INDEX);
    EXPECT_EQ(TakeComplaints(), Lines{"error Strollex is not initialized. Call Tarnel.PedestrianSystem.Initialize() "
                                      "before calling WaypointManager"});

    API::Initialize(camera, 1, pool, options);
    // The fixture sets neither distance, so these are the values a test gets by leaving them
    // alone.
    EXPECT_EQ(options.DistanceToRemove, 125);
    EXPECT_EQ(options.MinDistanceToAdd, 75);
    API::SetDestination(0, kZero);
    EXPECT_EQ(TakeComplaints(), Lines{"error PathFindng not enabled."});
}

// Start gives 2 slots on the default straight of 12 waypoints, hence the bounds 2 and 12 in the
// messages. Only slot 0 is spawned; slot 1 has an empty path, so even its next position is out of
// range.
TEST_F(StartUp, BadInputIsOneLineAndChangesNothing) {
    Start();
    Spawn();
    // Holds 1 to 11, at list positions 0 to 10, which is why inserting at position 11 is refused
    // below.
    const Indices targets = Targets();
    const struct {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[&] { API::Initialize(camera, 5, pool); }, "error The Pedestrian System is already initialized."},
        {[] { API::SetCameras({}); }, "error The Pedestrian System needs at least one camera, and no empty one."},
        {[] {
             // Index 1 is valid and 12 is not: the whole path must be refused, not just its bad
             // entry.
             API::SetPath(0, {1, 12});
         },
         "error Waypoint index 12 should be < 12"},
        {[] { API::GetWaypointFromIndex(-1); }, "error Waypoint index -1 should be >= 0"},
        {[] { Events::TriggerStopStateChangedEvent(40, true); }, "error Waypoint index 40 should be < 12"},
        {[] { API::RequestNewWaypoint(2); }, "error Pedestrian index 2 should be < 2"},
        {[] { API::SetDestination(-1, kZero); }, "error Pedestrian index -1 should be >= 0"},
        {[] { API::RemovePedestrian(-1); }, "error PedestrianIndex -1 is not valid. Must be in the interval [0,1]"},
        {[] {
             API::AddSpecificPedestrian({0, 0, 20}, 2);
         },
         "warning No pedestrian found with index 2. This request will be ignored"},
        {[] { API::GetNextWaypointPosition(1); }, "error Path position 1 should be < 0"},
        {[] { API::InsertPositionAsTarget(0, 11, kUp); },
         "error Cannot add target position (0.00, 1.00, 0.00) on list position 11"},
        {[] { API::InsertPositionAsTarget(0, 0, INVALID_WAYPOINT_POSITION); },
         "error Cannot add target position (inf, inf, inf) on list position 0"},
        {[] { API::SetPedestrianOffset(0, 1.5f); }, "warning Offset 1.5 is not valid. Should be between [-1,1]"},
        {[] { API::SetPedestrianBehaviours(0, {}); }, "error Behaviours list has no elements"},
        {[] { API::SetAllPedestriansBehaviours(nullptr); }, "error PedestrianBehaviours not implemented"},
        {[] { API::StartBehavior(0, "Dance"); }, "warning Behaviour Dance not found on pedestrian index 0"},
        {[] { API::SetCrossingState("X", true); }, "error X not found. Make sure a crossing with that name exists."},
        {[] {
             // The straight lies at x = 0, from z = 0 to 44, so the 50 m cell round (200, 200)
             // holds no waypoint.
             API::AddPedestrian({200, 0, 200}, {});
         },
         "warning There are no free waypoints in the current cell"},
    };
    for (const auto& [call, line] : cases) {
        call();
        // Taking the complaints after each call ties a line to its call, and comparing the targets
        // each time catches a call that complains but still edits the path.
        EXPECT_EQ(TakeComplaints(), Lines{line});
        EXPECT_EQ(Targets(), targets) << line;
    }
    EXPECT_EQ(API::GetPedestrian(0)->Offset, 0);
    EXPECT_EQ(Doing(), "Walk");
    // Walkers are named after their template and slot, so a Walker2 would mean that the refused
    // Initialize with 5 slots had still added some.
    EXPECT_FALSE(Scenes::Find("Walker2"));
}

// Seven slots are shared among A at 70, B at 30 and the excluded C, while no checked slot goes to
// the row with the empty template. The sharing uses no randomness, so the test can demand exact
// names for the first six.
TEST_F(StartUp, ThePoolIsSharedOutWithoutChanceAndRunsWithThoseItGets) {
    const auto named = [](const char* name) { return Template{name, WalkerTemplate(0).build}; };
    pool = {{{named("A"), 70}, {{}, 0}, {named("B"), 30}, {named("C"), 0, true}}};
    // The fixture's density of 0 would keep everybody away, and this test calls no Spawn: the
    // walkers have to appear by themselves.
    options.InitialDensity = -1;
    options.MinDistanceToAdd = 0;
    Start(7);
    game.Run(3);

    Lines names;
    for (int slot = 0; slot < 6; ++slot) {
        names.push_back(API::GetPedestrian(slot)->Object().name);
        // Slot 2 holds C, the excluded one. It has an object and a name but stays inactive until
        // AddExcludedPedestrianToSystem lets it in.
        EXPECT_EQ(API::GetPedestrian(slot)->IsActive, slot != 2) << slot;
    }
    EXPECT_EQ(names, (Lines{"A0", "B1", "C2", "A3", "A4", "B5"}));
    EXPECT_EQ(API::GetExcludedPedestrianList()->size(), 1u);
    API::AddExcludedPedestrianToSystem(2);
    EXPECT_TRUE(game.RunUntil([] { return API::GetPedestrian(2)->IsActive; }));
}

TEST_F(StartUp, ALaterSceneStartsAfresh) {
    // The second pass is the one that loads a scene over a system already walking.
    for (int scene = 0; scene < 2; ++scene) {
        game.LoadScene([&] {
            // The old entries belong to the scene being replaced. Bake adds a straight only when
            // the list is empty and would otherwise bake them again.
            waypoints.clear();
            Bake();
            auto& system = SceneObject::Create("System").AddComponent<PedestrianSystemComponentMultiplayer>();
            system._players = {system.Object(), SceneObject::Create("Second")};
            system._pedestrianPool = pool;
        });
        // Loading alone leaves the system off; the component brings it up in the first frame from
        // the players and pool put into its fields.
        EXPECT_FALSE(API::IsInitialized());
        game.RunFrames(1);
        const Vec3 start = PositionOf();
        game.Run(2);
        EXPECT_GT(Distance(PositionOf(), start), 1);
    }
}

TEST_F(StartUp, TheExampleTogglesItsCrossingsOnTimeAndOnKeys) {
    AddStraight();
    // PedestrianExample is handed no names, so these two must be the ones it uses itself.
    for (const char* name : {"TrafficLightsIntersection1", "TrafficLightsCrossing2"}) {
        auto& crossing = SceneObject::Create(name).AddComponent<StreetCrossingComponent>();
        crossing._crossingName = name;
        // Character 13 is the first after "TrafficLights", so the intersection gets waypoint 1 and
        // the crossing waypoint 5.
        crossing._intersectionWaypoints = {name[13] == 'I' ? 1 : 5};
    }
    camera.AddComponent<PedestrianExample>();
    Start();
    // Brackets the timed change: the state must still hold at 9.9 s and be gone shortly after 10.1
    // s, once the keys have had two frames to be noticed.
    game.Run(9.9f);
    EXPECT_TRUE(API::GetCrossingState("TrafficLightsIntersection1"));
    game.Run(0.2f);
    Input::SendKey(Key::Digit2, true);
    Input::SendKey(Key::Escape, true);
    game.RunFrames(2);
    EXPECT_FALSE(API::GetCrossingState("TrafficLightsIntersection1"));
    EXPECT_TRUE(API::GetCrossingState("TrafficLightsCrossing2"));
    EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST_F(StartUp, AuthoringHandsTypesOnAndReportsLooseEnds) {
    AddStraight(5);
    // Types travel forwards only: 2 ends up with the empty list set on 1, while 0, which lies
    // behind 1, keeps its single type. The pair set on 3 survives the later call on 1.
    waypoints[3]->SetPedestrianTypesForAllNeighbors({PedestrianTypes::Normal, PedestrianTypes{7}});
    waypoints[1]->SetPedestrianTypesForAllNeighbors({});
    waypoints[4]->VerifyAssignments(false);
    Indices allowed;
    for (const auto& waypoint : waypoints) allowed.push_back(static_cast<int>(waypoint->AllowedPedestrians().size()));
    EXPECT_EQ(allowed, (Indices{1, 0, 0, 2, 1}));
    EXPECT_EQ(waypoints[4]->priority, 1);

    // Looks up each waypoint of the first list in the second. Waypoint 0 is absent there and
    // yields an error instead of an index; 1, 2, 3 and 4 stand at 1, 0, 2 and 3.
    EXPECT_EQ(
        WaypointExtensionMethods::ToListIndex(waypoints, {waypoints[2], waypoints[1], waypoints[3], waypoints[4]}),
        (Indices{1, 0, 2, 3}));
    EXPECT_EQ(TakeComplaints(), Lines{"error Waypoint_0 not found in allWaypoints"});

    auto& crossing = SceneObject::Create("Zebra").AddComponent<StreetCrossingComponent>();
    // A direction waypoint counts only if it is linked to a stop waypoint. 3 is linked to 4 and
    // stays; 2 is linked to neither 0 nor 4 and is dropped, which leaves 0 without a direction.
    // The null entry draws no complaint.
    crossing._stopWaypoints = {waypoints[0], nullptr, waypoints[4]};
    crossing._directionWaypoints = {waypoints[2], waypoints[3]};
    EXPECT_FALSE(crossing.VerifyAssignments());
    EXPECT_EQ(TakeComplaints(),
              Lines{"error Pedestrian waypoint Waypoint_0 from intersection Zebra has no direction assigned"});
    EXPECT_EQ(crossing._directionWaypoints, AuthoredWaypoints{waypoints[3]});
    // 1 is linked to 0, so now both stops have a direction.
    crossing._directionWaypoints.push_back(waypoints[1]);
    EXPECT_TRUE(crossing.VerifyAssignments());
}

}  // namespace
}  // namespace halvex::Tarnel::PedestrianSystem
