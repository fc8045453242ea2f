#pragma once

#include <array>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/simulation/hash_grid.h"
#include "engine/physics/simulation/volume.h"

namespace halvex::simulation {

/// What physics knows of a running collider. What every step reads comes first.
struct Proxy {
    enum class State : std::uint8_t { New, Placed, Gone };

    Bounds box;
    Bounds fat;  ///< Holds `box` with room to move, so that the grid and the pairs seldom change.
    State state = State::New;
    bool trigger = false;
    bool walker = false;     ///< A solid of a body that keeps its height and rotation.
    bool relocated = false;  ///< `fat` has changed since the pairs were found.
    int layer = 0;
    LayerMask overlooks;
    std::uint32_t movedIn = 0;     ///< The round in which it last moved.
    Collider* collider = nullptr;  ///< Once gone, readable until the other sides have had their exits.
    Rigidbody* body = nullptr;
    Volume volume;

    Bounds paired;             ///< `fat` when the pairs were found.
    std::uint64_t serial = 0;  ///< Rises with each enabling, whereas places are reused.
    std::uint64_t visit = 0;
    mutable std::shared_ptr<btCollisionShape> shape;

    bool IsPlaced() const { return state == State::Placed; }
    /// Made when it is first needed, which for most colliders is never.
    const std::shared_ptr<btCollisionShape>& Shape() const {
        if (!shape) shape = volume.MakeShape();
        return shape;
    }
};

/// The running colliders, in a grid that serves queries, triggers and the choice of what Bullet has to know.
class ColliderSet : public System<ColliderSet> {
public:
    ColliderSet() { layersMet.fill(kAllLayers); }

    std::array<LayerMask, kLayerCount> layersMet;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Every move of every collider comes here, so this keeps room to spare and grows it out of line.
    void NoteMoved(Collider& collider) {
        if (std::exchange(collider.moved, true)) return;
        if (movedCount == moved.size()) [[unlikely]]
            MakeRoomForMoved();
        moved[movedCount++] = collider.proxy;
    }
    /// Brings the proxies of what was enabled or moved up to date.
    void Synchronise();

    /// A reference lasts until game code runs.
    Proxy& operator[](int id) { return proxies[id]; }
    /// -1 when it is not running.
    static int IdOf(const Collider& collider) { return collider.proxy; }

    /// Visits the id of each proxy on those layers whose fat box reaches into the bounds, once.
    template <class Visitor>
    void Search(const Bounds& bounds, LayerMask layers, Visitor&& visit) {
        BeginSearch();
        ContinueSearch(bounds, layers, visit);
    }
    /// A search of several boxes, which visits nothing twice.
    void BeginSearch() { ++visits; }
    template <class Visitor>
    void ContinueSearch(const Bounds& bounds, LayerMask layers, Visitor&& visit) {
        grid.Search(bounds, layers, [&](int id) {
            Proxy& proxy = proxies[id];
            if (Overlap(proxy.fat, bounds) && std::exchange(proxy.visit, visits) != visits) visit(id);
        });
    }

    // For the contacts, which empty both lists and begin a new round at each step.
    std::uint32_t round = 0;
    std::vector<int> relocated;
    std::vector<int> gone;
    /// Lets the place of a proxy that is gone, and in no pair, be used again.
    void Recycle(int id);

private:
    template <bool kFetchAhead>
    void FollowAll();
    void Place(int id);
    void Follow(int id);
    // What a move seldom needs.
    void Rebind(int id);
    void Reshape(int id);
    void Relocate(int id, const Vec3& move);
    void NoteRelocated(int id);
    void MakeRoomForMoved();

    std::vector<Proxy> proxies;
    std::vector<int> vacant;
    std::vector<int> moved;  ///< Its first `movedCount` are the proxies that are to follow.
    std::size_t movedCount = 0;
    HashGrid grid;
    std::uint64_t serials = 0;
    std::uint64_t visits = 0;
};

}  // namespace halvex::simulation
