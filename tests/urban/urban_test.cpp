/*
 * Tests the grid of cells, the component look-ups, the release of destroyables, the visibility
 * script and the A* search of the urban system. The grid tests share a fixture that builds a fresh
 * scene and covered grid for each test, while the others set up their own state. The path tests
 * first pin exact routes on a four-node graph. They then compare the search on a large random
 * lattice with a plain exhaustive reckoning, by cost and not by route, since several routes may
 * tie.
 */
#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"
#include "urban/component_utilities.h"
#include "urban/destroyable_manager.h"
#include "urban/grid/grid_data_handler.h"
#include "urban/path_finding/a_star.h"
#include "urban/visibility_script.h"

namespace halvex::Tarnel::UrbanSystem::Internal {
namespace {

using Cells = std::vector<CellIndex>;
using Indices = std::vector<int>;

/// Ten by ten cells of 50 m, from the origin on.
class Grid : public testing::Test {
protected:
    Grid() { data.Cover(kZero, {500, 0, 500}, 50); }

    // Members are built in the order of declaration, so the engine exists before the scene object
    // is created, and data before grid refers to it.
    TestEngine game;
    GridData& data = SceneObject::Create("Grid").AddComponent<GridData>();
    GridDataHandler grid{data};
};

// The cell index is row first, so z gives the first number and x the second: x 120 and z 30 lie in
// column 2 of row 0. A lower border belongs to its cell, as x 50 gives column 1. Beyond the grid
// each axis is clamped by itself, even for values no int can hold, and NaN counts as 0.
TEST_F(Grid, EveryPositionHasACellAndOutsideItIsTheNearest) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float x, z;
        CellIndex cell;
    } cases[] = {
        {120, 30, {0, 2}},
        {50, 99.9f, {1, 1}},
        {-20, 30, {0, 0}},
        {-170, 220, {4, 0}},
        {500, 1e30f, {9, 9}},
        {kInfinity, -kInfinity, {0, 9}},
        {std::numeric_limits<float>::quiet_NaN(), 120, {2, 0}},
    };
    for (const auto& [x, z, cell] : cases) EXPECT_EQ(grid.GetCell(x, z).Index(), cell) << x << ", " << z;
    // The centre of the cell: column 2 gives x = 2.5 * 50 and row 1 gives z = 1.5 * 50.
    EXPECT_EQ(grid.GetCellPosition({1, 2}), Vec3(125, 0, 75));
}

