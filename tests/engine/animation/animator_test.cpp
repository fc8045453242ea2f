/*
 * Drives animators frame by frame and compares states, poses and movement with numbers worked out
 * by hand. Robot() builds the design that the fixture puts on a scene object; a test sets values
 * or triggers, runs frames and reads the result. Hooks report to the trace, so their order can be
 * compared as lines. The expected numbers rely on frames of a sixtieth of a second.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_design.h"
#include "engine/animation/door_animator.h"
#include "engine/animation/rig.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

class Teller : public StateHook {
public:
    explicit Teller(std::string name) : name(std::move(name)) {}
    void OnStateEnter(Animator&) override { Trace::Write("hook enter " + name); }
    void OnStateExit(Animator&) override { Trace::Write("hook exit " + name); }
    void OnStateMachineEnter(Animator&) override { Trace::Write("hook machine " + name); }

private:
    std::string name;
};

constexpr int kHand = 3;

/// One arm of two metres that hangs from a height of 2. It walks by "Speed" and "Angle", and "Wave" holds the arm out
/// ahead for half a second.
AnimatorDesign Robot() {
    // Both bones get the same rotation because a pose holds rotations in the object's space: the
    // arm stays straight and turns from down to forward. Relative to its parent, the second
    // rotation would bend the elbow.
    const Clip wave{
        [](const ClipMoment&, SkeletonPose& pose) { pose[1].rotation = pose[2].rotation = Euler(-90, 0, 0); }, 0.5f};
    // "Speed" blends a standing clip at 0 with one of 2 m/s at 1, so 0.75 gives 1.5 m/s, and the
    // object turns by twice "Angle" in degrees a second. Wave passes to Bow without a condition
    // once its clip is over; either state of "Greeting" leaves for Move when "Speed" exceeds 0.5.
    const AnimatorLayer body{.states{{.name = "Move",
                                      .clips{{0, {}}, {1, {.speed = 2}}},
                                      .loops = true,
                                      .blendBy = "Speed",
                                      .turnBy = "Angle",
                                      .turnRate = 2},
                                     {.name = "Wave", .clips{{0, wave}}, .machine = "Greeting"},
                                     {.name = "Bow", .clips{{0, {}}}, .machine = "Greeting"}},
                             .transitions{{{"Move"}, "Wave", {{"Wave"}}, 0.1f},
                                          {{"Wave"}, "Bow", {}, 0, 1},
                                          {{"Greeting"}, "Move", {{"Speed", Condition::Test::Above, 0.5f}}}}};
    const Skeleton::Chain arm{1};
    // Bone places are in the object's space too: shoulder at 2, elbow at 1, hand at 0. A hanging
    // hand is therefore at the object's own position.
    return {.skeleton{.bones{{}, {0, {0, 2, 0}}, {1, {0, 1, 0}}, {2, kZero}}, .limbs{arm, arm, arm, arm}},
            .values{"Speed", "Angle"},
            .triggers{"Wave"},
            .layers{body},
            .hooks{{"Wave", [] { return std::make_unique<Teller>("wave"); }},
                   {"Greeting", [] { return std::make_unique<Teller>("greeting"); }}}};
}

struct Animating : testing::Test {
    TestEngine game;
    SceneObject& robot = SceneObject::Create("Robot");
    Animator& animator = robot.AddComponent<Animator>(MakeGraph(Robot()));
};

// At 0.4 seconds the half-second wave still plays, and at 0.6 Bow has followed. Going from one
// state of a machine to another exits and enters the machine's hook, but "hook machine" comes only
// on the way in from outside.
TEST_F(Animating, TransitionsFollowTriggersTimeAndValuesAndTellTheirHooks) {
    animator.SetTrigger("Wave");
    game.Run(0.4f);
    EXPECT_EQ(animator.CurrentState(), AnimatorKey("Wave"));
    animator.SetTrigger("Wave");  // Nothing wants it now, so it must not fire later.
    game.Run(0.2f);
    EXPECT_EQ(animator.CurrentState(), AnimatorKey("Bow"));
    animator.SetFloat("Speed", 1);
    game.Run(0.2f);
    EXPECT_EQ(animator.CurrentState(), AnimatorKey("Move"));
    EXPECT_EQ(game.trace.lines,
              (Lines{"hook machine greeting", "hook enter wave", "hook enter greeting", "hook exit wave",
                     "hook exit greeting", "hook enter greeting", "hook exit greeting"}));
}

// Going inactive drops the state and a pending trigger, keeps the float values and calls no exit
// hook. A trigger set while inactive fires in the first frame after activation.
TEST_F(Animating, DeactivationResetsStateAndTriggersButWritesWhileInactiveCount) {
    animator.SetTrigger("Wave");
    game.RunFrames(2);
    animator.SetFloat("Angle", 7);
    animator.SetTrigger("Wave");
    robot.SetActive(false);
    robot.SetActive(true);
    game.RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), AnimatorKey("Move"));
    EXPECT_EQ(animator.GetFloat("Angle"), 7);
    EXPECT_FALSE(game.trace.Saw("hook exit *"));

    robot.SetActive(false);
    animator.SetTrigger("Wave");
    game.RunFrames(2);
    robot.SetActive(true);
    game.RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), AnimatorKey("Wave"));
}

// One second at twice 45 degrees turns the robot to face along x. Two seconds at 1.5 m/s then take
// it to x = 3.
TEST_F(Animating, RootMotionMovesAndTurnsUnseenUntilAComponentTakesItOver) {
    animator.SetFloat("Angle", 45);
    game.RunFrames(60);
    animator.SetFloat("Angle", 0);
    animator.SetFloat("Speed", 0.75f);
    game.RunFrames(120);
    EXPECT_LT(Distance(robot.Position(), {3, 0, 0}), 0.01f);

    struct Reins : Component {
        Vec3 offered = kZero;
        void OnRootMotion() override { offered = GetComponent<Animator>()->RootPosition(); }
    };
    const Reins& reins = robot.AddComponent<Reins>();
    const Vec3 held = robot.Position();
    game.RunFrames(10);
    EXPECT_EQ(robot.Position(), held);
    // The component never applies the offer, so it stays one frame's step, 0.025, ahead of the
    // held position instead of adding up over ten frames.
    EXPECT_NEAR(reins.offered.x - held.x, 1.5f / 60, 1e-4f);
}

// "Wave" and "Bow" are blended by the same value, which does not change between them.
TEST_F(Animating, EachStatePlaysAtTheLengthOfItsOwnClips) {
    animator.SetTrigger("Wave");
    game.RunFrames(1);
    while (animator.CurrentState() == AnimatorKey("Wave")) game.RunFrames(1);
    ASSERT_EQ(animator.CurrentState(), AnimatorKey("Bow"));
    const float entered = animator.StateProgress();
    game.RunFrames(12);
    // Bow's clip lasts one second, so twelve frames add 0.2. With the length of Wave's clip they
    // would add 0.4.
    EXPECT_NEAR(animator.StateProgress() - entered, 12 * Time::Delta(), 1e-4f);
}

TEST_F(Animating, ASecondLayerPosesItsBonesAndPlaysOnWithoutMovingTheObject) {
    AnimatorDesign design = Robot();
    // The clip lasts 2 seconds, so half a second is a progress of 0.25. Its speed of 5 must not
    // move the object, because it plays on the second layer.
    const Clip point{[](const ClipMoment&, SkeletonPose& pose) { pose[1].rotation = Euler(0, 0, 90); }, 2, 5};
    design.layers.push_back({.states{{.name = "Point", .clips{{0, point}}, .loops = true}}, .bones = 1u << 1});
    SceneObject& pointer = SceneObject::Create("Pointer");
    Animator& layered = pointer.AddComponent<Animator>(MakeGraph(design));
    game.Run(0.5f);
    EXPECT_EQ(pointer.Position(), kZero);
    EXPECT_NEAR(layered.StateProgress(1), 0.25f, 0.01f);
    EXPECT_EQ(layered.CurrentState(1), AnimatorKey("Point"));
    EXPECT_GT(std::abs(glm::dot(layered.EvaluatePose()[1].rotation, Euler(0, 0, 90))), 0.9999f);
    EXPECT_EQ(animator.StateProgress(1), 0) << "a layer that the graph lacks";

    pointer.SetActive(false);
    pointer.SetActive(true);
    EXPECT_EQ(layered.StateProgress(1), 0);
}

TEST_F(Animating, ASocketFollowsItsBoneThroughAFadeAndARigPullsItByItsWeight) {
    robot.SetPose({{10, 0, 0}, Yaw(90)});
    SceneObject& hand = robot.AddChild("Hand");
    animator.AddSocket(hand, kHand);
    SceneObject& target = SceneObject::Create("Target");
    target.SetPose({{11, 2, 0}, Yaw(30)});
    Rig& rig = robot.AddComponent<Rig>();
    rig.constraints = {{Limb::RightHand, target}};

    // The target is 1 from the shoulder, within the arm's reach of 2. At weight 0.5 the hand is
    // halfway there from its hanging place, at (10.5, 1, 0) with a yaw of 60.
    for (const float weight : {1.0f, 0.5f, 0.0f}) {
        rig.weight = weight;
        game.RunFrames(1);
        EXPECT_LT(Distance(hand.Position(), Lerp(robot.Position(), target.Position(), weight)), 0.001f);
        EXPECT_NEAR(hand.EulerAngles().y, Lerp(90.0f, 30.0f, weight), 0.1f);
    }

    animator.SetTrigger("Wave");
    // The loop left the rig's weight at 0, so only the wave moves the arm. Three frames are half
    // of the 0.1 second fade, hence 45 degrees.
    game.RunFrames(3);
    EXPECT_NEAR(Angle(hand.Position() - Vec3{10, 2, 0}, -kUp), 45, 1);
    game.RunFrames(6);
    EXPECT_LT(Distance(hand.Position(), {12, 2, 0}), 0.001f);

    rig.weight = 1;
    target.SetPosition({10, 2, 50});
    game.RunFrames(1);
    EXPECT_LT(Distance(hand.Position(), {10, 2, 2}), 0.001f) << "a goal out of reach is pointed at";
}

TEST_F(Animating, AGoalWithoutATargetIsLetGoOnlyWhenAskedTo) {
    struct Reacher : Component {
        std::vector<LimbGoal> goals;
        bool release = false;
        void OnInverseKinematics() override { ReachForGoals(*GetComponent<Animator>(), goals, 0.5f, release); }
    };
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({1, 2, 3});
    Reacher& reacher = robot.AddComponent<Reacher>();
    reacher.goals = {{Limb::RightHand, target}, {Limb::LeftHand, {}}};
    for (const bool release : {false, true}) {
        reacher.release = release;
        animator.SetIKPositionWeight(Limb::LeftHand, 0.7f);
        animator.SetIKRotationWeight(Limb::LeftHand, 0.7f);
        game.RunFrames(1);
        EXPECT_EQ(animator.GetIKPositionWeight(Limb::RightHand), 0.5f);
        EXPECT_EQ(animator.GetIKRotationWeight(Limb::RightHand), 0.5f);
        EXPECT_EQ(animator.GetIKPositionWeight(Limb::LeftHand), release ? 0 : 0.7f) << release;
        EXPECT_EQ(animator.GetIKRotationWeight(Limb::LeftHand), release ? 0 : 0.7f) << release;
    }
}

TEST_F(Animating, MisspeltNamesAreReported) {
    animator.SetFloat("Sped", 1);
    EXPECT_TRUE(game.trace.Saw("warning *Robot*"));

    // An unknown source, an unknown target, and "Speed" used as a trigger though it is declared as
    // a value. Each goes into a fresh design, so each has to throw by itself.
    for (const Transition& bad :
         {Transition{{"Mov"}, "Wave"}, Transition{{}, "Wav"}, Transition{{}, "Wave", {{"Speed"}}}}) {
        AnimatorDesign design = Robot();
        design.layers[0].transitions.push_back(bad);
        EXPECT_THROW(MakeGraph(design), std::invalid_argument);
    }
}

TEST_F(Animating, ADoorSwingsAboutItsHingeAndBack) {
    SceneObject& door = robot.AddChild("Door", {1, 0, 2}, Yaw(10));
    Animator& hinge = AddDoorAnimator(door, Yaw(60));
    // The door opens by 60 from its own yaw of 10, so it ends at 70 and passes 40 halfway. After
    // 0.15 seconds it is near the middle, and after 0.45 it has arrived.
    for (const auto& [trigger, yaw] : {std::pair{"Open", 70}, {"Close", 10}}) {
        hinge.SetTrigger(trigger);
        game.Run(0.15f);
        EXPECT_NEAR(door.EulerAngles().y, 40, 6);
        game.Run(0.3f);
        EXPECT_NEAR(door.EulerAngles().y, yaw, 0.01f);
        EXPECT_EQ(door.LocalPosition(), (Vec3{1, 0, 2}));
    }
}

}  // namespace
}  // namespace halvex
