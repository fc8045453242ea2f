/*
 * Times Detour's crowd update on a navigation mesh of pavements and zebra crossings made straight
 * from a street plan. RunDetourCrowd builds the mesh, puts the agents on it, lets them warm up,
 * times one step per iteration and then reports their speeds. Agents keeps a route under the same
 * index as each crowd agent. The mesh must outlive the agents, whose crowd points to it.
 */
#include <array>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshBuilder.h>
#include <benchmark/benchmark.h>

#include "crowd_streets.h"
#include "engine/core/random.h"

namespace halvex {
namespace {

/// Each axis of a block's 80 m is cut into strips, and the mesh is those rectangles between them that can be walked on.
enum class Strip { Pavement, Zebra, Houses, Road };
constexpr std::array kStrips{Strip::Pavement, Strip::Zebra, Strip::Houses, Strip::Zebra, Strip::Pavement, Strip::Road};
constexpr std::array kStripStarts{5, 10, 13, 67, 70, 75};  ///< Metres from the street's centre line.
constexpr int kStripCount = kStrips.size();

class PavementMesh {
public:
    // The last road strip on each axis is left off, as it would lead out of the plan. A single
    // block gives 5 by 5 rectangles, of which the middle 3 by 3 cannot be walked on, so 16
    // polygons.
    explicit PavementMesh(const StreetPlan& plan)
        : width(plan.columns * kStripCount - 1), depth(plan.rows * kStripCount - 1) {
        for (int z = 0; z <= depth; ++z) {
            for (int x = 0; x <= width; ++x) vertices.insert(vertices.end(), {Metres(x), 0, Metres(z)});
        }
        // Numbering is finished before the first polygon is added, because a rectangle also names
        // its neighbours at x + 1 and z + 1.
        int count = 0;
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) numbers.push_back(IsWalkable(x, z) ? count++ : kNone);
        }
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) {
                if (IsWalkable(x, z)) AddRectangle(x, z);
            }
        }
        Build(count, plan.Junction(0, 0));
    }

    dtNavMesh mesh;

private:
    using Index = unsigned short;
    static constexpr Index kNone = 0xffff;

    static Index Metres(int strip) {
        return strip / kStripCount * static_cast<int>(StreetPlan::kPitch) + kStripStarts[strip % kStripCount];
    }

    // Away from roads, a pavement on either axis counts, which makes a ring round the houses. On a
    // road only a zebra on the other axis does: x = 5, z = 1 is a crossing, x = 5, z = 0 is not.
    static bool IsWalkable(int x, int z) {
        const Strip a = kStrips[x % kStripCount];
        const Strip b = kStrips[z % kStripCount];
        if (a == Strip::Road || b == Strip::Road) return a == Strip::Zebra || b == Strip::Zebra;
        return a == Strip::Pavement || b == Strip::Pavement;
    }

    void AddRectangle(int x, int z) {
        const auto corner = [this](int i, int j) { return static_cast<Index>(j * (width + 1) + i); };
        const auto beside = [this](int i, int j) {
            return i >= 0 && j >= 0 && i < width && j < depth ? numbers[j * width + i] : kNone;
        };
        // Detour reads four corners and then one neighbour per edge, edge n starting at corner n.
        // The first edge lies on the low x side, so its neighbour is x - 1, and both halves must
        // keep the same order. An edge with kNone is a border.
        polygons.insert(polygons.end(), {corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z),
                                         beside(x - 1, z), beside(x, z + 1), beside(x + 1, z), beside(x, z - 1)});
    }

    void Build(int count, const Vec3& corner) {
        // The default query filter rejects polygons without any flag, so each one needs a bit set.
        const std::vector<Index> flags(count, 1);
        const std::vector<unsigned char> areas(count, 0);
        dtNavMeshCreateParams params{.verts = vertices.data(),
                                     .vertCount = static_cast<int>(vertices.size() / 3),
                                     .polys = polygons.data(),
                                     .polyFlags = flags.data(),
                                     .polyAreas = areas.data(),
                                     .polyCount = count,
                                     .nvp = 4,
                                     .bmin = {corner.x, 0, corner.z},
                                     .bmax = {-corner.x, 2, -corner.z},
                                     .walkableHeight = 2,
                                     .walkableRadius = 0.3f,
                                     .walkableClimb = 0.5f,
                                     .cs = 1,
                                     .ch = 1,
                                     .buildBvTree = true};
        unsigned char* data = nullptr;
        int size = 0;
        // With DT_TILE_FREE_DATA the mesh owns the buffer and frees it. The source vectors are
        // copied from.
        if (dtCreateNavMeshData(&params, &data, &size)) mesh.init(data, size, DT_TILE_FREE_DATA);
    }

    int width;
    int depth;
    std::vector<Index> vertices;
    std::vector<Index> numbers;  ///< Of each rectangle's polygon.
    std::vector<Index> polygons;
};

/// How hard each agent searches for a velocity that misses the others.
enum class Avoidance { Default, Low };