TEST_F(Grid, ARingIsCutByTheBorderAndDoesNotFollowIt) {
    // With true only the outermost ring is returned, with false the whole square including the
    // middle. A ring at distance 2 has 5 * 5 - 3 * 3 = 16 cells, and at distance 0 it is the cell
    // itself.
    EXPECT_EQ(grid.GetCellNeighbors(0, 0, 1, true), (Cells{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(grid.GetCellNeighbors(9, 9, 1, false), (Cells{{8, 8}, {8, 9}, {9, 8}, {9, 9}}));
    EXPECT_EQ(grid.GetCellNeighbors(5, 5, 2, true).size(), 16u);
    EXPECT_EQ(grid.GetCellNeighbors(5, 5, 0, true), (Cells{{5, 5}}));
}

TEST_F(Grid, AnEmptyCellAnswersWithItsRingAndStaysEmpty) {
    const auto add = [&](CellIndex cell, int waypoint, int type) {
        GridDataHandler::AddPedestrianWaypoint(grid.GetCell(cell), waypoint);
        GridDataHandler::AddPedestrianSpawnWaypoint(grid.GetCell(cell), waypoint, {type}, 1);
    };
    add({4, 4}, 10, 0);
    add({5, 6}, 11, 1);
    add({8, 8}, 12, 0);
    add({9, 9}, 13, 0);

    // Position 275 falls in the empty cell {5, 5}, whose ring holds 10 and 11. The second pass
    // would differ if the first had stored the ring's waypoints in the cell.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(grid.GetPedestrianWaypointsAroundPosition({275, 0, 275}), (Indices{10, 11}));
    }
    // Cell {8, 8} has a waypoint of its own, so 13 in the neighbouring {9, 9} is not added.
    EXPECT_EQ(grid.GetPedestrianWaypointsAroundPosition({425, 0, 425}), Indices{12});
    const auto spawns = grid.GetPedestrianSpawnWaypoipointsAroundPosition({275, 0, 275}, 1);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns.front().WaypointIndex(), 11);
    // A radius of 60 reaches three cells, which are read from the last to the first.
    EXPECT_EQ(grid.GetPedestrianWaypointsInArea({{275, 0, 275}, 60}), (Indices{12, 11, 10}));
}

TEST_F(Grid, LookUpsSayWhatIsMissingOrDouble) {
    using namespace ComponentUtilities;
    ExecutionResult<GridData> found;
    EXPECT_TRUE(TryGetSceneScript(found));
    EXPECT_FALSE(TryGetObjectScript("A/B", found));
    EXPECT_EQ(found.Error, "Object A/B not found");
    // The object now exists but carries no GridData, so the same look-up fails with a different
    // message.
    SceneObject& holder = GetOrCreateSceneObject("A/B", false);
    EXPECT_FALSE(TryGetObjectScript("A/B", found));
    EXPECT_EQ(found.Error, "Tarnel.UrbanSystem.Internal.GridData could not be found.");

    // The existing object is reused and given a GridData, the second in the scene beside the
    // fixture's, which makes the scene-wide look-up ambiguous.
    EXPECT_EQ(&GetOrCreateSceneInstance<GridData>("A/B", false).Object(), &holder);
    EXPECT_FALSE(TryGetSceneScript(found));
    EXPECT_EQ(found.Error, "Multiple components of type Tarnel.UrbanSystem.Internal.GridData exist in the scene.");
    EXPECT_EQ(game.trace.Count("warning Tarnel.UrbanSystem.Internal.GridData component exists on: *"), 2);
}

TEST(DestroyableManager, ReleasesEachOnceInOrder) {
    // Registers itself on construction and notes its number on release, so the list shows both who
    // was released and in what order.
    struct Part final : Tracked, IDestroyable {
        Part(int number, Indices& released) : number(number), released(released) { Assign(); }
        void Assign() override { DestroyableManager::Instance().Register(this); }
        void OnRelease() override { released.push_back(number); }
        int number;
        Indices& released;
    };
    Indices released;
    // Four parts register, but only 1 and 3 may be released: 4 goes out of scope before DestroyAll
    // and 2 is withdrawn by hand.
    Part first(1, released), withdrawn(2, released), last(3, released);
    { Part gone(4, released); }
    DestroyableManager::Instance().Unregister(withdrawn);
    DestroyableManager::Instance().DestroyAll();
    // The second call must add nothing, as released parts are no longer held.
    DestroyableManager::Instance().DestroyAll();
    EXPECT_EQ(released, (Indices{1, 3}));
}

TEST(VisibilityScript, AResetAgentIsOutOfViewUntilItIsSeenAgain) {
    TestEngine game;
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& agent = SceneObject::Create("Agent");
    agent.SetPosition({0, 0, -10});
    MeshBuilder box;
    box.Box(kZero, kOne, kWhite);
    AddMesh(agent, box.Build());
    VisibilityScript& visibility = agent.AddComponent<VisibilityScript>();
    game.RunFrames(3);
    EXPECT_FALSE(visibility.IsNotInView()) << "not yet told either way";

    // The agent has been behind the camera all along, yet only after the reset does it count as
    // out of view.
    visibility.Reset();
    const struct {
        float z;
        bool notInView;
    } steps[] = {{-10, true}, {10, false}, {-10, true}, {10, false}};
    for (const auto& [z, notInView] : steps) {
        agent.SetPosition({0, 0, z});
        game.RunFrames(3);
        EXPECT_EQ(visibility.IsNotInView(), notInView) << z;
    }
}

/// From 0 to 3 straight by way of 1, or round by way of 2.
std::vector<PathFindingWaypoint> Diamond(int penaltyOntoOne, int typeOnThree = 0) {
    // Penalties run parallel to the neighbours, so penaltyOntoOne weighs only on the step from 0
    // to 1, not on the way back or from 3.
    return {{0, {0, 0, 0}, 0, 0, -1, {2, 1}, {0, penaltyOntoOne}, {0}},
            {1, {5, 0, 0}, 0, 0, -1, {0, 3}, {0, 0}, {0}},
            {2, {5, 0, 5}, 0, 0, -1, {0, 3}, {0, 0}, {0}},
            {3, {10, 0, 0}, 0, 0, -1, {1, 2}, {0, 0}, {typeOnThree}}};
}

TEST(AStar, TakesTheCheapestRouteThatIsAllowed) {
    const auto route = [](std::vector<PathFindingWaypoint> nodes, int to) { return AStar().FindPath(0, to, 0, nodes); };
    // A metre costs 10, so the straight way costs 100 plus the penalty and the way round about
    // 140. The choice therefore tips between 39 and 41.
    EXPECT_EQ(route(Diamond(39), 3), (Indices{1, 3}));
    EXPECT_EQ(route(Diamond(41), 3), (Indices{2, 3}));
    // Going straight costs 50 + 200, so even the detour through 3 is cheaper. The start is never
    // part of the route, and a start that is also the target gives an empty route rather than
    // none.
    EXPECT_EQ(route(Diamond(200), 1), (Indices{2, 3, 1}));
    EXPECT_EQ(route(Diamond(0), 0), Indices{});
    EXPECT_EQ(route(Diamond(0, 1), 3), std::nullopt);
}

TEST(AStar, CostsDoNotPileUpFromSearchToSearch) {
    std::vector<PathFindingWaypoint> nodes = Diamond(0);
    AStar().FindPath(0, 3, 0, nodes);
    EXPECT_EQ(AStar().FindPath(3, 0, 0, nodes), (Indices{1, 0}));
    // Two edges of 5 m at 10 a metre. The first search left costs in these same nodes, and node 3,
    // the new start, would bring its old 100 along if it were not cleared.
    EXPECT_EQ(nodes[0].GCost, 100);
}

/// A square of `side` by `side` nodes 1 m apart, each linked to its eight neighbours at a penalty drawn from `random`.
std::vector<PathFindingWaypoint> Lattice(int side, RandomStream& random) {
    std::vector<PathFindingWaypoint> nodes;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            std::vector<int> neighbours;
            std::vector<int> penalties;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dz == 0) || x + dx < 0 || z + dz < 0 || x + dx >= side || z + dz >= side) continue;
                    // Nodes are stored row by row, so this must match the order of the outer
                    // loops. With a side of 24, x = 1 and z = 1 is node 25.
                    neighbours.push_back((z + dz) * side + x + dx);
                    // Drawn for each direction separately, so there and back may differ in cost.
                    penalties.push_back(random.Range(0, 60));
                }
            }
            const auto index = static_cast<int>(nodes.size());
            nodes.emplace_back(index, Vec3(x, 0, z), 0, 0, -1, neighbours, penalties, Indices{0});
        }
    }
    return nodes;
}

