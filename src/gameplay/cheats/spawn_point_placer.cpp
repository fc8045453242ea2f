#include "gameplay/cheats/spawn_point_placer.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/vehicles/helicopter.h"

namespace halvex {
namespace {

// In order of preference.
constexpr float kDistances[] = {7, 11, 16, 24};
constexpr float kBearings[] = {20, -20, 50, -50, 90, -90, 135, -135, 180};

// Round a delivery's spawn point: rings of spots, each ring tried ahead, to the sides, behind and then on the
// diagonals.
constexpr float kRingStep = 2.5f;  ///< Metres from one ring to the next.
constexpr int kRings = 6;
constexpr float kRingBearings[] = {0, 90, -90, 180, 45, -45, 135, -135};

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
    Bounds outline = OutlineOf(vehicle);
    outline.max.y += vehicle.GetComponent<Helicopter>() ? kSky : kHeadroom;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (const float bearing : kRingBearings) {
            for (const float turn : {0.0f, 90.0f}) {
                const Vec3 offset = Yaw(heading + bearing) * kForward * (kRingStep * static_cast<float>(ring));
                Pose spot{here.position + offset, Yaw(heading + turn)};
                if (Settle(spot, outline, &vehicle)) return spot;
            }
            if (ring == 0) break;
        }
    }
    return here;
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
