/*
 * Tests how the player moves, how the camera follows, when a landing is heard and what kills in
 * the depths. Each case builds an arena from simple blocks, feeds it keys, stick or look input,
 * advances the game and then measures positions, the camera or the sound produced. The camera
 * cases share two helpers, one that demands a clear view of the player and one that tells whether
 * the model is drawn. Together they hold the camera to one rule: a lens outside the body sees the
 * player, and a lens inside it hides the model. Many numbers follow from the player's capsule,
 * which is 0.3 m in radius and 1.8 m tall.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/camera_lens.h"
#include "support/arena.h"

namespace halvex {
namespace {

namespace anim = character_animation;

TEST(Movement, SpeedFollowsTheKeysAndHowFarTheStickIsPushed) {
    const struct {
        float stick;
        std::vector<Key> keys;
        float speed;
    } cases[] = {
        {0, {Key::W}, anim::kRunSpeed},
        {0, {Key::W, Key::D}, anim::kRunSpeed},
        {0, {Key::W, Key::Shift}, anim::kSprintSpeed},
        {0.4f, {}, 0.4f * anim::kRunSpeed},
        {1, {}, anim::kSprintSpeed},
        {0, {}, 0},
    };
    Arena arena;
    for (const auto& row : cases) {
        // The arena is shared by all rows, so each sets the axis anew, even to 0, and releases its
        // keys at the end. The last row, without any input, thereby checks that the player comes
        // to a halt.
        Input::HoldAxis("Vertical", row.stick);
        for (const Key key : row.keys) Input::SendKey(key, true);
        arena.Run(0.5f);
        EXPECT_NEAR(Length(arena.Player<ThirdPersonController>().Velocity()), row.speed, 0.05f);
        for (const Key key : row.keys) Input::SendKey(key, false);
    }
}

TEST(Movement, ForwardIsWhereTheCameraLooks) {
    Arena arena;
    // A quarter turn makes forward the positive x axis, so the walk must show in x and leave z
    // alone.
    Input::SendLook({90, 0});
    arena.Press(Key::W, 1);
    EXPECT_GT(arena.PlayerPosition().x, 4);
    EXPECT_NEAR(arena.PlayerPosition().z, 0, 0.05f);
    EXPECT_NEAR(arena.Player<ThirdPersonController>().Heading(), 90, 1);
}

TEST(Movement, AJumpReachesItsHeightAndCannotBeRepeatedInTheAir) {
    Arena arena;
    float highest = 0;
    // Presses keep coming while the player is in the air. If one of them started a second jump,
    // the highest point would exceed the jump height by more than the tolerance.
    for (int press = 0; press < 13; ++press) {
        arena.Press(Key::Space);
        highest = std::max(highest, arena.PlayerPosition().y);
    }
    arena.Run(1);
    EXPECT_NEAR(highest, arena.Player<ThirdPersonController>().jumpHeight, 0.15f);
    EXPECT_NEAR(arena.PlayerPosition().y, 0, 0.03f);
}

TEST(Movement, FeetKeepToARampBothWaysAndDoNotSlideOnIt) {
    Arena arena;
    AddSolid("Ramp", Wedge(8, 6, 14), {{0, 0, 2}}, layers::kGround);
    arena.Press(Key::W, 2.5f);
    arena.Run(0.3f);
    // Taken after a short pause, so that the last of the walking speed is not mistaken for
    // sliding.
    const Vec3 rest = arena.PlayerPosition();
    EXPECT_GT(rest.y, 3.5f);
    arena.Run(2);
    EXPECT_LT(Distance(arena.PlayerPosition(), rest), 0.05f);

    Input::SendKey(Key::S, true);
    // RunUntil must time out here: going downhill, the feet may not leave the ramp for a single
    // step in 3 s, as they would if the player walked off level and then dropped.
    EXPECT_FALSE(arena.RunUntil([&] { return !arena.Player<ThirdPersonController>().IsGrounded(); }, 3));
    EXPECT_LT(arena.PlayerPosition().y, 0.05f);
}

TEST(Movement, WhoeverStandsOnAMovingThingRidesAlong) {
    Arena arena;
    Rigidbody& lorry = AddBody("Lorry", BoxShape{{3, 1, 6}}, {kUp * 0.6f});
    lorry.Object().layer = layers::kVehicle;
    // Held fixed while the player lands on it. Its top is at y 1.1, just under the 1.2 from which
    // the player comes down.
    lorry.SetKinematic(true);
    arena.Player<ThirdPersonController>().Teleport({kUp * 1.2f});
    arena.Run(0.5f);
    lorry.SetKinematic(false);
    lorry.mass = 5000;
    lorry.useGravity = false;
    // Keeps the lorry level, whatever the weight standing on it does.
    lorry.locks = Locks::Rotation;
    lorry.SetVelocity(kForward * 5.0f);
    arena.Run(1.5f);
    // At 5 m/s for 1.5 s the lorry covers 7.5 m, and the player must have come along for most of
    // it.
    EXPECT_GT(arena.PlayerPosition().z, 6);
    EXPECT_LT(Length(arena.Player<ThirdPersonController>().Velocity()), 0.1f) << "the feet stand still";
}

TEST(Movement, ADashCoversGroundButStopsAtAThinWall) {
    Arena arena;
    Arena::AddBlock("Fence", {0, 0, 14}, {20, 3, 0.1f});
    arena.Player<Animator>().SetTrigger("Dash");
    arena.Run(1.2f);
    EXPECT_GT(arena.PlayerPosition().z, 8);
    arena.Player<Animator>().SetTrigger("Dash");
    arena.Run(1.2f);
    // The fence's near face is at 13.95 and the player's radius is 0.3, which gives 13.65. A
    // second dash as long as the first, more than 8 m, would have ended beyond the fence.
    EXPECT_NEAR(arena.PlayerPosition().z, 13.65f, 0.1f);
}

TEST(CharacterCamera, StaysOnThePlayersSideOfEveryWall) {
    Arena arena;
    // The faces towards the player are at z -0.4 and x 0.4. The limits below are 0.15 m short of
    // them, so the lens has to keep some distance and not merely stay out of the wall.
    Arena::AddBlock("Behind", {0, 0, -0.9f}, {20, 9, 1});
    Arena::AddBlock("Beside", {0.9f, 0, 0}, {1, 9, 20});
    for (int frame = 0; frame < 240; ++frame) {
        // 240 frames at 7 degrees make more than four full turns, while the pitch goes one way for
        // 120 frames and back again for the rest, so the corner is met from many angles.
        Input::SendLook({7, frame < 120 ? -1.0f : 1.0f});
        arena.RunFrames(1);
        const Vec3 lens = arena.rig.camera->Position();
        ASSERT_TRUE(lens.z > -0.25f && lens.x < 0.25f && lens.y > 0.15f) << "frame " << frame;
    }
}

/// Nothing between the lens and the player's head, nothing within the lens's reach, and the head in the view and not
/// right at the lens.
void ExpectAClearViewOfThePlayer(const Arena& arena, const std::string& where) {
    const Camera& camera = *arena.rig.camera->GetComponent<Camera>();
    const Vec3 lens = camera.Object().Position();
    const Vec3 head = arena.PlayerPosition() + kUp * 1.6f;
    // The player's own colliders are left out, or the line to the head would end at the player.
    const QueryFilter all{.ignore = arena.rig.object.Get()};
    // The small allowance lets the lens rest against a surface without counting as inside it.
    EXPECT_TRUE(Physics::OverlapSphere(lens, LensRadius(camera) - 0.005f, all).empty()) << where;
    EXPECT_FALSE(Physics::Linecast(head, lens, all)) << where;
    EXPECT_GT(camera.GetFrustum().DepthOf(head), 0) << where;
    EXPECT_GT(Distance(lens, head), 1) << where;
}

TEST(CharacterCamera, StaysOnThePlayersSideOfThinThingsAndKeepsThePlayerInView) {
    const struct {
        const char* name;
        Vec3 foot;
        Vec3 size;
        int layer;
        float lookDown = 0;  ///< Degrees.
    } cases[] = {
        {"hedge", {0, 0, -2.5f}, {20, 3.5f, 0.1f}, layers::kProp},
        {"awning", {0, 2.65f, -4.5f}, {8, 0.06f, 7}, layers::kCanopy},
        {"sunshade over the player, looking down", {0, 2.3f, -2}, {4, 0.06f, 5.5f}, layers::kCanopy, 25},
        {"sunshade just behind the player", {0, 2.28f, -2}, {3.1f, 0.65f, 3.1f}, layers::kCanopy},
        {"van", {0, 0, -4}, {2.2f, 2.8f, 5}, layers::kVehicle},
        {"railing beside", {1.1f, 0, -6}, {0.05f, 4, 12}, layers::kBuilding},
    };
    for (const auto& row : cases) {
        // A new arena for each row, so that neither the obstacle nor the camera's place carries
        // over.
        Arena arena;
        Arena::AddBlock(row.name, row.foot, row.size, row.layer);
        Input::SendLook({0, row.lookDown});
        arena.Run(0.5f);
        ExpectAClearViewOfThePlayer(arena, row.name);
        // And when the thin thing turns up where the lens already is.
        Arena::AddBlock("Across", arena.rig.camera->Position() - kUp * 2.0f, {6, 4, 0.06f}, layers::kProp);
        // The block is 4 m high and starts 2 m below the lens, so the lens is in the middle of it.
        // A single frame has to be enough to get clear, which rules out easing away slowly.
        arena.RunFrames(1);
        ExpectAClearViewOfThePlayer(arena, std::string(row.name) + ", then across the lens");
    }
}

/// Whether the player's model is drawn.
bool PlayerShown(const Arena& arena) {
    // One enabled renderer is enough to count as shown, so a hidden player is one with every part
    // switched off.
    for (const Ref<MeshRenderer>& renderer : arena.rig.object->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) return true;
    }
    return false;
}

TEST(CharacterCamera, KeepsThePlayerInViewWithNoRoomBehind) {
    // A helicopter on its skids: a cabin, and rocket pods at chest height that stand out from it on both sides. The
    // player steps out beside it and turns the view right round.
    const struct {
        const char* name;
        Vec3 offset;  ///< Of the helicopter from the player.
    } cases[] = {
        {"in front of the pod", {1.4f, 0, -0.9f}},
        {"touching the pod's end", {1.3f, 0, -0.65f}},
        {"beside the cabin, under the pod", {1.75f, 0, 0.6f}},
    };
    for (const auto& row : cases) {
        Arena arena;
        Arena::AddBlock("Cabin", row.offset + Vec3{0, 0, 0.45f}, {2.1f, 2.5f, 3.9f}, layers::kVehicle);
        // The pods are 3.3 m wide and the cabin 2.1 m, so they stand out 0.6 m on each side. In
        // the second case their near end is at z -0.65 - 0.7 + 1.05 = -0.3, exactly the player's
        // radius, so they touch the back.
        Arena::AddBlock("Pods", row.offset + Vec3{0, 0.65f, -0.7f}, {3.3f, 0.6f, 2.1f}, layers::kVehicle);
        Arena::AddBlock("Fin", row.offset + Vec3{0, 1.35f, -4.55f}, {0.16f, 1.65f, 1}, layers::kVehicle);
        arena.Run(0.5f);
        // Twelve steps of 30 degrees make one full turn, with 0.7 s after each for the camera to
        // settle.
        for (int step = 0; step < 12; ++step) {
            Input::SendLook({30, 0});
            arena.Run(0.7f);
            const std::string where = fmt::format("{}, turned {}", row.name, 30 * (step + 1));
            const Camera& camera = *arena.rig.camera->GetComponent<Camera>();
            const Vec3 lens = camera.Object().Position();
            const Vec3 head = arena.PlayerPosition() + kUp * 1.6f;
            EXPECT_TRUE(
                Physics::OverlapSphere(lens, LensRadius(camera) - 0.005f, {.ignore = arena.rig.object.Get()}).empty())
                << where;
            // The lens is in the body when it is closer than the two radii together, measured
            // flat, and below the top of the head plus its own radius. Either outcome is allowed,
            // but the model must be hidden in the one and drawn in the other.
            const bool withinBody = Length(Flat(lens - arena.PlayerPosition())) < 0.3f + LensRadius(camera) &&
                                    lens.y < arena.PlayerPosition().y + 1.8f + LensRadius(camera);
            if (withinBody) {
                EXPECT_FALSE(PlayerShown(arena)) << where;
            } else {
                EXPECT_TRUE(PlayerShown(arena)) << where;
                EXPECT_GT(camera.GetFrustum().DepthOf(head), 0) << where;
                EXPECT_GT(Distance(lens, head), 1) << where;
            }
        }
    }
}

TEST(CharacterCamera, SeesAPlayerBackedAgainstAWallFromTheSide) {
    Arena arena;
    // The wall's face is at z -0.3, right against the player's back, so there is no room at all
    // behind.
    Arena::AddBlock("Wall", {0, 0, -0.8f}, {20, 6, 1});
    arena.Run(0.5f);
    ExpectAClearViewOfThePlayer(arena, "backed against a wall");
    EXPECT_TRUE(PlayerShown(arena));
    // From over the head it would look almost straight down; from along the wall, once the arm has swung round there,
    // it keeps the horizon in view.
    arena.Run(0.5f);
    EXPECT_LT(arena.rig.camera->Position().y, 2.6f);
    // The height of the forward vector is minus the sine of the downward angle, so this keeps the
    // view less than 29 degrees below the horizon.
    EXPECT_LT(-arena.rig.camera->Forward().y, std::sin(glm::radians(29.0f)));
    // Walking away, it eases back out behind the player.
    arena.Press(Key::W, 2);
    arena.Run(1);
    ExpectAClearViewOfThePlayer(arena, "walked away");
    EXPECT_GT(Distance(arena.rig.camera->Position(), arena.PlayerPosition() + kUp * 1.6f), 4);
}

TEST(CharacterCamera, ComingDownFromOverTheHeadDoesNotPassThroughASunshade) {
    // At the end of a narrow alley, where the only view left is from over the head.
    Arena arena;
    // The side walls leave an alley from x -0.6 to 0.6, so swinging round to the side is no way
    // out here.
    const std::vector<SceneObject*> walls{&Arena::AddBlock("Wall", {0, 0, -0.8f}, {20, 6, 1}),
                                          &Arena::AddBlock("Left", {-1.1f, 0, 0}, {1, 2.05f, 20}),
                                          &Arena::AddBlock("Right", {1.1f, 0, 0}, {1, 2.05f, 20})};
    arena.Run(0.5f);
    // Asserted, because the rest means nothing unless the lens really starts over the head.
    ASSERT_GT(arena.rig.camera->Position().y, 2.6f);
    // The walls give way to a sunshade that reaches back from just behind the player, between the lens over the head
    // and the spot under the sunshade to which it comes down.
    for (SceneObject* wall : walls) wall->Destroy();
    // It reaches from z -0.6 back to -6.6 with its underside at y 2.3, below the lens. The way
    // down therefore has to lead round its front edge.
    Arena::AddBlock("Sunshade", {0, 2.3f, -3.6f}, {6, 0.06f, 6}, layers::kCanopy);
    const Camera& camera = *arena.rig.camera->GetComponent<Camera>();
    // Looks at each frame of the descent, since the start and the end could both be clear while
    // the lens cut through the shade in between.
    for (int frame = 0; frame < 90; ++frame) {
        arena.RunFrames(1);
        const Vec3 lens = camera.Object().Position();
        ASSERT_TRUE(
            Physics::OverlapSphere(lens, LensRadius(camera) - 0.005f, {.ignore = arena.rig.object.Get()}).empty())
            << "frame " << frame << " " << lens.y << " " << lens.z;
    }
}

TEST(CharacterCamera, HidesThePlayerRatherThanShowTheInsideOfTheBodyInANook) {
    // A wall behind, a low roof and a wall either side: nowhere for the lens but next to the player.
    Arena arena;
    Arena::AddBlock("Back", {0, 0, -0.8f}, {6, 4, 1});
    Arena::AddBlock("Roof", {0, 2.05f, 0}, {6, 0.2f, 6});
    // With the wall opposite it leaves 0.7 m for a player 0.6 m wide, and the roof is at 2.05 m,
    // so the lens fits neither beside nor above the body.
    Arena::AddBlock("Left", {-0.85f, 0, 0}, {1, 2.05f, 6});
    Arena::AddBlock("Right", {0.85f, 0, 0}, {1, 2.05f, 6});
    arena.Run(0.5f);
    const Camera& camera = *arena.rig.camera->GetComponent<Camera>();
    const Vec3 lens = camera.Object().Position();
    EXPECT_TRUE(Physics::OverlapSphere(lens, LensRadius(camera) - 0.005f, {.ignore = arena.rig.object.Get()}).empty());
    // Confirms that the lens did end up within the body's reach, which is the reason for the model
    // to be hidden.
    EXPECT_LT(Length(Flat(lens - arena.PlayerPosition())), 0.3f + LensRadius(camera));
    EXPECT_FALSE(PlayerShown(arena));
    // A camera switched off, as when the player gets into a car, gives the model back.
    arena.rig.camera->SetActive(false);
    EXPECT_TRUE(PlayerShown(arena));
    arena.rig.camera->SetActive(true);
    // The camera hides the model again as it updates, so a frame has to pass after it is switched
    // on.
    arena.RunFrames(1);
    EXPECT_FALSE(PlayerShown(arena));
    // Out of the nook, the player is seen again.
    Scenes::Find("Back")->Destroy();
    Scenes::Find("Roof")->Destroy();
    arena.Run(1.5f);
    ExpectAClearViewOfThePlayer(arena, "out of the nook");
    EXPECT_TRUE(PlayerShown(arena));
}

TEST(CharacterCamera, IsBehindATeleportedPlayerAtOnce) {
    Arena arena;
    arena.Player<ThirdPersonController>().Teleport({{100, 0, 50}, Yaw(90)});
    // No frame runs after the teleport, so the camera must be placed as part of it. Facing
    // positive x, 5 m behind x 100 is x 95.
    EXPECT_LT(Distance(arena.rig.camera->Position(), {95, 2.5f, 50}), 1);
    EXPECT_NEAR(YawOf(arena.rig.camera->Forward()), 90, 0.1f);
}

TEST(Footsteps, AHardLandingThudsAndASoftOneDoesNot) {
    // Light gravity brings the same drop down gently.
    const struct {
        float gravityScale;
        bool thuds;
    } cases[] = {{2, true}, {0.05f, false}};
    for (const auto& [gravityScale, thuds] : cases) {
        Arena arena;
        AudioSystem::Get().OpenLoopback();
        auto& controller = arena.Player<ThirdPersonController>();
        // The speed of a fall grows with the root of gravity, so from the same height the first
        // case lands about 6.3 times as fast as the second, the root of 2 / 0.05.
        controller.gravityScale = gravityScale;
        arena.Run(0.5f);
        // What is heard up to here is thrown away, so that sounds from before the drop do not
        // count as a thud.
        AudioSystem::Get().Listen(0.5f);
        controller.Teleport({kUp * 1.5f});
        // The player has to leave the ground first. Otherwise the next wait could be met at once
        // by the ground contact from before the drop.
        ASSERT_TRUE(arena.RunUntil([&] { return !controller.IsGrounded(); }, 0.5f)) << gravityScale;
        ASSERT_TRUE(arena.RunUntil([&] { return controller.IsGrounded(); }, 5)) << gravityScale;
        // Gives the landing one more frame to start its sound before listening.
        arena.RunFrames(1);
        float peak = 0;
        for (const float sample : AudioSystem::Get().Listen(0.3f)) peak = std::max(peak, std::abs(sample));
        EXPECT_EQ(peak > 0.01f, thuds) << "gravity x" << gravityScale << ": " << peak;
    }
}

TEST(FatalDepths, FallingOutOfTheWorldKills) {
    Arena arena;
    arena.Player<ThirdPersonController>().Teleport({{0, -5, 0}});
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Player<HealthController>().IsDead(); }, 3));
}

TEST(FatalDepths, SinkingKillsButStandingAboveTheWaterDoesNot) {
    Arena arena;
    // The water reaches from y -8 up to y 1, so the player standing at y 0 is already within the
    // trigger. Touching it must not be enough to kill.
    SceneObject& water = Arena::AddBlock("Basin", {0, -8, 0}, {50, 9, 50}, layers::kWater);
    water.tag = "Water";
    water.GetComponent<Collider>()->isTrigger = true;
    arena.Run(1);
    EXPECT_FALSE(arena.Player<HealthController>().IsDead());

    // With the ground gone the player sinks into the water, which changes nothing else in the
    // scene.
    Scenes::Find("Ground")->Destroy();
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Player<HealthController>().IsDead(); }, 3));
    // Death came above y -4, well before the basin's bottom at -8, so it was the sinking that
    // killed and not a long fall.
    EXPECT_GT(arena.PlayerPosition().y, -4);
}

}  // namespace
}  // namespace halvex
