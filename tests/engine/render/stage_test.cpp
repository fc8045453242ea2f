/*
 * Runs whole frames to test what cameras see, which camera is the main one, and how particles
 * live. The fixture is itself the engine, so each test starts with a new one, and a Witness beside
 * a mesh records visibility changes as characters. The steps of the first test build on one
 * another: each leaves the box and cameras as the next one finds them.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

/// Notes "+" for coming into view and "-" for leaving it.
class Witness : public Component {
public:
    std::string told;

private:
    void OnVisibilityChanged(bool visible) override { told += visible ? '+' : '-'; }
};

class Seeing : public testing::Test, public TestEngine {
protected:
    Camera& AddCamera(float yaw) {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetRotation(Yaw(yaw));
        return object.AddComponent<Camera>();
    }
    Witness& AddBox(const Vec3& position) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(position);
        MeshBuilder b;
        b.Box(kZero, Vec3(2), kWhite);
        AddMesh(object, b.Build());
        return object.AddComponent<Witness>();
    }
};

TEST_F(Seeing, AnObjectIsToldOfEachChangeOfItsVisibilityOnce) {
    Camera& camera = AddCamera(0);
    Witness& witness = AddBox({0, 0, -10});
    SceneObject& box = witness.Object();
    const struct {
        const char* step;
        std::function<void()> act;
        const char* told;
    } steps[]{
        {"behind the camera", [] {}, ""},
        {"ahead",
         [&] {
             box.SetPosition({0, 0, 10});
         },
         "+"},
        {"a corner still shows",
         [&] {
             // The box reaches 1 from its centre, so its far inner corner is at x 11, z 11, a
             // ratio of 1. With the centre at 12.5 the ratio is 11.5 / 11, about 1.05, and the
             // view ends between the two.
             box.SetPosition({12, 0, 10});
         },
         ""},
        {"just beyond the edge",
         [&] {
             box.SetPosition({12.5f, 0, 10});
         },
         "-"},
        {"grown into view", [&] { box.SetLocalScale(Vec3(4)); }, "+"},
        {"deactivated", [&] { box.SetActive(false); }, "-"},
        {"reactivated", [&] { box.SetActive(true); }, "+"},
        {"the camera turns away", [&] { camera.Object().SetRotation(Yaw(200)); }, "-"},
        {"a second camera", [&] { AddCamera(40); }, "+"},
    };
    for (const auto& [step, act, told] : steps) {
        act();
        RunFrames(3);
        EXPECT_EQ(witness.told, told) << step;
        // Cleared after each step, so that a change told twice or too late shows up in the
        // comparison.
        witness.told.clear();
    }
}

TEST_F(Seeing, TheMainCameraIsTheOneEnabledLast) {
    EXPECT_FALSE(Camera::Main());
    Camera& first = AddCamera(0);
    Camera& second = AddCamera(90);
    EXPECT_EQ(Camera::Main().Get(), &second);
    second.Object().SetActive(false);
    EXPECT_EQ(Camera::Main().Get(), &first);
}

TEST_F(Seeing, ParticlesLeaveFromWhereTheEffectIsPutAndOutliveAPause) {
    SceneObject& object = SceneObject::Create("Effect");
    auto& effect = object.AddComponent<ParticleEffect>(
        std::vector<Emitter>{{.burst = 5, .rate = 10, .life{2, 2}, .speed{0, 0}, .gravity = 2}});
    effect.looping = true;
    const auto particles = [&] {
        std::vector<Particle> all;
        effect.Collect(0, all);
        return all;
    };
    // Draws from a copy of the game's stream; the last check then shows that the particles took no
    // number from the stream itself.
    const std::uint32_t nextOfTheGame = RandomStream(Random()).Next();
    object.SetPosition({5, 0, 0});
    RunFrames(59);
    effect.Pause();
    RunFrames(2);
    // The burst gives 5, and one second at rate 10 gives 10 more. In that second the first has
    // fallen 2 * 1 * 1 / 2 = 1.
    ASSERT_EQ(particles().size(), 15u);
    EXPECT_LT(Distance(particles()[0].position, {5, -1, 0}), 0.01f);

    RunFrames(120);
    // Paused, the effect emits nothing although it loops, and two more seconds outlast the
    // particles' life of 2.
    EXPECT_TRUE(particles().empty());
    effect.Play();
    RunFrames(30);
    EXPECT_EQ(particles().size(), 5u) << "no second burst";
    object.SetActive(false);
    EXPECT_TRUE(particles().empty());
    EXPECT_EQ(Random().Next(), nextOfTheGame);
}

}  // namespace
}  // namespace halvex
