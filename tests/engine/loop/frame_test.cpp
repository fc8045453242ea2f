/*
 * Records what the engine calls during a frame and compares it with the order that game code can
 * rely on. A component writes a line to the trace from each callback, and the tests compare the
 * recorded lines or count them. Work is requested before the frame runs, so the order seen is the
 * frame's own. The other tests cover how much time a slow frame counts and what a pause leaves
 * undone.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_design.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/ui.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

/// Writes each of its callbacks to the trace.
struct Witness : Component {
    void OnStart() override { Trace::Write("start"); }
    void OnPhysicsStep() override { Trace::Write("step"); }
    void OnTriggerStay(Collider&) override { Trace::Write("contact"); }
    void OnUpdate() override { Trace::Write("update"); }
    void OnRootMotion() override { Trace::Write("root motion"); }
    void OnInverseKinematics() override { Trace::Write("inverse kinematics"); }
    void OnLateUpdate() override { Trace::Write("late update"); }
    void OnVisibilityChanged(bool visible) override { Trace::Write(visible ? "seen" : "unseen"); }
    void OnDestroy() override { Trace::Write("destroy"); }

    // The line is taken by value because a coroutine keeps its parameters across the wait, and a
    // reference could outlive the string it was made from.
    Sequence Await(Pause pause, std::string line) {
        co_await pause;
        Trace::Write(line);
    }
};

/// An animated thing in a trigger, in front of a camera.
Witness& AddWitnessOfEverything() {
    SceneObject::Create("Camera").AddComponent<Camera>();
    AddSolid("Zone", BoxShape{{4, 4, 4}}, {{0, 0, 10}}).isTrigger = true;
    Rigidbody& body = AddBody("Witness", BoxShape{}, {{0, 0, 10}});
    // Kinematic, so that it does not fall out of the zone between the steps.
    body.SetKinematic(true);
    SceneObject& object = body.Object();
    Witness& witness = object.AddComponent<Witness>();
    const AnimatorLayer still{.states{{.name = "Still", .clips{{0, {}}}}}};
    object.AddComponent<Animator>(MakeGraph({.skeleton{.bones{{}}}, .layers{still}}));
    // There is no mesh to take a size from, so the bounds are given by hand. They put the object
    // in the camera's view, which brings the "seen" line.
    object.AddComponent<MeshRenderer>().bounds = {-kOne, kOne};
    return witness;
}

Button& AddWholeScreenButton() {
    return ui::AddButton(ui::CreateCanvas("Screen"), "Button", ui::Fill());
}

TEST(Frame, EverythingComesInItsOrder) {
    const TemporaryFolder folder;
    // A frame of 0.04 s holds two physics steps of 0.02 s, hence the two pairs of step and contact
    // below.
    Engine engine({.userFolder = folder.path, .simulatedFrameRate = 25});
    const auto say = [](const char* line) { return [line] { Trace::Write(line); }; };
    // A finger finds only what a frame has shown.
    const Button& button = AddWholeScreenButton().Bind(say("click"));
    engine.RunFrame();

    // Asked for in reverse, so that only the frame can put them right.
    Witness& witness = AddWitnessOfEverything();
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    // The object is marked before the frame but lives through all of it, and even gets its start.
    // It goes at the end, just before the next scene comes.
    witness.Object().Destroy();
    witness.StartSequence(witness.Await(EndOfFrame(), "end of frame"));
    witness.StartSequence(witness.Await(NextFrame(), "sequence"));
    witness.CallLater(0, say("delayed call"));
    Tween::Value(0, 1, 1, {&witness, [](float) { Trace::Write("tween"); }});
    Ui::Tap(button.Object());
    Application::Get().servicesDue.Subscribe(&witness, say("services"));

    // Made only now, so that the lines of the frame before are not in it.
    const TraceRecorder trace;
    engine.RunFrame();
    EXPECT_EQ(trace.lines, (Lines{"services", "start", "step", "contact", "step", "contact", "click", "update", "tween",
                                  "delayed call", "sequence", "root motion", "inverse kinematics", "late update",
                                  "seen", "end of frame", "unseen", "destroy", "scene Next"}));
}

TEST(Frame, ASlowOneCountsATenthOfASecond) {
    const TemporaryFolder folder;
    Engine engine({.userFolder = folder.path, .simulatedFrameRate = 1});
    const TraceRecorder trace;
    SceneObject::Create("Witness").AddComponent<Witness>();
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame();
    // Each frame takes one real second but counts 0.1 s of game time. That is 5 steps of 0.02 s
    // per frame, or 15 in three.
    EXPECT_NEAR(Time::Now(), 0.3, 1e-6);
    EXPECT_EQ(Time::RealNow(), 3);
    EXPECT_EQ(trace.Count("step"), 15);
}

TEST(Frame, OneInWhichAClickPausesTheAppIsFinishedAndIsTheLast) {
    TestEngine game;
    Scenes::Register("Next", [] { SceneObject::Create("Witness").AddComponent<Witness>(); });
    Button& button = AddWholeScreenButton().Bind([] {
        Application::Get().Pause();
        Scenes::Load("Next");
    });
    game.RunFrames(1);
    Ui::Tap(button.Object());
    // A whole second is asked for, but only the frame with the click runs. It still carries out
    // the scene change, and the frame count stays at 2.
    game.Run(1);
    EXPECT_EQ(game.trace.lines, Lines{"scene Next"});
    EXPECT_EQ(Time::Frame(), 2);

    Application::Get().Resume();
    game.RunFrames(1);
    // The new scene's object was created before the pause, yet its start waits for the first frame
    // after it.
    EXPECT_EQ(game.trace.lines, (Lines{"scene Next", "start", "step", "update", "late update"}));
}

}  // namespace
}  // namespace halvex
