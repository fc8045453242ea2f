/*
 * Finds scene objects by pattern and works out where the player should stand to use them.
 * ThingsNamed does the search, NearestThing picks from its result by distance to the player, and
 * ThePlayer is that same search for one fixed name. PlaceBeside only computes a pose, which
 * PutPlayer can then apply.
 */
#include "app/playthrough/things.h"

#include <algorithm>
#include <stdexcept>

#include "content/layers.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "kits/character/third_person_controller.h"
#include "kits/combat/hits.h"

namespace halvex {
namespace {

constexpr std::string_view kPlayer = "Player";
constexpr float kStep = 0.9f;  ///< Metres from the thing's surface to the player's middle.

/// How far the thing's solids reach from its position along a direction.
float ReachOf(SceneObject& thing, const Vec3& direction) {
    // Things without a running solid collider still get this much reach, so the player does not
    // end up inside them.
    float reach = 0.2f;
    for (const Ref<Collider>& collider : thing.GetComponentsInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsRunning()) continue;
        // The point closest to a spot 100 m out stands for the collider's far side in that
        // direction.
        const Vec3 outermost = collider->ClosestPoint(thing.Position() + direction * 100.0f);
        reach = std::max(reach, glm::dot(outermost - thing.Position(), direction));
    }
    return reach;
}

bool IsRoomToStand(const Vec3& feet) {
    // Both tests start 1 m above the feet, so the ground underfoot does not count as an obstacle.
    // The ray goes 2 m down, so footing may lie up to 1 m below the feet.
    return !Physics::CheckBox({feet + kUp}, {0.3f, 0.7f, 0.3f}, {layers::kFooting}) &&
           Physics::Raycast(feet + kUp, -kUp, 2, {layers::kFooting});
}

}  // namespace

std::vector<Ref<SceneObject>> ThingsNamed(std::string_view pattern) {
    std::vector<Ref<SceneObject>> things;
    Scenes::Visit([&](SceneObject& object) {
        // A hidden object needs both the name and the tag to count as the player.
        const bool counts = object.IsActiveInHierarchy() || (object.name == kPlayer && object.tag == kPlayer);
        if (counts && Trace::Matches(pattern, object.name)) things.emplace_back(object);
    });
    return things;
}

SceneObject& NearestThing(std::string_view pattern) {
    const std::vector<Ref<SceneObject>> things = ThingsNamed(pattern);
    if (things.empty()) throw std::runtime_error(fmt::format("nothing named {} is there", pattern));
    const std::vector<Ref<SceneObject>> players = ThingsNamed(kPlayer);
    // Without a player, distances run from the world's origin. Equal distances go to the object
    // visited first.
    const Vec3 from = players.empty() ? kZero : players.front()->Position();
    return **std::min_element(things.begin(), things.end(), [&from](const auto& a, const auto& b) {
        return Distance(a->Position(), from) < Distance(b->Position(), from);
    });
}

SceneObject& ThePlayer() {
    return NearestThing(kPlayer);
}

Pose PlaceBeside(SceneObject& thing) {
    if (const Ref<Vehicle> vehicle = thing.GetComponent<Vehicle>()) return vehicle->doorPoint->WorldPose();
    if (const auto takeover = thing.GetComponentInChildren<TrafficVehicleTrigger>())
        return takeover->doorPoint->WorldPose();

    // The side that the player comes from if there is room, else the next one round.
    const float approach = YawOf(thing.Position() - ThePlayer().Position());
    const auto side = [&](float turn) {
        const Quat facing = Yaw(approach + turn);
        const Vec3 back = facing * -kForward;
        // With a reach of 1 m the player's middle lands 1.9 m from the thing's position, looking
        // at it.
        return Pose{thing.Position() + back * (ReachOf(thing, back) + kStep), facing};
    };
    for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
        if (IsRoomToStand(side(turn).position)) return side(turn);
    }
    // With no room on any of the eight sides, the near side is used anyway.
    return side(0);
}

void PutPlayer(const Pose& pose) {
    // Only the heading is kept, so the door of a tilted vehicle still leaves the player upright.
    ThePlayer().GetComponent<ThirdPersonController>()->Teleport({pose.position, Yaw(YawOf(pose.rotation * kForward))});
}

void HitThing(SceneObject& thing, float damage) {
    // A script may give any finite number, and converting a float beyond the range of int is
    // undefined. The limit of 1e9 fits in 32 bits, and fractions are cut off: 7.9 does 7.
    if (const Ref<SceneObject> receiver = FindHitReceiver(thing))
        HitWithBullet(*receiver, {static_cast<int>(Clamp(damage, -1e9f, 1e9f))});
}

}  // namespace halvex
