/*
 * Sets the player down at places where things stand close, turns the view round in steps, and
 * checks the camera after each step. The game is driven by script lines, while the checks read the
 * scene and the physics directly, so the waits have to run before anything is looked at. One game
 * serves all the spots of a window size, and the player is carried from one spot to the next in
 * it.
 */
#include "engine/render/camera.h"

#include <fmt/core.h>

#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "kits/combat/camera_lens.h"
#include "support/test_game.h"

namespace halvex {
namespace {

constexpr LayerMask kSolids = layers::kSeenSolids | LayerMask{layers::kVehicle};

/// Where the view of the player from behind is hemmed in by what stands round them.
const struct {
    const char* name;
    Vec3 at;
} kTightSpots[] = {
    {"behind the helicopter's right pod", {59.45f, 0, -104.6f}},
    {"just behind the helicopter's right pod", {59.6f, 0, -104.85f}},
    {"just behind the helicopter's left pod", {59.6f, 0, -107.15f}},
    {"beside the helicopter's tail boom", {61.5f, 0, -105}},
    {"under a cafe parasol", {59.6f, 0, -135}},
    {"under a parasol at the waterfront cafe", {41.5f, 0, -257}},
    {"with the back to a shop front, under its awning", {9.6f, 0, -60}},
    {"beside the end of a shop front", {9.6f, 0, -44}},
};

const struct {
    const char* name;
    int width;
    int height;
} kWindows[] = {{"16:9", 1280, 720}, {"21:9", 2560, 1080}, {"640x360", 640, 360}};

// One enabled renderer is enough, so a player with some parts switched off still counts as shown.
bool PlayerShown(SceneObject& player) {
    for (const Ref<MeshRenderer>& renderer : player.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) return true;
    }
    return false;
}

/// The lens is in nothing and tucked under nothing, and sees the whole player from a fair way off, with the horizon
/// in view.
void ExpectAGoodViewOfThePlayer(const std::string& where) {
    const Camera& camera = *Camera::Main();
    SceneObject& player = *Scenes::Find("Player");
    const Vec3 lens = camera.Object().Position();
    const Vec3 feet = player.Position();
    const Vec3 head = feet + kUp * 1.6f;
    // The lines of sight below start at the player's own head and chest, so the player has to be
    // left out or would block them.
    const QueryFilter solids{.layers = kSolids, .ignore = &player};
    // The sphere is 5 mm smaller than the lens, so a lens that merely touches a surface passes.
    EXPECT_TRUE(Physics::OverlapSphere(lens, LensRadius(camera) - 0.005f, solids).empty()) << where << ": in something";
    EXPECT_FALSE(Physics::Raycast(lens, kUp, 0.9f, solids)) << where << ": under something";
    // The horizon stays in the picture while the lens tilts down by no more than half its field of
    // view: 30 degrees for a field of 60.
    const float downwards = glm::degrees(std::asin(-camera.Object().Forward().y));
    EXPECT_LE(downwards, camera.fieldOfView / 2) << where << ": looks down past the horizon";
    const Frustum view = camera.GetFrustum();
    EXPECT_GT(view.DepthOf(head + kUp * 0.15f), 0) << where << ": the head is out of view";
    EXPECT_GT(view.DepthOf(feet), 0) << where << ": the feet are out of view";
    EXPECT_FALSE(Physics::Linecast(head, lens, solids)) << where << ": the head is hidden";
    EXPECT_FALSE(Physics::Linecast(feet + kUp * 1.2f, lens, solids)) << where << ": the chest is hidden";
    EXPECT_TRUE(PlayerShown(player)) << where << ": the player is hidden";
    const float distance = Distance(lens, head);
    EXPECT_TRUE(distance > 1 && distance < 8) << where << ": " << distance << " m from the head";
}

}  // namespace

TEST(CharacterCameraInTheCity, SeesThePlayerFromEverySideWhereThingsStandClose) {
    for (const auto& window : kWindows) {
        TestGame game({.firstScene = "GamePlay", .width = window.width, .height = window.height});
        game.Play("expect scene GamePlay");
        for (const auto& spot : kTightSpots) {
            game.Play(fmt::format("goto {} {} {}\nwait 1", spot.at.x, spot.at.y, spot.at.z));
            // Twenty-four steps of 15 degrees make a full circle, so the next spot starts with the
            // view turned as it was here.
            for (int step = 1; step <= 24; ++step) {
                game.Play("look 15 0\nwait 0.7");
                ExpectAGoodViewOfThePlayer(
                    fmt::format("{} at {}, turned {} degrees", spot.name, window.name, 15 * step));
            }
        }
    }
}

}  // namespace halvex
