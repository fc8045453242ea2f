/*
 * Builds navigation meshes from the colliders of small scenes, then tests where they lie, how
 * agents move over them and when they are built again. The Square tests drive an agent around one
 * house through the public components. The Yard tests go below that and compare the tiles' raw
 * bytes. Their scene puts shapes across and just beyond tile edges, where leaving out a triangle
 * by mistake would change a tile.
 */
#include <cstring>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_tiles.h"
#include "engine/physics/collider.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

/// A square with a house of 10 by 10 m in its middle, and an agent south of the house.
class Square : public testing::Test {
protected:
    Square() {
        game.LoadScene([this] {
            SceneObject& square = SceneObject::Create("square");
            // The box is 1 m thick and centred half a metre down, so the ground's surface is at
            // height 0.
            square.AddComponent<Collider>(BoxShape{{90, 1, 90}}, Vec3{0, -0.5f, 0});
            square.AddChild("house").AddComponent<Collider>(BoxShape{{10, 20, 10}}, Vec3{0, 10, 0});
            square.AddComponent<NavMesh>();
            walker = square.AddChild("walker", {0, 0, -12});
            agent = walker->AddComponent<NavMeshAgent>();
        });
    }

    TestEngine game;
    Ref<SceneObject> walker;
    Ref<NavMeshAgent> agent;
};

TEST_F(Square, TheMeshLiesOnTheGroundAndNotInOrOnTheHouse) {
    const std::optional<Vec3> open = NavMesh::SamplePosition({20, 0.8f, 20}, 1);
    ASSERT_TRUE(open);
    EXPECT_LT(Distance(*open, {20, 0, 20}), 0.06f);
    // The ground is 1.5 m below this point, out of reach of a 1 m search, while 0.8 m above was
    // near enough.
    EXPECT_FALSE(NavMesh::SamplePosition({20, 1.5f, 20}, 1));
    // The house reaches 5 m from the origin on each side, so a search of 3 m from its middle must
    // find neither floor nor roof.
    EXPECT_FALSE(NavMesh::SamplePosition(kZero, 3));
}

TEST_F(Square, AnAgentGoesRoundTheHouseToAMovingDestination) {
    Vec3 goal{0, 0, 12};
    agent->SetDestination(goal);
    game.RunFrames(5);
    // The straight line to the goal is 24 m. Around two corners of the house it is at least 27.2
    // m, so more than 26 shows a path that goes round.
    EXPECT_GT(agent->RemainingDistance(), 26);
    EXPECT_TRUE(game.RunUntil([&] {
        // The goal drifts at 1 m/s and is set again in each frame, so the agent must get on while
        // its path keeps being replaced.
        goal.x -= Time::Delta();
        agent->SetDestination(goal);
        const Vec3 at = glm::abs(walker->Position());
        // The larger of the two distances exceeds 5 exactly when the agent is outside the walls.
        EXPECT_GT(glm::max(at.x, at.z), 5);
        return Distance(walker->Position(), goal) < 0.8f;
    }));
}

TEST_F(Square, AnAgentKeepsClearOfAnObstacle) {
    SceneObject& post = SceneObject::Create("post");
    // The post stands 0.1 m beside the straight line, so an agent that ignored it would walk
    // almost through its centre.
    post.SetPosition({10, 0, -12.1f});
    post.AddComponent<NavMeshObstacle>();
    agent->SetDestination({20, 0, -12});
    EXPECT_TRUE(game.RunUntil([&] {
        EXPECT_GT(Distance(walker->Position(), post.Position()), 0.7f);
        return agent->RemainingDistance() < 0.3f;
    }));
}

TEST_F(Square, AStoppedAgentStandsUntilItIsEnabledAgainAtItsTransform) {
    agent->SetDestination({30, 0, -12});
    agent->isStopped = true;
    game.Run(1);
    EXPECT_NEAR(walker->Position().x, 0, 0.01f);

    walker->SetActive(false);
    walker->SetPosition({30, 0, 30});
    walker->SetActive(true);
    // Nothing here sets isStopped back to false. That the agent walks about 3.3 m from its new
    // place shows that enabling it cleared the stop and took up the transform.
    agent->SetDestination({30, 0, 20});
    game.Run(1);
    EXPECT_NEAR(walker->Position().z, 26.7f, 0.5f);
}

