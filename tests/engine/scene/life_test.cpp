/*
 * Tests the life of scene objects and components: creation, destruction, scene loads, pauses,
 * memory, transforms and tags. Each test sets up an engine of its own, and many compare its trace,
 * to which Witness writes its object's name with each callback. Clearing the trace leaves out what
 * the setup has written. A component added outside a scene load or a copy's construction gets its
 * create and enable calls at once; inside one they wait until building is done.
 */
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

/// Writes its callbacks to the trace.
class Witness : public Component {
public:
    std::function<void()> onCreate;
    std::function<void()> onUpdate;

private:
    void Say(std::string_view what) const { Trace::Write(fmt::format("{} {}", Object().name, what)); }
    void OnCreate() override {
        Say("create");
        if (onCreate) onCreate();
    }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override {
        Say("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnApplicationPause(bool paused) override { Say(paused ? "pause" : "resume"); }
};

TEST(Life, ASceneComesToLifeInOrderAndWhatItHidesWaits) {
    TestEngine game;
    Ref<SceneObject> hidden;
    game.LoadScene([&] {
        SceneObject& a = SceneObject::Create("a");
        hidden = SceneObject::Create("c");
        hidden->AddComponent<Witness>();
        a.AddChild("b").AddComponent<Witness>();
        // The turn of a comes before that of c, so c is hidden before it was ever created and
        // stays silent until it is activated.
        a.AddComponent<Witness>().onCreate = [&] { hidden->SetActive(false); };
    });
    EXPECT_EQ(game.trace.lines, (Lines{"a create", "a enable", "b create", "b enable"}));

    game.trace.lines.clear();
    hidden->SetActive(true);
    game.RunFrames(1);
    EXPECT_EQ(game.trace.lines,
              (Lines{"c create", "c enable", "a start", "b start", "c start", "a update", "b update", "c update"}));
}

TEST(Life, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    TestEngine game;
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Witness> child = parent->AddChild("child").AddComponent<Witness>();
    game.trace.lines.clear();
    parent->Destroy();
    // Both are marked, yet the child is destroyed once, and it still gets its start and update in
    // the frame that was to come.
    child->Object().Destroy();
    EXPECT_TRUE(child);

    game.RunFrames(2);
    EXPECT_EQ(game.trace.lines, (Lines{"child start", "child update", "child disable", "child destroy"}));
    // New objects may reuse the slots of the destroyed ones; the old references must stay empty
    // and not find the newcomers.
    SceneObject::Create("takes the freed slots").AddComponent<Witness>();
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->Object(), std::logic_error);
}

// The empty reference throws before its null target is reached, which the optimiser does not see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull"
TEST(Life, AnErrorInACallbackIsLoggedAndTheFrameGoesOn) {
    TestEngine game;
    SceneObject::Create("a").AddComponent<Witness>().onUpdate = [] { Ref<SceneObject>()->SetActive(true); };
    SceneObject::Create("b").AddComponent<Witness>();
    // The throw ends only that one callback: a is updated, and fails, in both frames, and b after
    // it is updated in both.
    game.RunFrames(2);
    EXPECT_EQ(game.trace.Count("error An empty reference*"), 2);
    EXPECT_EQ(game.trace.Count("b update"), 2);
}
#pragma GCC diagnostic pop

TEST(Life, ACopyIsWiredAndPlacedBeforeItsHandlersRun) {
    TestEngine game;
    Vec3 seen = kZero;
    // The handler is set while the copy is being built and reads the position given in the pose,
    // so creation must come after both.
    Instantiate(
        {"copy", [&](SceneObject& copy) { copy.AddComponent<Witness>().onCreate = [&] { seen = copy.Position(); }; }},
        {{1, 2, 3}});
    EXPECT_EQ(seen, Vec3(1, 2, 3));
}

TEST(Life, TheOldSceneIsGoneFirstKeptObjectsStayAndASecondLoadIsIgnored) {
    TestEngine game;
    for (const char* name : {"One", "Two"}) {
        Scenes::Register(name, [name] { SceneObject::Create(name).AddComponent<Witness>(); });
    }
    // Disabled beforehand, so its end is a destroy line without a disable.
    SceneObject::Create("old").AddComponent<Witness>().SetEnabled(false);
    // Keeping the child keeps its parent too, since the path kept/inner is still found after the
    // load.
    SceneObject::Create("kept").AddChild("inner").KeepAcrossScenes();
    game.trace.lines.clear();

    Scenes::Load("One");
    Scenes::Load("Two");
    game.RunFrames(1);
    EXPECT_EQ(game.trace.lines, (Lines{"old destroy", "scene One", "One create", "One enable"}));
    EXPECT_TRUE(Scenes::Find("kept/inner"));
}

TEST(Life, NestedPausesStopGameTimeAndAreToldOnce) {
    TestEngine game;
    SceneObject::Create("a").AddComponent<Witness>();
    game.Run(1);
    game.trace.lines.clear();

    Application::Get().Pause();
    Application::Get().Pause();
    game.Run(1);
    // One resume undoes one of the two pauses, so the next second passes with game time still at
    // 1.
    Application::Get().Resume();
    game.Run(1);
    Application::Get().Resume();
    EXPECT_EQ(game.trace.lines, (Lines{"a pause", "a resume"}));
    EXPECT_NEAR(Time::Now(), 1, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 3, 1e-6);
}

TEST(Life, DestroyedThingsHoldTheirMemoryUntilACollection) {
    TestEngine game;
    // No collection may run by itself, or the sizes compared below would change at other moments.
    ManagedHeap::Get().automatic = false;
    const std::size_t empty = ManagedHeap::Size();
    SceneObject::Create("a").AddComponent<Witness>().Object().Destroy();
    game.RunFrames(1);
    // True means that work is left, as with a budget of 0; the larger budget finishes the
    // collection and brings the size back.
    EXPECT_TRUE(ManagedHeap::Get().CollectIncremental(0));
    EXPECT_GT(ManagedHeap::Size(), empty);
    EXPECT_FALSE(ManagedHeap::Get().CollectIncremental(1'000'000));
    EXPECT_EQ(ManagedHeap::Size(), empty);
}

TEST(Transform, ChildrenFollowTheirParentAndKeepTheirPoseWhenMoved) {
    TestEngine game;
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_EQ(child.Position(), kForward);
    parent.SetPose({{10, 0, 0}, Yaw(90)});
    parent.SetLocalScale({2, 2, 2});
    // Yaw 90 turns the child's (0, 0, 1) to (1, 0, 0), and the scale of 2 puts it at 10 + 2 = 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);

    child.SetParent({});
    // A position that is not finite is refused with one error in the log, and the old one stays.
    child.SetPosition({NAN, 0, 0});
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);
    EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(game.trace.Count("error *not finite*"), 1);
}

