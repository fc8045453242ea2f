#pragma once

#include <string>
#include <vector>

#include "content/pedestrians/pedestrians.h"
#include "pedestrians/api.h"
#include "pedestrians/authoring/pedestrian_waypoint_settings.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"
#include "support/test_engine.h"

namespace halvex::Tarnel::PedestrianSystem {

using Indices = std::vector<int>;

/// The game's walkers on waypoints of the test's making, in a grid of 50 m cells round the origin. Nobody appears
/// unasked unless a test raises the density. An error or a warning that the test has not taken fails it.
class Street : public testing::Test, public Tracked {
protected:
    Street();
    ~Street() override;

    /// Waypoints at these points, each linked to the next, in a lane 2 m wide whose left is -x.
    void AddLane(const std::vector<Vec3>& points);
    /// `count` waypoints 4 m apart, from the origin along +z.
    void AddStraight(int count = 12);
    void Link(int from, int to);
    /// A crossing named "Zebra" between these two kerbs; the waypoints in between are on the road.
    void AddCrossing(int nearKerb, int farKerb);
    /// Bakes the waypoints.
    void Bake();
    /// Bakes and initialises, on a straight if no waypoints have been added.
    void Start(int slots = 2);

    /// Has that slot appear at a waypoint, in the middle of the lane and at 1.4 m/s, facing and heading for `towards`
    /// and then the waypoints numbered on from there.
    Pedestrian& Spawn(int slot, int waypoint, int towards);
    Pedestrian& Spawn(int slot = 0) { return Spawn(slot, 0, 1); }

    static std::string_view Doing(int slot = 0);
    static Vec3 PositionOf(int slot = 0) { return API::GetPedestrian(slot)->Object().Position(); }
    static Indices Targets(int slot = 0) { return API::GetWaypointList(slot).value(); }
    bool RunUntilDoing(std::string_view behaviour, float seconds = 30, int slot = 0);
    /// The errors and warnings since the last call.
    Lines TakeComplaints();

    TestEngine game;
    SceneObject& camera = SceneObject::Create("Camera");
    Internal::AuthoredWaypoints waypoints;
    PedestrianPool pool{{{WalkerTemplate(0)}}};
    PedestrianSystemOptions options;
    bool pathFinding = true;
};

}  // namespace halvex::Tarnel::PedestrianSystem
