#include <limits>

#include "content/models/people/human.h"
#include "engine/render/mesh_renderer.h"
#include "in_the_city.h"

namespace halvex {
namespace {

/// Metres from the player's capsule to the nearest of the helicopter's drawn faces; 0 or less where they cross. The
/// rotors are left out, since they turn.
float GapToTheDrawnHelicopter(const SceneObject& player, SceneObject& helicopter) {
    constexpr int kSamples = 25;  ///< Points along the capsule's axis.
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<MeshRenderer>& renderer : helicopter.GetComponentsInChildren<MeshRenderer>()) {
        const SceneObject& part = renderer->Object();
        if (part.name.find("Rotor") != std::string::npos) continue;
        for (const auto& drawn : renderer->parts) {
            const auto& vertices = drawn.mesh->Vertices();
            const auto& triangles = drawn.mesh->Triangles();
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const Vec3 a = part.ToWorld(vertices[triangles[i]].position);
                const Vec3 b = part.ToWorld(vertices[triangles[i + 1]].position);
                const Vec3 c = part.ToWorld(vertices[triangles[i + 2]].position);
                for (int sample = 0; sample < kSamples; ++sample) {
                    const float up = human::kRadius + (human::kHeight - 2 * human::kRadius) * sample / (kSamples - 1);
                    const Vec3 axis = player.Position() + kUp * up;
                    nearest = std::min(nearest, Distance(axis, ClosestOnTriangle(axis, a, b, c)) - human::kRadius);
                }
            }
        }
    }
    return nearest;
}

}  // namespace

TEST_F(InTheCity, APlayerBesideTheParkedHelicopterStandsStillOutsideIt) {
    // In the helicopter's own space: x to its right, z to its nose. Solids that reached past the drawn pods, or hung
    // below the drawn boom, once pushed the player aside and then rested on his head, and he crept out from under them.
    const struct {
        const char* name;
        Vec3 at;
    } spots[] = {
        {"behind the right pod", {1.4f, 0, -1.45f}},
        {"behind the left pod", {-1.4f, 0, -1.45f}},
        {"beside the tail boom", {0.5f, 0, -4.3f}},
    };
    SceneObject& helicopter = *Scenes::Find("Helicopter");
    for (const auto& spot : spots) {
        const Vec3 put = helicopter.ToWorld(spot.at);
        Rider().thirdPersonController->Teleport({put, helicopter.Rotation()});
        game.Run(10);
        EXPECT_LT(Distance(Flat(Player().Position()), Flat(put)), 0.03f) << spot.name;
        EXPECT_GT(GapToTheDrawnHelicopter(Player(), helicopter), -0.02f) << spot.name;
        EXPECT_LT(Angle(helicopter.Up(), kUp), 1) << spot.name;
    }
}

}  // namespace halvex
