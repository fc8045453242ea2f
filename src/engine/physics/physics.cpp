/*
 * Answers ray, sphere and box queries from the shared collider set, and edits the matrix of layers
 * that meet. Rays and lines are sphere casts of radius 0, and both overlap queries share one
 * helper. Both paths refuse input that is not finite, bring the collider set up to date, gather
 * candidates by bounding box and layer, and leave the exact test to the narrow phase.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation/narrow_phase.h"

namespace halvex::Physics {

using namespace simulation;

namespace {

constexpr float kLongestCast = 5000;  ///< Metres.

bool Admits(const QueryFilter& filter, const Proxy& proxy) {
    if (proxy.trigger && filter.triggers == Triggers::Ignore) return false;
    return !filter.ignore || !proxy.collider->Object().IsWithin(*filter.ignore);
}

ColliderSet& CurrentColliders() {
    // Without this, a query would miss what was enabled or moved since the last step.
    ColliderSet::Get().Synchronise();
    return ColliderSet::Get();
}

std::vector<Ref<Collider>> Overlapping(const Volume& volume, const QueryFilter& filter) {
    // One sum tests position, half size and radius together, since a part that is infinite or not
    // a number leaves the sum not finite.
    if (!IsFinite(volume.pose.position + volume.half + volume.radius) || !IsFinite(volume.pose.rotation)) return {};
    ColliderSet& colliders = CurrentColliders();
    const Proxy probe{.box = volume.WorldBounds(), .volume = volume};
    std::vector<const Proxy*> found;
    colliders.Search(probe.box, filter.layers, [&](int id) {
        const Proxy& proxy = colliders[id];
        if (Admits(filter, proxy) && NarrowPhase::Get().Intersect(probe, proxy)) found.push_back(&proxy);
    });
    // The search meets colliders in an order that depends on the grid. Sorting by serial makes the
    // answer independent of it.
    std::ranges::sort(found, {}, &Proxy::serial);

    std::vector<Ref<Collider>> answer;
    answer.reserve(found.size());
    for (const Proxy* proxy : found) answer.emplace_back(proxy->collider);
    return answer;
}

}  // namespace

void SetLayersMeet(int layer, int other, bool meet) {
    // Both rows are written to keep the matrix symmetric: for layers 2 and 5, bit 5 of row 2 and
    // bit 2 of row 5 change together.
    const auto set = [meet](int row, int column) {
        std::uint32_t& bits = ColliderSet::Get().layersMet.at(row).bits;
        bits = meet ? bits | 1u << column : bits & ~(1u << column);
    };
    set(layer, other);
    set(other, layer);
}

LayerMask LayersMetBy(int layer) {
    return ColliderSet::Get().layersMet.at(layer);
}

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float distance, const QueryFilter& filter) {
    return SphereCast(origin, 0, direction, distance, filter);
}

std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, const QueryFilter& filter) {
    // When both ends coincide the direction is zero, and the cast finds nothing.
    return Raycast(from, to - from, Distance(from, to), filter);
}

// The path is searched a cell's length at a time, and no further than the nearest hit so far.
std::optional<RayHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                 const QueryFilter& filter) {
    // An infinite distance is cut to the longest cast here, which bounds the number of legs below.
    Cast cast{origin, Normalized(direction), std::min(distance, kLongestCast), radius};
    if (!IsFinite(origin + cast.direction + radius) || cast.direction == kZero) return {};

    ColliderSet& colliders = CurrentColliders();
    std::optional<RayHit> nearest;
    colliders.BeginSearch();
    // The limit shrinks during the loop. With cells of 4 and a distance of 10 the legs are 4, 4
    // and 2 long, but a hit at 5 in the second leg ends the search, as 8 is past it. A distance of
    // 0 or less searches nothing.
    for (float searched = 0; searched < cast.distance; searched += HashGrid::kCellSize) {
        const Vec3 start = origin + cast.direction * searched;
        const Vec3 leg = cast.direction * std::min(HashGrid::kCellSize, cast.distance - searched);
        colliders.ContinueSearch(Swept({start, start}, radius, leg), filter.layers, [&](int id) {
            if (!Admits(filter, colliders[id])) return;
            if (const std::optional<RayHit> hit = NarrowPhase::FindHit(cast, colliders[id])) {
                nearest = hit;
                // Later candidates are tested against the shortened cast, so a collider found
                // afterwards replaces this hit by being nearer, not by being found last.
                cast.distance = hit->distance;
            }
        });
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& centre, float radius, const QueryFilter& filter) {
    return Overlapping({.pose = {centre}, .radius = radius, .kind = Volume::Kind::Round}, filter);
}

std::vector<Ref<Collider>> OverlapBox(const Pose& pose, const Vec3& halfExtents, const QueryFilter& filter) {
    // Negative half extents are taken by their size, as they would turn the box inside out.
    return Overlapping({.pose = pose, .half = glm::abs(halfExtents)}, filter);
}

bool CheckBox(const Pose& pose, const Vec3& halfExtents, const QueryFilter& filter) {
    return !OverlapBox(pose, halfExtents, filter).empty();
}

}  // namespace halvex::Physics