TEST_F(Square, ASceneWithOtherCollidersGetsAMeshOfItsOwn) {
    ASSERT_TRUE(NavMesh::SamplePosition({20, 0, 20}, 1));
    game.LoadScene([] {
        SceneObject& square = SceneObject::Create("square");
        square.AddComponent<Collider>(BoxShape{{90, 1, 90}}, Vec3{0, -0.5f, 0});
        // The house now stands where the first scene was open, so a mesh kept from that scene
        // would fail both checks below.
        square.AddChild("house", {20, 0, 20}).AddComponent<Collider>(BoxShape{{10, 20, 10}}, Vec3{0, 10, 0});
        square.AddComponent<NavMesh>();
    });
    game.RunFrames(1);
    EXPECT_TRUE(NavMesh::SamplePosition(kZero, 1));
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 20}, 3));
}

/// Ground over four by four tiles (their edges at -18, 14 and 46), with blocks, a ramp and a raised floor astride the
/// edges, and posts just beyond them that only a tile's border sees.
class Yard : public testing::Test {
protected:
    Yard() {
        game.LoadScene([this] {
            SceneObject& yard = SceneObject::Create("yard");
            yard.AddComponent<Collider>(BoxShape{{100, 1, 100}}, Vec3{0, -0.5f, 0});
            for (const Vec3& at : {Vec3{-18, 0, -18}, Vec3{14.2f, 0, -30}, Vec3{-40, 0, 14}, Vec3{45.6f, 0, 46.3f}}) {
                yard.AddChild("block", at).AddComponent<Collider>(BoxShape{{6, 8, 3}}, Vec3{0, 4, 0});
            }
            // The posts are 2 m wide, so the first begins at x = 14.3, 0.3 m beyond the edge at
            // 14, and the second ends 0.3 m beyond the edge at -18.
            for (const Vec3& at : {Vec3{15.3f, 0, 0}, Vec3{0, 0, -19.3f}}) {
                yard.AddChild("post", at).AddComponent<Collider>(BoxShape{{2, 3, 2}}, Vec3{0, 1.5f, 0});
            }
            yard.AddChild("ramp", {14, 0, 14}, Euler(-12, 30, 0)).AddComponent<Collider>(BoxShape{{4, 0.2f, 16}});
            // Both triangles are wound so that they face up.
            TriangleList deck{{{-24, 0.25f, 8}, {-12, 0.25f, 8}, {-24, 0.25f, 20}, {-12, 0.25f, 20}},
                              {0, 2, 1, 1, 2, 3}};
            yard.AddChild("deck").AddComponent<Collider>(MeshShape(deck));
            mesh = yard.AddComponent<NavMesh>();
        });
    }

    TestEngine game;
    Ref<NavMesh> mesh;
};

TEST_F(Yard, TilesGivenOnlyTheTrianglesThatReachThemMakeTheSameMeshAsTilesGivenAll) {
    const NavGeometry geometry = NavGeometry::Of(*mesh);
    const DetourMesh quick = BuildNavTiles(geometry);
    const DetourMesh plain = BuildNavTiles(geometry, TileTriangles::All);
    // Detour's public getTile is the const one. On a mesh that is not const the call would pick
    // the private overload and fail to compile.
    const dtNavMesh& constQuick = *quick;
    const dtNavMesh& constPlain = *plain;
    int floored = 0;
    for (int i = 0; i < plain->getMaxTiles(); ++i) {
        const dtMeshTile* a = constQuick.getTile(i);
        const dtMeshTile* b = constPlain.getTile(i);
        // This has to stop the test, as the comparison below reads the same number of bytes from
        // both tiles.
        ASSERT_EQ(a->dataSize, b->dataSize) << "tile " << i;
        if (b->dataSize == 0) continue;
        ++floored;
        EXPECT_EQ(std::memcmp(a->data, b->data, b->dataSize), 0) << "tile " << i;
    }
    // Guards against a loop that passes because it found only empty tiles.
    EXPECT_EQ(floored, 16);
}

TEST_F(Yard, AMeshIsBuiltAgainOnlyWhenItsCollidersHaveChanged) {
    NavTileCache cache;
    // Holding the first mesh keeps its address from being used again, so a different pointer
    // really means a different mesh.
    const std::shared_ptr<dtNavMesh> first = cache.For(*mesh);
    EXPECT_EQ(cache.For(*mesh), first);
    Scenes::Find("ramp")->SetPosition({14, 0, 15});
    const std::shared_ptr<dtNavMesh> moved = cache.For(*mesh);
    EXPECT_NE(moved, first);
    EXPECT_EQ(cache.For(*mesh), moved);
}

}  // namespace
}  // namespace halvex
