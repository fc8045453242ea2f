#include "gameplay/cheats/spawn_point_placer.h"

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/vehicles/helicopter.h"

namespace halvex {
namespace {

// In order of preference.
constexpr float kDistances[] = {7, 11, 16, 24};
constexpr float kBearings[] = {20, -20, 50, -50, 90, -90, 135, -135, 180};

// Round a delivery's spawn point: rings of spots, each ring tried from ahead round to behind, alternately on either
// side. A street of lamps, palms and passers-by leaves room for a helicopter's rotor only here and there.
constexpr float kRingStep = 2.5f;     ///< Metres from one ring to the next.
constexpr float kSpotSpacing = 2.5f;  ///< Metres at most between neighbouring spots on a ring.
constexpr int kRings = 8;

constexpr float kClearance = 0.3f;  ///< Metres below which kerbs and the like do not count.
constexpr float kLargestStep = 3;   ///< Metres that the spot may lie above or below the player.
constexpr float kDropHeight = 6;
constexpr float kHeadroom = 1;  ///< Metres above a vehicle that must be clear, so that it is not wedged in.
constexpr float kSky = 30;      ///< Metres above a vehicle that flies that must be clear for it to climb away.

/// The box round the vehicle's meshes and solids, in its own frame. Parts turned within it count with their own boxes.
Bounds OutlineOf(SceneObject& vehicle) {
    Bounds world;
    for (const Ref<MeshRenderer>& renderer : vehicle.GetComponentsInChildren<MeshRenderer>()) {
        world.Include(renderer->WorldBounds());
    }
    for (const Ref<Collider>& collider : vehicle.GetComponentsInChildren<Collider>()) {
        if (!collider->isTrigger) world.Include(collider->WorldBounds());
    }
    Bounds outline;
    for (int corner = 0; corner < 8; ++corner) outline.Include(vehicle.ToLocal(world.Corner(corner)));
    return outline;
}

/// The middle of the vehicle is in the camera's view, and the camera is not inside the vehicle.
bool InView(const Camera& camera, const Pose& spot, const Bounds& body) {
    const Vec3 eye = Inverse(spot.rotation) * (camera.Object().Position() - spot.position);
    return camera.GetFrustum().DepthOf(spot.position + spot.rotation * body.Centre()) >= 0 &&
           body.DistanceTo(eye) > camera.nearClip;
}

}  // namespace

void SpawnPointPlacer::OnUpdate() {
    if (phone->IsActiveInHierarchy()) Object().SetPose(FindSpot());
}

Pose SpawnPointPlacer::FindSpot() const {
    const Ref<Camera> camera = Camera::Main();
    const float view = YawOf(camera ? camera->Object().Forward() : player->Forward());
    // Streets run along the axes, so a vehicle that does too fits best and can drive off.
    const float heading = std::round(view / 90) * 90;
    // The room begins above the kerbs.
    const Bounds outline{{-room.x / 2, 0, -room.z / 2}, {room.x / 2, kClearance + room.y, room.z / 2}};
    for (const float distance : kDistances) {
        for (const float bearing : kBearings) {
            for (const float turn : {0.0f, 90.0f}) {
                Pose spot{player->Position() + Yaw(view + bearing) * kForward * distance, Yaw(heading + turn)};
                if (Settle(spot, outline)) return spot;
            }
        }
    }
    return {player->Position() + Yaw(view) * kForward * kDistances[0] + kUp * kDropHeight, Yaw(heading)};
}

Pose SpawnPointPlacer::SpotFor(SceneObject& vehicle) const {
    const Pose here = Object().WorldPose();
    const float heading = YawOf(here.rotation * kForward);
    const Bounds body = OutlineOf(vehicle);
    Bounds outline = body;
    outline.max.y += vehicle.GetComponent<Helicopter>() ? kSky : kHeadroom;
    const Ref<Camera> camera = Camera::Main();
    std::optional<Pose> unseen;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float radius = kRingStep * static_cast<float>(ring);
        const int halfRound = std::max(1, static_cast<int>(std::ceil(kPi * radius / kSpotSpacing)));
        for (int step = 0; step <= halfRound; ++step) {
            const float bearing = 180 * static_cast<float>(step) / static_cast<float>(halfRound);
            for (const float side : {1.0f, -1.0f}) {
                for (const float turn : {0.0f, 90.0f}) {
                    Pose spot{here.position + Yaw(heading + side * bearing) * kForward * radius, Yaw(heading + turn)};
                    if (!Settle(spot, outline, &vehicle)) continue;
                    if (!camera || InView(*camera, spot, body)) return spot;
                    if (!unseen) unseen = spot;
                }
                // Straight ahead and straight behind lie on both sides at once.
                if (step == 0 || step == halfRound) break;
            }
            if (ring == 0) break;
        }
    }
    return unseen.value_or(here);
}

bool SpawnPointPlacer::Settle(Pose& spot, const Bounds& outline, const SceneObject* vehicle) const {
    const auto floor = Physics::Raycast(spot.position + kUp * kLargestStep, -kUp, 2 * kLargestStep, {ground});
    if (!floor) return false;
    spot.position = floor->point;
    Bounds lifted = outline;
    lifted.min.y = std::max(lifted.min.y, kClearance);
    const Vec3 middle = spot.position + spot.rotation * lifted.Centre();
    return !Physics::Linecast(player->Position() + kUp, middle, {walls}) &&
           !Physics::CheckBox({middle, spot.rotation}, lifted.Size() / 2.0f, {.layers = obstacles, .ignore = vehicle});
}

}  // namespace halvex
