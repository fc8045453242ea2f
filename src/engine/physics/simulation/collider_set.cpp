#include "engine/physics/simulation/collider_set.h"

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
    constexpr std::size_t kLookAhead = 4;
    // Those of a hundred walkers lie in the caches, where fetching them ahead only adds instructions.
    constexpr std::size_t kFetchedFrom = 1024;
    const std::size_t fetched = moved.size() >= kFetchedFrom ? moved.size() : 0;
    const auto upcoming = [&](std::size_t i) -> const Proxy* {
        return i < fetched && proxies[moved[i]].IsPlaced() ? &proxies[moved[i]] : nullptr;
    };
    // By index, since a collider that has changed bodies is added anew.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        // Each of these is found through the one before, so they are fetched in stages.
        if (i + 3 * kLookAhead < fetched) Prefetch(proxies[moved[i + 3 * kLookAhead]]);
        if (const Proxy* later = upcoming(i + 2 * kLookAhead)) {
            Prefetch(*later->collider);
            __builtin_prefetch(later->body);
        }
        if (const Proxy* soon = upcoming(i + kLookAhead)) Prefetch(soon->collider->Object());

        const int id = moved[i];
        Proxy& proxy = proxies[id];
        if (proxy.state == Proxy::State::Gone) continue;
        proxy.collider->moved = false;
        proxy.movedIn = round;
        proxy.IsPlaced() ? Follow(id) : Place(id);
    }
    moved.clear();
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

void ColliderSet::Follow(int id) {
    Proxy& proxy = proxies[id];
    Collider& collider = *proxy.collider;
    const SceneObject& object = collider.Object();
    if (proxy.body ? !object.IsWithin(proxy.body->Object()) : FindBody(object) != nullptr) return collider.Refresh();

    const Vec3 from = proxy.volume.pose.position;
    if (!proxy.volume.Follow(collider)) {
        const Volume volume = Volume::Of(collider);
        if (!volume.HasSizeOf(proxy.volume)) {
            proxy.shape.reset();
            if (proxy.body && !proxy.trigger) BodySet::NoteReshaped(*proxy.body);
        }
        proxy.volume = volume;
    }
    const Vec3 move = proxy.volume.pose.position - from;
    proxy.box = proxy.volume.WorldBounds();
    if (Encloses(proxy.fat, proxy.box)) return;

    const Bounds fat = Swept(proxy.box, kMovingMargin, ClampLength(move * kMovesAhead, kMostAhead));
    grid.Move(id, proxy.layer, proxy.fat, fat);
    proxy.fat = fat;
    NoteRelocated(id);
}

void ColliderSet::NoteRelocated(int id) {
    if (!std::exchange(proxies[id].relocated, true)) relocated.push_back(id);
}

}  // namespace halvex::simulation