/// What a route costs, edge by edge, as the search reckons it.
int CostOf(int start, const Indices& route, const std::vector<PathFindingWaypoint>& nodes) {
    int cost = 0;
    for (const int next : route) {
        const PathFindingWaypoint& from = nodes[start];
        // If next is not linked to from, edge is one past the end and at() throws, so a route that
        // jumps cannot pass.
        const auto edge = std::ranges::find(from._neighbours, next) - from._neighbours.begin();
        cost += AStar::GetDistance(from, nodes[next]) + from._movementPenalty.at(edge);
        start = next;
    }
    return cost;
}

/// The cheapest cost from `start` to every node, found without a heuristic.
std::vector<int> CheapestCosts(int start, const std::vector<PathFindingWaypoint>& nodes) {
    // Each round settles the cheapest open node and relaxes its edges. Every node must be
    // reachable from start, as in a lattice, because adding to the maximum would overflow.
    std::vector<int> costs(nodes.size(), std::numeric_limits<int>::max());
    std::vector<bool> done(nodes.size());
    costs[start] = 0;
    for (std::size_t round = 0; round < nodes.size(); ++round) {
        int nearest = -1;
        for (int i = 0; i < std::ssize(nodes); ++i) {
            if (!done[i] && (nearest < 0 || costs[i] < costs[nearest])) nearest = i;
        }
        done[nearest] = true;
        const PathFindingWaypoint& from = nodes[nearest];
        for (std::size_t edge = 0; edge < from._neighbours.size(); ++edge) {
            const int to = from._neighbours[edge];
            const int cost = costs[nearest] + AStar::GetDistance(from, nodes[to]) + from._movementPenalty[edge];
            costs[to] = std::min(costs[to], cost);
        }
    }
    return costs;
}

// Enough nodes wait at once for the heap's order to decide which is searched next.
TEST(AStar, FindsTheCheapestRouteAcrossALargeGraph) {
    RandomStream random(7);
    constexpr int kSide = 24;
    std::vector<PathFindingWaypoint> nodes = Lattice(kSide, random);
    const std::vector<int> cheapest = CheapestCosts(0, nodes);
    // A step of 37 moves one row and 13 columns on, so the targets are spread over the whole
    // square. The nodes are reused, so each search also has to cope with what the last one left.
    for (int target = kSide + 1; target < std::ssize(nodes); target += 37) {
        const std::optional<Indices> route = AStar().FindPath(0, target, 0, nodes);
        ASSERT_TRUE(route) << target;
        EXPECT_EQ(route->back(), target);
        EXPECT_EQ(CostOf(0, *route, nodes), cheapest[target]) << target;
    }
}

}  // namespace
}  // namespace halvex::Tarnel::UrbanSystem::Internal