// A child at its parent's origin is given the parent's pose as it is, until its own scale or pose takes it elsewhere.
TEST(Transform, AChildLeavesItsParentsOriginByItsScaleOrByItsPose) {
    TestEngine game;
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({{10, 0, 0}, Yaw(90)});
    SceneObject& child = parent.AddChild("child");
    EXPECT_EQ(child.Position(), parent.Position());
    child.SetLocalScale({2, 2, 2});
    EXPECT_EQ(child.Scale(), Vec3(2, 2, 2));
    child.SetLocalScale(kOne);
    child.SetLocalPosition(kForward);
    EXPECT_LT(Distance(child.Position(), {11, 0, 0}), 1e-5f);
    child.SetLocalPosition(kZero);
    EXPECT_EQ(child.Position(), parent.Position());
}

TEST(Life, AnObjectKeepsItsTagWhenTheTextThatItCameFromChanges) {
    TestEngine game;
    SceneObject& object = SceneObject::Create("Tagged");
    std::string text = "Player";
    object.tag = text;
    // As long as the old text, so it can be written over it in place, where a tag that only
    // pointed there would change.
    text = "Walker";
    EXPECT_EQ(object.tag, "Player");
    {
        const std::string built = std::string("Vehicle") + " and a name too long to sit inside a string";
        object.tag = built;
    }
    EXPECT_EQ(object.tag, "Vehicle and a name too long to sit inside a string");

    SceneObject& other = SceneObject::Create("Also tagged");
    other.tag = std::string("Vehicle and a name too long") + " to sit inside a string";
    EXPECT_EQ(other.tag, object.tag);
    other.tag = "Vehicle";
    EXPECT_FALSE(other.tag == object.tag);
    EXPECT_TRUE(SceneObject::Create("Untagged").tag.Empty());
}

}  // namespace
}  // namespace halvex
