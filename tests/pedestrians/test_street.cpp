/*
 * Builds the small streets that the pedestrian tests walk on and drives one walker to a known
 * state. Authored waypoints gather in `waypoints` through AddLane, Link and AddCrossing; Bake
 * turns them into scene data, Start initialises the API on that data, and Spawn needs a started
 * system. Indices into `waypoints` serve as the API's waypoint indices throughout.
 */
#include "test_street.h"

#include "content/layers.h"
#include "pedestrians/authoring/waypoint_baker.h"
#include "pedestrians/street_crossing_component.h"

namespace halvex::Tarnel::PedestrianSystem {

Street::Street() {
    layers::Install();
    RegisterPedestrianLayers();
    options.InitialDensity = 0;
}

// Runs while `game` still exists, so the trace can be read. A destructor may hold an EXPECT but
// not an ASSERT, which returns from the function.
Street::~Street() {
    EXPECT_EQ(TakeComplaints(), Lines{});
}

void Street::AddLane(const std::vector<Vec3>& points) {
    for (const Vec3& point : points) {
        const auto index = static_cast<int>(waypoints.size());
        SceneObject& object = SceneObject::Create("Waypoint_" + std::to_string(index));
        object.SetPosition(point);
        auto& waypoint = object.AddComponent<Internal::PedestrianWaypointSettings>();
        waypoint._allowedPedestrians = {PedestrianTypes::Normal};
        waypoint._left = -kRight;
        waypoint._laneWidth = 2;
        waypoints.emplace_back(waypoint);
        // Compares addresses, so `point` must stay a reference. The first point of a lane is left
        // unlinked, which keeps a second lane apart from the first.
        if (&point != &points.front()) Link(index - 1, index);
    }
}

void Street::AddStraight(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.emplace_back(0, 0, 4 * i);
    AddLane(points);
}

// Fills both directions, since walkers also go back along `prev`.
void Street::Link(int from, int to) {
    waypoints[from]->neighbors.emplace_back(waypoints[to]);
    waypoints[to]->prev.emplace_back(waypoints[from]);
}

// Expects nearKerb < farKerb, both already added: (0, 3) puts 1 and 2 on the road and makes 0 and
// 3 the stops.
void Street::AddCrossing(int nearKerb, int farKerb) {
    for (int i = nearKerb + 1; i < farKerb; ++i) waypoints[i]->_crossing = true;
    auto& crossing = SceneObject::Create("Crossing").AddComponent<StreetCrossingComponent>();
    crossing._crossingName = "Zebra";
    crossing._stopWaypoints = {waypoints[nearKerb], waypoints[farKerb]};
    crossing.ConvertWaypoints(waypoints);
}

void Street::Bake() {
    if (waypoints.empty()) AddStraight();
    auto& grid = SceneObject::Create("Grid").AddComponent<Urban::GridData>();
    // Ten cells a side, with the origin in the middle of one (-25 to 25) and not on an edge.
    grid.Cover({-225, 0, -225}, {275, 0, 275}, 50);
    Internal::BakeWaypoints(waypoints, grid, pathFinding);
}

void Street::Start(int slots) {
    Bake();
    API::Initialize(camera, slots, pool, options);
    // A failure leaves only this function; the calling test carries on.
    ASSERT_TRUE(API::IsInitialized());
}

Pedestrian& Street::Spawn(int slot, int waypoint, int towards) {
    const Vec3 from = waypoints[waypoint]->Object().Position();
    Pedestrian& pedestrian = *API::GetPedestrian(slot);
    API::AddSpecificPedestrian(from, slot);
    // At the usual density of 0 the request would wait, so it is raised just until the walker
    // appears.
    API::SetDensity(1000);
    EXPECT_TRUE(game.RunUntil([&] { return pedestrian.IsActive; }, 1));
    API::SetDensity(0);

    API::SetPedestrianOffset(slot, 0);
    Indices path;
    const int step = towards > waypoint ? 1 : -1;
    // Runs through the indices to the end of the list whatever the links: from 4 towards 3 gives
    // 3, 2, 1, 0.
    for (int i = towards; i >= 0 && i < std::ssize(waypoints); i += step) path.push_back(i);
    API::SetPath(slot, path);
    pedestrian.WalkSpeed = 0.5f;
    // Set last, to undo any steps taken while waiting. Flat drops the height difference, so the
    // walker stands upright.
    pedestrian.Object().SetPose({from, LookRotation(Flat(waypoints[towards]->Object().Position() - from))});
    return pedestrian;
}

std::string_view Street::Doing(int slot) {
    const PedestrianBehaviour* current = API::GetCurrentBehaviour(slot);
    return current ? current->Name : "nothing";
}

bool Street::RunUntilDoing(std::string_view behaviour, float seconds, int slot) {
    return game.RunUntil([&] { return Doing(slot) == behaviour; }, seconds);
}

Lines Street::TakeComplaints() {
    Lines complaints;
    // Lines with other prefixes, such as "log ", stay in the trace for tests that compare it
    // whole.
    std::erase_if(game.trace.lines, [&](const std::string& line) {
        const bool complaint = line.starts_with("error ") || line.starts_with("warning ");
        if (complaint) complaints.push_back(line);
        return complaint;
    });
    return complaints;
}

}  // namespace halvex::Tarnel::PedestrianSystem
