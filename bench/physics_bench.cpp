/*
 * Times whole engine frames for walkers who pace along parallel streets, with solid bodies and
 * triggers that meet as they pass. Walkers builds the scene once, lets a simulated second go by
 * and then times one frame per iteration, in which Pacer moves each walker by setting its pose.
 */
#include <benchmark/benchmark.h>

#include "content/layers.h"
#include "engine/host/temporary_folder.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace halvex {
namespace {

constexpr int kPerStreet = 100;
constexpr float kSpacing = 8;  ///< Metres of pavement for each walker.

/// Paces up and down its street.
struct Pacer final : Component {
    void OnUpdate() override {
        // The product is positive only on the way out, so a walker beyond 400 m turns once: at x =
        // 401 facing +x it is 401, and after the turn -401.
        const bool turnsBack = Object().Position().x * Object().Forward().x > kPerStreet * kSpacing / 2;
        const Quat rotation = turnsBack ? Object().Rotation() * Yaw(180) : Object().Rotation();
        Object().SetPose({Object().Position() + Object().Forward() * (1.4f * Time::Delta()), rotation});
    }
    void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

void AddWalker(const Pose& pose) {
    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetPose(pose);
    walker.layer = layers::kPedestrian;
    walker.AddComponent<Rigidbody>().locks = Locks::HeightAndRotation;
    walker.AddComponent<Collider>(CapsuleShape{0.3f, 1.8f}, Vec3{0, 0.9f, 0});
    walker.AddComponent<Collider>(BoxShape{{0.8f, 1.5f, 2}}, Vec3{0, 0.9f, 1.3f}).isTrigger = true;
    walker.AddComponent<Pacer>();
    SceneObject& fightTrigger = walker.AddChild("FightTrigger");
    fightTrigger.layer = layers::kFightTrigger;
    fightTrigger.AddComponent<Collider>(CapsuleShape{0.4f, 1.8f}, Vec3{0, 0.9f, 0}).isTrigger = true;
}

/// One physics step for walkers who pass each other and a lamp post every few metres.
void Walkers(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({.userFolder = folder.path, .simulatedFrameRate = 50});
    layers::Install();
    World::Get().ReplaceScene([&state] {
        for (int i = 0; i < state.range(0); ++i) {
            const Vec3 place = Vec3(i % kPerStreet - kPerStreet / 2, 0, i / kPerStreet) * kSpacing;
            // Neighbours face opposite ways in lanes 0.7 m apart. Their bodies, 0.3 m in radius,
            // pass without touching, while the fight triggers of 0.4 m overlap.
            const float side = i % 2 == 0 ? 1 : -1;
            AddWalker({place + kForward * (0.35f * side), Yaw(90 * side)});
            if (i % 2 == 0)
                SceneObject::Create("Lamp").AddComponent<Collider>(CapsuleShape{0.15f, 9}, place + kForward * 1.2f);
        }
    });
    for (int frame = 0; frame < 50; ++frame) engine.RunFrame();

    for ([[maybe_unused]] auto iteration : state) engine.RunFrame();
    // The inverted rate is time per walker and frame: 1000 walkers in a 2 ms frame show 2
    // microseconds.
    state.counters["each"] = {static_cast<double>(state.range(0)),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(Walkers)->Name("Physics/Walkers")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvex
