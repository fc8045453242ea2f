#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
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
    EXPECT_FALSE(NavMesh::SamplePosition({20, 1.5f, 20}, 1));
    EXPECT_FALSE(NavMesh::SamplePosition(kZero, 3));
}

TEST_F(Square, AnAgentGoesRoundTheHouseToAMovingDestination) {
    Vec3 goal{0, 0, 12};
    agent->SetDestination(goal);
    game.RunFrames(5);
    EXPECT_GT(agent->RemainingDistance(), 26);
    EXPECT_TRUE(game.RunUntil([&] {
        goal.x -= Time::Delta();
        agent->SetDestination(goal);
        const Vec3 at = glm::abs(walker->Position());
        EXPECT_GT(glm::max(at.x, at.z), 5);
        return Distance(walker->Position(), goal) < 0.8f;
    }));
}

TEST_F(Square, AnAgentKeepsClearOfAnObstacle) {
    SceneObject& post = SceneObject::Create("post");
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
    agent->SetDestination({30, 0, 20});
    game.Run(1);
    EXPECT_NEAR(walker->Position().z, 26.7f, 0.5f);
}

}  // namespace
}  // namespace halvex
