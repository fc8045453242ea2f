#include "gameplay/cheats/spawn_point_placer.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace halvex {
namespace {

// In order of preference.
constexpr float kDistances[] = {7, 11, 16, 24};
constexpr float kBearings[] = {20, -20, 50, -50, 90, -90, 135, -135, 180};

constexpr float kClearance = 0.3f;  ///< Metres below which kerbs and the like do not count.
constexpr float kLargestStep = 3;   ///< Metres that the spot may lie above or below the player.
constexpr float kDropHeight = 6;

}  // namespace

void SpawnPointPlacer::OnUpdate() {
    if (phone->IsActiveInHierarchy()) Object().SetPose(FindSpot());
}

Pose SpawnPointPlacer::FindSpot() const {
    const Ref<Camera> camera = Camera::Main();
    const float view = YawOf(camera ? camera->Object().Forward() : player->Forward());
    // Streets run along the axes, so a vehicle that does too fits best and can drive off.
    const float heading = std::round(view / 90) * 90;
    for (const float distance : kDistances) {
        for (const float bearing : kBearings) {
            for (const float turn : {0.0f, 90.0f}) {
                Pose spot{player->Position() + Yaw(view + bearing) * kForward * distance, Yaw(heading + turn)};
                if (Settle(spot)) return spot;
            }
        }
    }
    return {player->Position() + Yaw(view) * kForward * kDistances[0] + kUp * kDropHeight, Yaw(heading)};
}

bool SpawnPointPlacer::Settle(Pose& spot) const {
    const auto floor = Physics::Raycast(spot.position + kUp * kLargestStep, -kUp, 2 * kLargestStep, {ground});
    if (!floor) return false;
    spot.position = floor->point;
    const Vec3 middle = spot.position + kUp * (kClearance + room.y / 2);
    return !Physics::Linecast(player->Position() + kUp, middle, {walls}) &&
           !Physics::CheckBox({middle, spot.rotation}, room / 2.0f, {obstacles});
}

}  // namespace halvex