/// Agents who walk from corner to corner round their blocks, half of them each way.
class Agents {
public:
    Agents(const StreetPlan& plan, dtNavMesh& mesh, int count, Avoidance avoidance) : plan(plan) {
        constexpr float kRadius = 0.3f;
        crowd.init(count, kRadius, &mesh);
        if (avoidance == Avoidance::Low) {
            // Detour's low-quality sampling: fewer directions, one refinement, the rest of its weights as they are.
            dtObstacleAvoidanceParams low = *crowd.getObstacleAvoidanceParams(0);
            low.adaptiveDivs = 5;
            low.adaptiveRings = 2;
            low.adaptiveDepth = 1;
            // The agents leave their avoidance type at zero, so changing set 0 reaches each of
            // them.
            crowd.setObstacleAvoidanceParams(0, &low);
        }
        for (int agent = 0; agent < count; ++agent) {
            // Spreads the agents evenly along the sides of all blocks. With 100 agents on 4
            // blocks, agent 30 has place 1.2: block 1, and 0.8 of the way from corner 0 to corner
            // 1.
            const double place = 1.0 * agent * plan.columns * plan.rows / count;
            const auto block = static_cast<int>(place);
            const auto sides = static_cast<float>(4 * (place - block));
            const auto side = static_cast<int>(sides);
            const bool clockwise = random.Chance(0.5f);
            // Three corners on is one corner back, without a negative remainder. Corner 4 may
            // occur here, and Corner turns it through 360 degrees onto corner 0.
            routes.push_back({block, clockwise ? side + 1 : side, clockwise ? 1 : 3, random.Range(-1.0f, 1.0f)});

            const dtCrowdAgentParams params{.radius = kRadius,
                                            .height = 1.8f,
                                            .maxAcceleration = 8,
                                            .maxSpeed = random.Range(1.1f, 1.7f),
                                            .collisionQueryRange = 12 * kRadius,
                                            .pathOptimizationRange = 30 * kRadius,
                                            .separationWeight = 2,
                                            .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION};
            const Vec3 start =
                Lerp(Corner(routes.back(), side), Corner(routes.back(), side + 1), sides - static_cast<float>(side));
            // The crowd fills its first free slot and no agent is ever removed, so its index
            // matches the one in routes.
            crowd.addAgent(&start.x, &params);
            SendOn(agent);
        }
    }

    /// Looks at one agent in fifty for arrivals, which is nothing beside the update.
    void Step() {
        constexpr int kStride = 50;
        // Each agent gets its turn every 50 steps, or once a second. At 1.7 m/s at most, it cannot
        // cross the 3 m arrival radius between two looks, so it is sent on before it reaches the
        // corner and stops.
        for (int agent = steps++ % kStride; agent < std::ssize(routes); agent += kStride) {
            const dtCrowdAgent& state = *crowd.getAgent(agent);
            if (std::hypot(state.npos[0] - state.targetPos[0], state.npos[2] - state.targetPos[2]) > 3) continue;
            routes[agent].corner = (routes[agent].corner + routes[agent].turn) % 4;
            SendOn(agent);
        }
        crowd.update(kCrowdStep, nullptr);
    }

    // Uses the velocity of the last update, which leaves out the shifts that push overlapping
    // agents apart.
    std::vector<float> Speeds() {
        std::vector<float> speeds(routes.size());
        for (int agent = 0; agent < std::ssize(routes); ++agent) {
            speeds[agent] = std::hypot(crowd.getAgent(agent)->vel[0], crowd.getAgent(agent)->vel[2]);
        }
        return speeds;
    }

private:
    struct Route {
        int block;
        int corner;    ///< That it is heading for, clockwise from the south-west one.
        int turn;      ///< From one corner to the next.
        float offset;  ///< Metres from the middle of the lane, or all would meet head-on.
    };

    // The offset resizes the square round the same centre, so an agent keeps its lane on all four
    // sides. With 3 columns, block 7 is column 1, row 2.
    Vec3 Corner(const Route& route, int corner) const {
        const float reach = StreetPlan::kPitch / 2 - StreetPlan::kWalkLine + route.offset;
        return plan.Block(route.block % plan.columns, route.block / plan.columns).Centre() +
               Yaw(90.0f * static_cast<float>(corner)) * Vec3(-reach, 0, -reach);
    }

    void SendOn(int agent) {
        const Vec3 goal = Corner(routes[agent], routes[agent].corner);
        dtPolyRef polygon = 0;
        std::array<float, 3> point{};
        // A target needs a polygon and a point on it. If none is within the query extents, polygon
        // stays 0, the request is refused and the agent keeps its earlier target.
        crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryExtents(), crowd.getFilter(0), &polygon,
                                                 point.data());
        crowd.requestMoveTarget(agent, polygon, point.data());
    }

    StreetPlan plan;
    dtCrowd crowd;
    std::vector<Route> routes;
    RandomStream random;
    int steps = 0;
};

void RunDetourCrowd(benchmark::State& state, Avoidance avoidance) {
    const auto count = static_cast<int>(state.range(0));
    const StreetPlan plan = PlanForCrowd(count);
    PavementMesh pavements(plan);
    Agents agents(plan, pavements.mesh, count, avoidance);
    for (int step = 0; step < kCrowdWarmUpSteps; ++step) agents.Step();
    for ([[maybe_unused]] auto iteration : state) agents.Step();
    ReportSpeeds(state, agents.Speeds());
}

/// What `Crowd` is measured against: Detour's update alone, for as many walkers on the same streets.
void DetourCrowd(benchmark::State& state) {
    RunDetourCrowd(state, Avoidance::Default);
}

/// The same with Detour's cheapest avoidance, the yardstick a crowd of the game's size has to beat.
void DetourCrowdLow(benchmark::State& state) {
    RunDetourCrowd(state, Avoidance::Low);
}

BENCHMARK(DetourCrowd)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DetourCrowdLow)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvex
