#include "engine/physics/simulation/collider_set.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/physics/simulation/body_set.h"

namespace halvex::simulation {
namespace {

constexpr float kSceneryMargin = 0.05f;  ///< Metres of room round what may never move.
constexpr float kMovingMargin = 0.3f;
constexpr float kMovesAhead = 24;  ///< Room is made for so many more moves like the last,
constexpr float kMostAhead = 2;    ///< up to so many metres.

Rigidbody* FindBody(const SceneObject& object) {
    Rigidbody* body = object.GetComponentInParents<Rigidbody>().Get();
    return body && body->IsRunning() ? body : nullptr;
}

}  // namespace

void ColliderSet::Add(Collider& collider) {
    if (vacant.empty()) {
        vacant.push_back(static_cast<int>(proxies.size()));
        proxies.emplace_back();
    }
    collider.proxy = vacant.back();
    vacant.pop_back();
    proxies[collider.proxy].collider = &collider;
    proxies[collider.proxy].serial = ++serials;
    NoteMoved(collider);
}

void ColliderSet::Remove(Collider& collider) {
    const int id = std::exchange(collider.proxy, -1);
    collider.moved = false;
    Proxy& proxy = proxies[id];
    if (proxy.IsPlaced()) {
        grid.Remove(id, proxy.fat);
        if (proxy.body && !proxy.trigger) BodySet::NoteReshaped(*proxy.body);
    }
    proxy.state = Proxy::State::Gone;
    gone.push_back(id);
}

void ColliderSet::Recycle(int id) {
    proxies[id] = {};
    vacant.push_back(id);
}

void ColliderSet::Synchronise() {
    // Those of a hundred walkers lie in the caches, where fetching them ahead only adds instructions.
    constexpr std::size_t kFetchedFrom = 1024;
    movedCount >= kFetchedFrom ? FollowAll<true>() : FollowAll<false>();
    movedCount = 0;
}

// What a move of a collider that keeps its body and its size needs; the rest is left to calls of their own, so that
// this is small enough to be built into the loop.
[[gnu::always_inline]] inline void ColliderSet::Follow(int id) {
    Proxy& proxy = proxies[id];
    const Collider& collider = *proxy.collider;
    const SceneObject& object = collider.Object();
    if (proxy.body ? !object.IsWithin(proxy.body->Object()) : FindBody(object) != nullptr) return Rebind(id);
    const Vec3 from = proxy.volume.pose.position;
    if (!proxy.volume.Follow(object, collider.centre)) Reshape(id);
    proxy.box = proxy.volume.WorldBounds();
    if (!Encloses(proxy.fat, proxy.box)) Relocate(id, proxy.volume.pose.position - from);
}

template <bool kFetchAhead>
void ColliderSet::FollowAll() {
    constexpr std::size_t kLookAhead = 4;
    const std::size_t fetched = kFetchAhead ? movedCount : 0;
    // By index, since a collider that has changed bodies is added anew.
    for (std::size_t i = 0; i < movedCount; ++i) {
        if constexpr (kFetchAhead) {
            // Each of these is found through the one before, so they are fetched in stages.
            if (i + 3 * kLookAhead < fetched) Prefetch(proxies[moved[i + 3 * kLookAhead]]);
            if (i + 2 * kLookAhead < fetched && proxies[moved[i + 2 * kLookAhead]].IsPlaced()) {
                const Proxy& later = proxies[moved[i + 2 * kLookAhead]];
                Prefetch(*later.collider);
                __builtin_prefetch(later.body);
            }
            if (i + kLookAhead < fetched && proxies[moved[i + kLookAhead]].IsPlaced()) {
                Prefetch(proxies[moved[i + kLookAhead]].collider->Object());
            }
        }
        const int id = moved[i];
        Proxy& proxy = proxies[id];
        if (proxy.state == Proxy::State::Gone) continue;
        proxy.collider->moved = false;
        proxy.movedIn = round;
        proxy.IsPlaced() ? Follow(id) : Place(id);
    }
}

void ColliderSet::Place(int id) {
    Proxy& proxy = proxies[id];
    const Collider& collider = *proxy.collider;
    proxy.state = Proxy::State::Placed;
    proxy.layer = collider.Object().layer & (kLayerCount - 1);
    proxy.trigger = collider.isTrigger;
    if (proxy.trigger) proxy.overlooks = collider.overlooks;
    proxy.body = FindBody(collider.Object());
    proxy.walker = !proxy.trigger && proxy.body && proxy.body->locks == Locks::HeightAndRotation;
    proxy.volume = Volume::Of(collider);
    proxy.box = proxy.volume.WorldBounds();
    proxy.fat = Swept(proxy.box, kSceneryMargin);
    grid.Insert(id, proxy.layer, proxy.fat);
    NoteRelocated(id);
    if (proxy.body && !proxy.trigger) BodySet::NoteReshaped(*proxy.body);
}

void ColliderSet::Rebind(int id) {
    proxies[id].collider->Refresh();
}

void ColliderSet::Reshape(int id) {
    Proxy& proxy = proxies[id];
    const Volume volume = Volume::Of(*proxy.collider);
    if (!volume.HasSizeOf(proxy.volume)) {
        proxy.shape.reset();
        if (proxy.body && !proxy.trigger) BodySet::NoteReshaped(*proxy.body);
    }
    proxy.volume = volume;
}

void ColliderSet::Relocate(int id, const Vec3& move) {
    Proxy& proxy = proxies[id];
    const Bounds fat = Swept(proxy.box, kMovingMargin, ClampLength(move * kMovesAhead, kMostAhead));
    grid.Move(id, proxy.layer, proxy.fat, fat);
    proxy.fat = fat;
    NoteRelocated(id);
}

void ColliderSet::MakeRoomForMoved() {
    constexpr std::size_t kLeast = 64;
    moved.resize(std::max(kLeast, 2 * moved.size()));
}

void ColliderSet::NoteRelocated(int id) {
    if (!std::exchange(proxies[id].relocated, true)) relocated.push_back(id);
}

}  // namespace halvex::simulation
