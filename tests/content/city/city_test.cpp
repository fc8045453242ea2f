/*
 * Checks the built city through its physics, its meshes and short drives in the running game: that
 * ways are free, that solids are where they are needed, that the edge is closed, and that models,
 * props, places and boards behave. Tests on the fixture start in the city scene, and the board and
 * ramp tests set up games of their own. Many checks cast rays or boxes against chosen layers, so
 * they depend on objects being on the right layer. Several tests also count what they found,
 * because a loop over nothing would pass.
 */
#include "content/city/city.h"

#include <algorithm>

#include "content/city/sites.h"
#include "content/city/street_plan.h"
#include "content/layers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/weapons/damager.h"
#include "support/test_game.h"
#include "traffic/junction.h"

namespace halvex {
namespace {

using namespace sites;

constexpr LayerMask kObstacles{layers::kProp, layers::kBuilding, layers::kMetal, layers::kBoundary};

class City : public testing::Test, public TestGame {
protected:
    // Each test on this fixture gets a game of its own that has already reached the city, so what
    // one test moves or breaks does not reach the next.
    City() : TestGame({.firstScene = "GamePlay"}) { Play("expect scene GamePlay"); }

    /// Up to that height above the way.
    static void ExpectClear(const Vec3& from, const Vec3& to, float width, float height) {
        // The box is turned so that its depth runs from one point to the other, and the two must
        // therefore differ. It starts 5 cm up, so anything lower does not count: a height of 4
        // covers 0.05 to 4.05 m.
        const Pose middle{(from + to) / 2.0f + kUp * (height / 2 + 0.05f), LookRotation(to - from)};
        for (const Ref<Collider>& found :
             Physics::OverlapBox(middle, Vec3(width, height, Distance(from, to)) / 2.0f, {kObstacles})) {
            const Vec3 at = found->Object().Position();
            ADD_FAILURE() << found->Object().name << " is in the way at " << at.x << ", " << at.z;
        }
    }
};

TEST_F(City, LanesWalkwaysCrossingsAndTheWayOutOfTheCarParkAreClear) {
    for (int row = 0; row < kCity.rows; ++row) {
        for (int column = 0; column < kCity.columns; ++column) {
            for (int side = 0; side < 4; ++side) {
                // Across the street that runs along this side, and along it from junction to junction.
                const auto at = [&](float across, float along) {
                    // The middle of the street lies 40 m from the block's centre, and a larger
                    // across leads in towards the block. For side 0, at(0, 0) is (-40, 0, -40)
                    // from the centre and at(0, 80) is (40, 0, -40); the other sides are the same
                    // points turned by quarter circles.
                    return kCity.Block(column, row).Centre() +
                           Yaw(90 * static_cast<float>(side)) * Vec3(along - 40, 0, across - 40);
                };
                ExpectClear(at(0, 0), at(0, 80), 2 * StreetPlan::kRoadHalfWidth - 0.2f, 4);
                ExpectClear(at(StreetPlan::kWalkLine, 7), at(StreetPlan::kWalkLine, 73), StreetPlan::kWalkWidth, 2);
                for (const float along : {StreetPlan::kCrossingOffset, 80 - StreetPlan::kCrossingOffset}) {
                    ExpectClear(at(0, along), at(StreetPlan::kWalkLine, along), StreetPlan::kCrossingWidth, 2);
                }
            }
        }
    }
    for (const Spot& spot : {kCar, kSportsCar, kBike, kTank})
        ExpectClear(spot.position - kForward * 4.0f, {spot.position.x, 0, -80}, 4, 3);
    // The helicopter needs a free column, 14 m by 14 m and 100 m high, to rise through.
    ExpectClear(kHelicopter.position - kForward * 7.0f, kHelicopter.position + kForward * 7.0f, 14, 100);
}

// Runners and cars beside the ramp course must not pass through them.
TEST_F(City, TheFlagPolesBesideTheRampCourseAreSolid) {
    for (const float x : {kStuntStart.position.x - 13, kStuntGround.maxX - 22}) {
        // A thin box along the whole depth of the course, from 0.5 to 1.5 m above the ground,
        // meets each pole that stands in the line.
        const Pose line{{x, 1, kStuntGround.Centre().z}};
        const auto poles = Physics::OverlapBox(line, {0.3f, 0.5f, kStuntGround.Depth() / 2}, {{layers::kProp}});
        EXPECT_GE(poles.size(), 10u) << x;
    }
}

// A helicopter must not be delivered under them, nor fly through them.
TEST_F(City, TheLightsOverTheLanesAreSolid) {
    int lit = 0;
    for (const Ref<Junction>& junction : Scenes::FindAll<Junction>()) {
        if (!junction->hasLights) continue;
        ++lit;
        int overhead = 0;
        for (int arm = 0; arm < 4; ++arm) {
            // The point where a vehicle waits in its lane, half a metre short of the stop line. It
            // is turned to each arm in the junction's own space and then taken to the world.
            const Vec3 waiting{-StreetPlan::kLaneOffset, 0, StreetPlan::kStopLine - 0.5f};
            const Vec3 below = junction->Object().ToWorld(Yaw(90.0f * static_cast<float>(arm)) * waiting);
            // The ray comes down from 20 m and reports the first prop it meets, so a light counts
            // only if nothing on that layer hangs above it.
            const auto hit = Physics::Raycast(below + kUp * 20.0f, -kUp, 20, {{layers::kProp}});
            overhead += hit && hit->point.y > 4.5f && hit->point.y < 6.5f;
        }
        // Three arms of the four are enough, so a lit junction may have one arm with nothing
        // overhead.
        EXPECT_GE(overhead, 3) << "at " << junction->Object().Position().x << ", " << junction->Object().Position().z;
    }
    EXPECT_GT(lit, 0);
}

// From each start, 360 rays go out to the boundary. Just inside the point where each one ends
// there must be ground at the right height and a boundary overhead, so that nobody can fall out or
// fly out along the edge.
TEST_F(City, WhereverOneCanGetThereIsGroundBelowAndALidAbove) {
    const auto boundary = [](const Vec3& from, const Vec3& way) {
        return Physics::Raycast(from, way, 1500, {{layers::kBoundary}});
    };
    for (const Vec3& start : {Vec3(0, 150, 0), kHarbourBasin.Centre() + kUp * 5.0f, Vec3(330, 1, -240)}) {
        for (int yaw = 0; yaw < 360; ++yaw) {
            const Vec3 way = Yaw(static_cast<float>(yaw) + 0.3f) * kForward;
            const auto wall = boundary(start, way);
            ASSERT_TRUE(wall) << yaw;
            // The point is drawn back 20 cm from the wall and set 1 m up, so that the rays down
            // and up start inside the boundary and not on its surface.
            const Vec3 edge = Flat(wall->point - way * 0.2f) + kUp;
            // Land, or the floor of the sea out at the buoys.
            const auto ground = Physics::Raycast(edge, -kUp, 10, {{layers::kGround}});
            ASSERT_TRUE(ground) << edge.x << ", " << edge.z;
            EXPECT_NEAR(ground->point.y, edge.z < kLand.minZ ? kHarbourFloor : 0, 0.01f) << edge.x << ", " << edge.z;
            EXPECT_TRUE(boundary(edge, kUp));
        }
    }
    EXPECT_NEAR(Physics::Raycast(kHarbourBasin.Centre(), -kUp, 20, {{layers::kGround}}).value().point.y, kHarbourFloor,
                0.01f);
}

// Bounds are given by hand, ahead of the modelling; a model that outgrows them would vanish at the edge of the view.
TEST_F(City, EveryModelKeepsWithinItsBounds) {
    for (const Ref<MeshRenderer>& renderer : Scenes::Find("City")->GetComponentsInChildren<MeshRenderer>()) {
        for (const SharedMesh& mesh : {renderer->parts[0].mesh, renderer->farMesh}) {
            if (!mesh) continue;
            // The search starts from the centre of the bounds, which is at distance 0, so a mesh
            // that lies wholly inside passes with 0. Otherwise the vertex farthest outside is kept
            // for the message.
            Vertex worst{mesh->GetBounds().Centre()};
            for (const Vertex& vertex : mesh->Vertices()) {
                if (mesh->GetBounds().DistanceTo(vertex.position) > mesh->GetBounds().DistanceTo(worst.position))
                    worst = vertex;
            }
            EXPECT_LT(mesh->GetBounds().DistanceTo(worst.position), 0.25f)
                << renderer->Object().name << " at " << worst.position.x << ", " << worst.position.y << ", "
                << worst.position.z;
        }
    }
}

TEST_F(City, ACarSendsLoosePropsFlyingAndGoesOn) {
    Play("goto Car\nwait 0.5\nkey E\nwait 4");
    // Once the player has got in, the object at the root above the player is the car.
    const Ref<SceneObject> car = Scenes::Find("Player")->Root();
    car->SetPose({{16.2f, 0.1f, -128}});
    const Ref<SceneObject> cone = Physics::OverlapSphere({16.2f, 0.3f, -104}, 0.3f, {{layers::kMetal}}).at(0)->Object();
    Play("keydown W");
    // The car starts 24 m short of the cone and has to get 8 m past it within six seconds, which
    // it could not do if the cone stopped it.
    ASSERT_TRUE(RunUntil([&] { return car->Position().z > -96; }, 6));
    EXPECT_GT(Distance(cone->Position(), {16.2f, 0, -104}), 1);
    Play("keyup W\nwait 5.5");
    // The reference turns false once its object is gone, so this checks that a prop that was
    // knocked away is cleared up.
    EXPECT_FALSE(cone);
}

// Weapons look for the hit points on the object of the collider that they hit.
TEST_F(City, EveryDamagerSitsOnASolidThatWeaponsHit) {
    Play("wait 3");
    int vehicles = 0;
    int props = 0;
    Scenes::Visit([&](SceneObject& object) {
        if (!object.GetComponent<Damager>()) return;
        const std::vector<Ref<Collider>> colliders = object.GetComponentsInChildren<Collider>();
        EXPECT_TRUE(std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) {
            // A collider on a child or a trigger does not count: it has to be a solid one on the
            // very object that has the damager.
            return &collider->Object() == &object && !collider->isTrigger;
        })) << object.name;
        EXPECT_TRUE(layers::kShootable.Contains(object.layer)) << object.name;
        vehicles += object.layer == layers::kVehicle;
        props += object.layer == layers::kMetal;
    });
    EXPECT_GT(vehicles, 4);
    EXPECT_GT(props, 4);
}

