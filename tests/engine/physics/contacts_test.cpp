/*
 * Checks which trigger and collision callbacks components receive, in what number and with what
 * data. Listeners keep a log of names, a set of what is inside them now and the collisions they
 * were told of, and the tests compare these after some steps. Several tests change a collider
 * between steps or from within a callback, because contacts are kept from one step to the next and
 * must stay in agreement on both sides. One test checks those kept pairs against fresh overlap
 * queries while many bodies move at random.
 */
#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

// Contacts are noted by the other object's name, so the things in one test need different names
// for the set to be right.
struct Listener : Component {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Object().name);
        inside.insert(other.Object().name);
        // Called after the contact has been noted, so a test can change the scene here without
        // losing the entry.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        heard.push_back("exit " + other.Object().name);
        inside.erase(other.Object().name);
    }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }

    Lines heard;
    std::set<std::string> inside;
    std::vector<Collision> collisions;
    int stays = 0;
    std::function<void(Collider&)> onEnter;
};

class Contact : public testing::Test, public TestEngine {
protected:
    using TestEngine::Run;

    // The listener goes on the object that holds the component. For a body it therefore also hears
    // of colliders on the children, as the first test shows.
    static Listener& Listen(const Component& on) { return on.Object().AddComponent<Listener>(); }

    static Collider& AddZone(const std::string& name, const Vec3& position, int layer = 0) {
        Collider& zone = AddSolid(name, BoxShape{{4, 4, 4}}, {position}, layer);
        zone.isTrigger = true;
        return zone;
    }
    static Rigidbody& AddKinematic(const std::string& name, const Vec3& position, int layer = 0) {
        Rigidbody& body = AddBody(name, BoxShape{}, {position}, layer);
        body.SetKinematic(true);
        return body;
    }
    static Rigidbody& AddWalker(const std::string& name, const Vec3& position) {
        Rigidbody& body = AddBody(name, CapsuleShape{0.3f, 1.8f}, {position});
        // With its height locked it needs no ground to stand on, and pushes can only move it
        // sideways.
        body.locks = Locks::HeightAndRotation;
        body.mass = 70;
        return body;
    }
};

TEST_F(Contact, ATriggerIsToldToTheColliderAndItsBodyOnceEachAndNotOfItself) {
    Listener& zone = Listen(AddZone("Zone", kZero));
    Rigidbody& body = AddKinematic("Body", {10, 0, 0});
    // It reaches 6 m to either side and overlaps the body's own box, which must not be reported.
    // With the body at 10 it ends at x = 4, clear of the zone's edge at 2.
    Collider& feeler = body.Object().AddChild("Feeler").AddComponent<Collider>(BoxShape{{12, 1, 1}});
    feeler.isTrigger = true;
    Listener& onBody = Listen(body);
    Listener& onFeeler = Listen(feeler);
    Run(0.1f);
    EXPECT_EQ(onBody.heard, Lines{});

    // At 7 the feeler reaches x = 1 and is in the zone, while the body's own box begins at 6.5 and
    // is not. At 20 both are out.
    for (const float x : {7.0f, 20.0f}) {
        body.Object().SetPosition({x, 0, 0});
        Run(0.1f);
    }
    EXPECT_EQ(zone.heard, (Lines{"enter Feeler", "exit Feeler"}));
    EXPECT_EQ(onFeeler.heard, (Lines{"enter Zone", "exit Zone"}));
    // The body hears of its child's contact once, just as the child does.
    EXPECT_EQ(onBody.heard, onFeeler.heard);
}

// An object keeps a mask of which components listen, and asks all of those that a mask cannot name.
TEST_F(Contact, MovesAndContactsReachEveryListenerOfACrowdedObject) {
    Listener& zone = Listen(AddZone("Zone", kZero));
    SceneObject& crowded = SceneObject::Create("Crowded");
    crowded.SetPosition({10, 0, 0});
    std::vector<Listener*> listeners;
    // Seventeen listeners come first, so that the body, the collider and the last listener all lie
    // beyond the sixteenth place.
    for (int i = 0; i < 17; ++i) listeners.push_back(&crowded.AddComponent<Listener>());
    crowded.AddComponent<Rigidbody>().SetKinematic(true);
    crowded.AddComponent<Collider>();
    listeners.push_back(&crowded.AddComponent<Listener>());
    Run(0.1f);

    crowded.SetPosition(kZero);
    Run(0.1f);
    EXPECT_EQ(zone.heard, Lines{"enter Crowded"}) << "the collider beyond the sixteenth place followed its object";
    for (const Listener* listener : listeners) EXPECT_EQ(listener->heard, Lines{"enter Zone"});
}

