/*
 * Turns the physics engine's trigger and collision callbacks into `Events` that carry this
 * pedestrian's index and what kind of thing it met. Entering records a solid in `_obstacles`,
 * staying reads the list, and leaving erases the entry, so the owner found on entry serves the
 * whole contact. Colliders about to disappear are passed through the same exit path, which keeps
 * the list and the listeners in step.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "pedestrians/api.h"
#include "pedestrians/events.h"
#include "pedestrians/pedestrian.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

// The squares are compared, which saves a root: with a limit of 1, a speed of 2 gives 4 > 1 and is
// dynamic, while exactly 1 is still static. A collider without a body is static.
ObstacleTypes KindBySpeed(const Collider& collider, float stillUpTo) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    const bool moving = body && SquaredLength(body->Velocity()) > stillUpTo * stillUpTo;
    return moving ? ObstacleTypes::DynamicObject : ObstacleTypes::StaticObject;
}

}  // namespace

// The first match wins, so a layer in both the building and obstacle masks counts as static. On no
// known layer there is no kind, and the callers raise no event.
std::optional<ObstacleTypes> Pedestrian::KindOf(const Collider& other) const {
    const int layer = other.Object().layer;
    if (layer == Object().layer) return ObstacleTypes::Pedestrian;
    if (_buildingLayers.Contains(layer)) return ObstacleTypes::StaticObject;
    if (_obstacleLayers.Contains(layer)) return ObstacleTypes::DynamicObject;
    if (_playerLayers.Contains(layer)) return ObstacleTypes::Player;
    return std::nullopt;
}

// While `other` is alive, only a reference to it has its lifetime, so the lifetime of each entry need not be looked up.
// One that is being destroyed is still told of, and then no entry counts.
Ref<Pedestrian> Pedestrian::PedestrianOf(const Collider& other) const {
    const Lifetime wanted = other.GetLifetime();
    if (wanted.IsAlive()) {
        for (const Obstacle& obstacle : _obstacles) {
            if (obstacle.collider.GetLifetime() == wanted) return obstacle.pedestrian;
        }
    }
    // Only something on the pedestrians' own layer is worth the component look-up; anything else
    // has no owner.
    const Ref<Rigidbody> body = other.Object().layer == Object().layer ? other.AttachedBody() : nullptr;
    return body ? body->GetComponent<Pedestrian>() : nullptr;
}

ObstacleTypes Pedestrian::ReportWrongLayer(const Collider& other) const {
    Log::Warning("{} is on the wrong layer. Only pedestrians should be on this layer", Object().name);
    // With a limit of 0, any movement makes it dynamic.
    return KindBySpeed(other, 0);
}

void Pedestrian::OnTriggerEnter(Collider& other) {
    if (other.isTrigger) return;
    const Ref<Pedestrian> pedestrian = PedestrianOf(other);
    // Solids of no known kind are recorded too; `OnTriggerExit` takes them out again.
    _obstacles.push_back({other, pedestrian});

    std::optional<ObstacleTypes> kind = KindOf(other);
    if (kind == ObstacleTypes::Pedestrian) {
        if (pedestrian) return Events::TriggerPedestrianTriggerEnterEvent(PedestrianIndex, *pedestrian);
        kind = ReportWrongLayer(other);
    }
    if (kind) Events::TriggerObjectTriggerEnterEvent(PedestrianIndex, other, *kind);
}

void Pedestrian::OnTriggerStay(Collider& other) {
    constexpr float kParkedSpeed = 1;
    if (other.isTrigger) return;

    std::optional<ObstacleTypes> kind = KindOf(other);
    if (kind == ObstacleTypes::Pedestrian) {
        const Ref<Pedestrian> pedestrian = PedestrianOf(other);
        if (pedestrian) return Events::TriggerPedestrianTriggerStayEvent(PedestrianIndex, *pedestrian, other);
        kind = ReportWrongLayer(other);
    } else if (kind == ObstacleTypes::DynamicObject) {
        // On entry this layer is always reported as dynamic. While contact lasts, one at a speed
        // of 1 or less is reported as static instead.
        kind = KindBySpeed(other, kParkedSpeed);
    }
    if (kind) Events::TriggerObjectTriggerStayEvent(PedestrianIndex, other, *kind);
}

void Pedestrian::OnTriggerExit(Collider& other) {
    if (other.isTrigger) return;
    // The owner is read before the entry is erased, as the entry may be what still knows it.
    const Ref<Pedestrian> pedestrian = PedestrianOf(other);
    const auto entry = std::ranges::find(_obstacles, Ref<Collider>(other), &Obstacle::collider);
    if (entry != _obstacles.end()) _obstacles.erase(entry);

    if (pedestrian) {
        Events::TriggerPedestrianTriggerExitEvent(PedestrianIndex, *pedestrian);
    } else if (KindOf(other)) {
        Events::TriggerObjectTriggerExitEvent(PedestrianIndex);
    }
}

void Pedestrian::OnCollisionEnter(const Collision& collision) {
    if (const auto kind = KindOf(*collision.collider)) {
        Events::TriggerContactEnterEvent(PedestrianIndex, collision, *kind);
    }
}

void Pedestrian::ColliderRemoved(std::span<const Ref<Collider>> colliders) {
    for (const Ref<Collider>& collider : colliders) {
        if (_obstacles.empty()) return;
        // `OnTriggerExit` shortens `_obstacles`, not the span being walked. A collider that is
        // listed twice but recorded once is therefore reported once.
        if (collider && std::ranges::count(_obstacles, collider, &Obstacle::collider) > 0) OnTriggerExit(*collider);
    }
}

void Pedestrian::TriggerColliderRemoved() const {
    if (API::IsInitialized()) API::TriggerColliderRemovedEvent(_allColliders);
    const Ref<Urban::IRoadTraffic> traffic = Urban::IRoadTraffic::current;
    if (traffic && traffic->IsInitialized()) traffic->TriggerColliderRemovedEvent(_allColliders);
}

}  // namespace halvex::Tarnel::PedestrianSystem