TEST_F(City, WalkingIntoAPlaceSendsItsEvent) {
    Play("wait 3\ngoto 120 0 -73\nwait 1");
    // Standing short of the park must send nothing, or the event awaited below could have come
    // from the jump there and not from the walk.
    EXPECT_FALSE(trace.Saw("event *_entered"));
    Input::HoldAxis("Vertical", 1);
    EXPECT_TRUE(RunUntil([&] { return trace.Saw("event park_entered"); }, 5));
}

TEST(CityBoards, ARemoteSwitchTakesDownItsBoardAlone) {
    TestGame game({.config = R"({"ads": {"fill": false}, "remote": {"values": {"RC_im_ramp_end_1": false}}})"});
    game.StartMode();
    const SceneObject& boards = *Scenes::Find("AdBoards");
    ASSERT_EQ(boards.ChildCount(), 14);
    for (int i = 0; i < boards.ChildCount(); ++i) {
        // The switch's key is the board's name with RC_ before it. For that board both sides must
        // be false, and for the other 13 both must be true.
        EXPECT_EQ(boards.Child(i).IsActive(), boards.Child(i).name != "im_ramp_end_1") << boards.Child(i).name;
    }
}

/// The parameter is the speed that the driver tries to hold.
class RampCourse : public testing::TestWithParam<float> {};