TEST_F(Contact, StayComesEveryStepForASleepingBody) {
    AddFlatGround();
    Listener& zone = Listen(AddZone("Zone", kZero));
    const Rigidbody& crate = AddBody("Crate", BoxShape{}, {{0, 0.5f, 0}});
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 5));
    // The steps until the crate fell asleep do not count. The second that follows has exactly 50.
    zone.stays = 0;
    Run(1);
    EXPECT_EQ(zone.stays, 50);
    EXPECT_EQ(zone.heard, Lines{"enter Crate"});
}

/// Hears that a trigger stays touched, and of nothing else.
struct StayListener : Component {
    void OnTriggerStay(Collider&) override { ++stays; }
    int stays = 0;
};

TEST_F(Contact, StayReachesAListenerThatHearsNothingElse) {
    Collider& zone = AddZone("Zone", kZero);
    const StayListener& quiet = zone.Object().AddComponent<StayListener>();
    const Listener& all = Listen(zone);
    AddKinematic("Body", kZero);
    Run(1);
    EXPECT_EQ(all.heard, Lines{"enter Body"});
    // The step that brings the enter need not bring a stay as well, so 49 of the 50 are enough.
    EXPECT_GE(all.stays, 49);
    // The enter that the quiet listener does not handle must not cost it any of the stays.
    EXPECT_EQ(quiet.stays, all.stays);
}

TEST_F(Contact, TheLayerMatrixSaysWhatMeets) {
    // The ground and the zone are on layer 1. The ghost on layer 2 therefore falls through both
    // unnoticed, while the ball on layer 3 meets both.
    Physics::SetLayersMeet(1, 2, false);
    AddFlatGround(1);
    Listener& zone = Listen(AddZone("Zone", kZero, 1));
    const Rigidbody& ghost = AddBody("Ghost", SphereShape{}, {{-1, 1, 0}}, 2);
    const Rigidbody& ball = AddBody("Ball", SphereShape{}, {{1, 1, 0}}, 3);
    Run(1.5f);
    EXPECT_EQ(zone.heard, Lines{"enter Ball"});
    EXPECT_LT(ghost.Position().y, -5);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
}

TEST_F(Contact, AColliderThatStopsGivesTheOtherSideItsExit) {
    const std::pair<std::function<void(Collider&)>, Lines> cases[] = {
        {[](Collider& c) { c.SetEnabled(false); }, {"enter Guest", "exit Guest"}},
        {[](Collider& c) { c.Object().SetActive(false); }, {"enter Guest", "exit Guest"}},
        {[](Collider& c) { c.Destroy(); }, {"enter Guest", "exit Guest"}},
        {[](Collider& c) { c.Object().Destroy(); }, {"enter Guest", "exit Guest"}},
        {[](Collider& c) { c.SetEnabled(false), c.SetEnabled(true); }, {"enter Guest", "exit Guest", "enter Guest"}},
    };
    for (const auto& [stop, expected] : cases) {
        LoadScene([] {});
        Listener& zone = Listen(AddZone("Zone", kZero));
        // Held by a Ref, as two of the cases destroy the collider or its object.
        const Ref<Collider> guest = AddKinematic("Guest", kZero).GetComponent<Collider>();
        // The guest has to be inside before it is stopped, or there would be no exit to hear.
        Run(0.1f);
        stop(*guest);
        // A frame is shorter than a physics step, so one alone might pass without any step. Two
        // are sure to contain one.
        RunFrames(2);
        EXPECT_EQ(zone.heard, expected);
    }
}

TEST_F(Contact, AColliderTakenOffABodyOutlivesIt) {
    Rigidbody& carrier = AddKinematic("Carrier", kZero);
    Collider& load = carrier.Object().AddChild("Load", {0, 3, 0}).AddComponent<Collider>(BoxShape{});
    Run(0.1f);

    // After this frame's physics, so that no step comes between the parting and the destruction.
    Listen(load).CallLater(0, [&] {
        // The collider has to stop counting as part of the body at once, as the body goes in the
        // same frame. A link left behind would point to a destroyed one.
        load.Object().SetParent({});
        carrier.Object().Destroy();
    });
    RunFrames(1);
    EXPECT_FALSE(load.AttachedBody());
    // The query shows that the collider is still in the physics world, at the place it had on the
    // carrier.
    EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 1), std::vector<Ref<Collider>>{load});
}

TEST_F(Contact, QueuedContactsOfAColliderThatIsSwitchedOffAreDropped) {
    Collider& collider = AddZone("Zone", kZero);
    Listener& zone = Listen(collider);
    // Both bodies enter in the same step, so the second contact is already waiting when the first
    // one switches the zone off.
    zone.onEnter = [&](Collider&) { collider.SetEnabled(false); };
    const Listener& first = Listen(AddKinematic("First", {-1, 0, 0}));
    const Listener& second = Listen(AddKinematic("Second", {1, 0, 0}));
    Run(0.1f);
    EXPECT_EQ(zone.heard.size(), 1u);
    EXPECT_EQ(zone.stays, 0);
    // The zone hears just one enter, but the others must not be left believing that they are
    // inside. One that was told of an enter is told of the exit too.
    EXPECT_TRUE(first.inside.empty() && second.inside.empty());
}

// The pairs are kept from step to step, so they are checked against a fresh query while things wander, jump and blink.
TEST_F(Contact, TriggersAgreeWithQueriesWhateverMoves) {
    RandomStream random(3);
    constexpr Vec3 kHalf{1.5f, 1, 3};
    std::vector<Listener*> all;
    for (int i = 0; i < 60; ++i) {
        // Everything stays on one plane and within 25 m at the start, so that the 60 boxes often
        // overlap.
        Rigidbody& body = AddBody(std::to_string(i), BoxShape{kHalf * 2.0f}, {Flat(random.InsideUnitSphere()) * 25.0f});
        body.SetKinematic(true);
        body.GetComponent<Collider>()->isTrigger = true;
        all.push_back(&Listen(body));
    }
    for (int round = 0; round < 150; ++round) {
        for (Listener* each : all) {
            SceneObject& object = each->Object();
            // Mostly small moves that keep a pair together, and now and then a jump that parts it
            // within a single step.
            const float stride = random.Chance(0.03f) ? 12 : 0.3f;
            object.SetPosition(object.Position() + Flat(random.InsideUnitSphere()) * stride);
            object.SetRotation(object.Rotation() * Yaw(random.Range(-9.0f, 9.0f)));
            // A refresh makes the collider's contacts begin anew. Its own set is emptied here, to
            // be filled again by the enters that follow.
            if (random.Chance(0.02f)) object.GetComponent<Collider>()->Refresh(), each->inside.clear();
        }
        // Two frames, so that at least one step has seen the new poses before the sets are
        // compared.
        RunFrames(2);
        for (Listener* each : all) {
            // The bodies' colliders are all triggers, so the query must be told to include them,
            // and to leave out the one that asks.
            const QueryFilter others{.triggers = Triggers::Include, .ignore = &each->Object()};
            std::set<std::string> expected;
            for (const Ref<Collider>& other : Physics::OverlapBox(each->Object().WorldPose(), kHalf, others)) {
                expected.insert(other->Object().name);
            }
            // Stops at the first difference, as a wrong set would go on to fail in the rounds
            // after it.
            ASSERT_EQ(each->inside, expected) << "round " << round;
        }
    }
}

TEST_F(Contact, ACollisionTellsTheOtherBodyTheSpeedBeforeSolvingAndANormalTowardsTheListener) {
    for (const bool continuous : {false, true}) {
        LoadScene([] {});
        Rigidbody& ball = AddBody("Ball", SphereShape{}, {{-5, 0, 0}});
        ball.useGravity = false;
        ball.continuous = continuous;
        ball.SetVelocity({30, 0, 0});
        Rigidbody& wall = AddKinematic("Wall", kZero);
        const Listener& onBall = Listen(ball);
        const Listener& onWall = Listen(wall);
        Run(1);

        ASSERT_EQ(onBall.collisions.size(), 1u);
        ASSERT_EQ(onWall.collisions.size(), 1u);
        EXPECT_EQ(onBall.collisions[0].body.Get(), &wall);
        EXPECT_EQ(onWall.collisions[0].body.Get(), &ball);
        // The velocity is that of the other body minus the listener's own, taken before the impact
        // changes it. The ball therefore gets 0 - 30 = -30 and the wall 30 - 0 = 30.
        EXPECT_NEAR(onBall.collisions[0].relativeVelocity.x, -30, 0.01f);
        EXPECT_NEAR(onWall.collisions[0].relativeVelocity.x, 30, 0.01f);
        // The ball is on the negative side of the wall, so the normal that points towards it is
        // -1. The wall is told the opposite.
        EXPECT_NEAR(onBall.collisions[0].normal.x, -1, 0.01f);
        EXPECT_NEAR(onWall.collisions[0].normal.x, 1, 0.01f);
    }
}

struct Mover : Component {
    void OnPhysicsStep() override {
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        // Moved through MovePosition and not placed anew, so that the body has a velocity of 8
        // m/s, which the collision then reports.
        body->MovePosition(body->Position() + Vec3{8, 0, 0} * Time::Delta());
    }
};

TEST_F(Contact, AKinematicBodyHitsAWalkerOrASleeperWithItsVelocityAndPushesIt) {
    // The tilt about the direction of travel makes the car meet its victim with an edge that is
    // not level, which must change neither the normal nor the push.
    for (const float roll : {0.0f, 8.0f}) {
        for (const bool walker : {true, false}) {
            LoadScene([] {});
            Rigidbody& victim = walker ? AddWalker("Walker", kZero) : AddBody("Crate", BoxShape{}, {});
            // There is no ground here, and a crate would otherwise fall out of the car's way.
            victim.useGravity = false;
            const Listener& listener = Listen(victim);
            // The victim must be asleep when it is hit, so the car is added only afterwards.
            ASSERT_TRUE(RunUntil([&] { return victim.IsSleeping(); }, 5));
            Rigidbody& car = AddBody("Car", BoxShape{{4, 2, 2}}, {{-6, 0, 0}, Euler(roll, 0, 0)});
            car.SetKinematic(true);
            car.Object().AddComponent<Mover>();
            Run(1);

            ASSERT_FALSE(listener.collisions.empty());
            EXPECT_EQ(listener.collisions[0].body.Get(), &car);
            EXPECT_NEAR(listener.collisions[0].relativeVelocity.x, 8, 0.01f);
            EXPECT_GT(listener.collisions[0].normal.x, 0.99f);
            // The car reaches 2 m ahead of its centre and the walker is 0.3 m in radius, so they
            // would just touch at 2.3. The limit of 2.2 allows a small overlap.
            EXPECT_GT(victim.Position().x, car.Position().x + 2.2f);
        }
    }
}

TEST_F(Contact, AWalkerSlidesAlongAWallAndSharesTheGroundWithAnother) {
    AddSolid("Wall", BoxShape{{20, 4, 2}}, {{0, 0, 2}});
    SceneObject& walker = AddWalker("Walker", kZero).Object();
    const Listener& listener = walker.AddComponent<Listener>();
    for (int frame = 0; frame < 120; ++frame) {
        // Each frame places the walker a little further into the wall, and physics has to push it
        // out again without taking away the movement along it.
        walker.SetPosition(walker.Position() + Vec3{1, 0, 1} / 60.0f);
        RunFrames(1);
    }
    // The wall's face is at z = 1 and the radius is 0.3, so it stops at 0.7. Along x it covers the
    // full 2 m of its 120 frames.
    EXPECT_LT(Distance(walker.Position(), {2, 0, 0.7f}), 0.03f);
    // Touching the wall all the way is one collision, not a new one in each frame.
    ASSERT_EQ(listener.collisions.size(), 1u);
    // The wall has a collider but no rigid body, so there is none to name.
    EXPECT_FALSE(listener.collisions[0].body);

    const Rigidbody& a = AddWalker("A", {0, 0, -5});
    // Placed in exactly the same spot, where their positions give no direction to part in. They
    // still have to end up two radii, or 0.6 m, from each other.
    const Rigidbody& b = AddWalker("B", {0, 0, -5});
    Run(0.1f);
    EXPECT_NEAR(Distance(a.Position(), b.Position()), 0.6f, 0.01f);
}

}  // namespace
}  // namespace halvex
