/*
 * Tests sequences, delayed calls and tweens against the frame clock. The fixture's actor notes
 * events as single characters, so that did shows what happened and in which order. A started
 * sequence runs at once up to its first unfinished wait; RunFrames and Run then move time on, at
 * 60 frames to a second.
 */
#include "engine/scene/tween.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

class Actor : public Component {
public:
    std::string did;
    int steps = 0;
    Vec3 positionAfterTween = kZero;

    void Note() { did += 'n'; }
    Sequence NoteAfter(Pause pause, char note) {
        co_await pause;
        did += note;
    }
    Sequence NoteAfter(SequenceHandle other, char note) {
        co_await other;
        did += note;
    }
    Sequence HideItself() {
        Object().SetActive(false);
        did += '1';
        co_await NextFrame();
        did += '2';
    }
    Sequence TwoFrameEnds() {
        co_await EndOfFrame();
        did += '1';
        co_await EndOfFrame();
        did += '2';
    }
    Sequence MoveAndWait() {
        Tween::Move(Object(), {5, 0, 0}, 1);
        // The tween and the wait both last one second and end in the same frame, where the tween
        // has to be moved first.
        co_await Wait(1);
        positionAfterTween = Object().Position();
    }

private:
    void OnPhysicsStep() override { ++steps; }
};

class Timing : public testing::Test {
protected:
    TestEngine game;
    // Declared after game, which has to exist before an object can be made in it.
    Actor& actor = SceneObject::Create("actor").AddComponent<Actor>();
};

TEST_F(Timing, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5f);
    actor.StartSequence(actor.NoteAfter(Wait(1), 'g'));
    actor.StartSequence(actor.NoteAfter(WaitRealTime(1), 'r'));
    // At half scale one game second takes 120 frames, so only the real wait ends within 119. The
    // 50 steps are that game second at 0.02 each.
    game.RunFrames(119);
    EXPECT_EQ(actor.did, "r");
    game.RunFrames(1);
    EXPECT_EQ(actor.did, "rg");
    EXPECT_EQ(actor.steps, 50);
}

TEST_F(Timing, DeactivationEndsASequenceForGoodButItsStepFinishes) {
    const SequenceHandle handle = actor.StartSequence(actor.HideItself());
    // The first step ran inside StartSequence and switched off its own object; it went on to note
    // 1, but nothing resumes after it.
    EXPECT_FALSE(handle.IsRunning());
    actor.Object().SetActive(true);
    game.Run(1);
    EXPECT_EQ(actor.did, "1");
}

TEST_F(Timing, SeveralCanAwaitAHandleAlsoAfterItEndedOrWasStopped) {
    const SequenceHandle first = actor.StartSequence(actor.NoteAfter(Wait(0.5f), 'a'));
    const SequenceHandle stopped = actor.StartSequence(actor.NoteAfter(Wait(9), '!'));
    actor.StartSequence(actor.NoteAfter(first, 'b'));
    actor.StartSequence(actor.NoteAfter(first, 'c'));
    actor.StartSequence(actor.NoteAfter(stopped, 'e'));
    game.Run(0.5f);
    actor.StartSequence(actor.NoteAfter(first, 'd'));
    EXPECT_EQ(actor.did, "abcd");
    stopped.Stop();
    game.Run(10);
    EXPECT_EQ(actor.did, "abcde");
}

TEST_F(Timing, EachEndOfFrameWaitTakesItsOwnFrame) {
    actor.StartSequence(actor.TwoFrameEnds());
    game.RunFrames(1);
    EXPECT_EQ(actor.did, "1");
    game.RunFrames(1);
    EXPECT_EQ(actor.did, "12");
}

TEST_F(Timing, DelayedCallsStackSurviveDeactivationAndDieWithTheComponent) {
    int late = 0;
    // A call with no delay made from another such call waits for a later frame, so nothing is
    // noted after the first one.
    actor.CallLater(0, [&] { actor.CallLater(0, &Actor::Note); });
    actor.CallLater(1, &Actor::Note);
    actor.CallLater(1, &Actor::Note);
    actor.CallLater(5, [&] { ++late; });
    actor.Object().SetActive(false);
    game.RunFrames(1);
    EXPECT_EQ(actor.did, "");
    game.Run(1);
    EXPECT_EQ(actor.did, "nnn");
    actor.Destroy();
    game.Run(5);
    EXPECT_EQ(late, 0);
}

TEST_F(Timing, ATweenHasFinishedWhenAWaitBegunWithItResumes) {
    game.RunFrames(7);
    actor.StartSequence(actor.MoveAndWait());
    game.Run(1);
    EXPECT_EQ(actor.positionAfterTween, Vec3(5, 0, 0));
}

TEST_F(Timing, ATweenGoesOnWithAnInactiveTargetAndEndsSilentlyWithADestroyedOne) {
    SceneObject& hidden = SceneObject::Create("hidden");
    SceneObject& doomed = SceneObject::Create("doomed");
    for (SceneObject* target : {&hidden, &doomed}) {
        Tween::Rotate(*target, Yaw(350), 1, {.delay = 1, .onComplete = {&actor, &Actor::Note}});
    }
    hidden.SetActive(false);
    doomed.DestroyAfter(1.2f);
    game.Run(1.5f);
    // The short way to 350 is 10 degrees back from 360, and three quarters of it is 7.5.
    EXPECT_NEAR(hidden.EulerAngles().y, 352.5f, 0.01f) << "three quarters of the short way in half the time";
    game.Run(1);
    // Only hidden completes; doomed is gone at 1.2, which is 0.2 into its turn, and neither notes
    // nor logs anything.
    EXPECT_EQ(actor.did, "n");
    EXPECT_TRUE(game.trace.lines.empty());
}

}  // namespace
}  // namespace halvex