// A simple driver steers for a point that keeps moving ahead of the car: up the line x = 300,
// round the hub in a circle of 40 m, and back down x = 380.
TEST_P(RampCourse, CanBeDrivenFromStartToFinishWithEveryJumpLanded) {
    TestGame game;
    game.StartMode("PlayStunt");
    game.Play("goto Car\nwait 0.5\nkey E\nwait 4");
    SceneObject& car = Scenes::Find("Player")->Root();
    const Ref<Rigidbody> body = car.GetComponent<Rigidbody>();
    const auto aim = [](const Vec3& at) {
        constexpr Vec3 kHub{340, 0, 146};
        // On the bend the target is 28 degrees further round the circle than the car. The bend
        // begins 8 m early on the way in, at z = 138, so that the car starts to turn before it is
        // level with the hub.
        if (at.z > kHub.z - (at.x < kHub.x ? 8 : 0)) return kHub + Yaw(28) * Normalized(Flat(at - kHub)) * 40.0f;
        return at.x < kHub.x ? Vec3(300, 0, at.z + 25) : Vec3(380, 0, at.z - 25);
    };

    int flights = 0;
    int framesInTheAir = 0;
    const bool finished = game.RunUntil(
        [&] {
            const Vec3 at = car.Position();
            // The way into and round the bend is capped at 24, so the run at 40 slows down there
            // while the run at 20 keeps its speed.
            const float wanted = at.z > 115 && at.x < 370 ? std::min(GetParam(), 24.0f) : GetParam();
            // The stick is at its full throw from 20 degrees off the target, and at half for 10.
            Input::HoldAxis("Horizontal", Clamp(SignedAngle(Flat(car.Forward()), Flat(aim(at) - at)) / 20, -1, 1));
            Input::HoldAxis("Vertical", Clamp(wanted - Length(body->Velocity()), -1, 1));
            framesInTheAir = Physics::Raycast(at + kUp, -kUp, 2, {layers::kScenery}) ? 0 : framesInTheAir + 1;
            // A flight is counted once, on its 45th frame in a row with no scenery within a metre
            // below the car, so shorter hops do not count.
            flights += framesInTheAir == 45;
            // A car that has tipped over ends the run as well, so finishing alone proves little
            // and the check of its upright stance below is needed.
            return (at.x > 370 && at.z < -166) || car.Up().y < 0.2f;
        },
        70);
    EXPECT_TRUE(finished);
    EXPECT_GT(car.Up().y, 0.8f) << "at " << car.Position().x << ", " << car.Position().z;
    EXPECT_GE(flights, 3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RampCourse, testing::Values(20.0f, 28.0f, 40.0f));

}  // namespace
}  // namespace halvex
