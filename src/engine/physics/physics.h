#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace halvex {

enum class Triggers { Ignore, Include };

/// What a query may find: `{layers::kScenery}`, `{.layers = mask, .triggers = Triggers::Include, .ignore = &Object()}`.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    Triggers triggers = Triggers::Ignore;
    const SceneObject* ignore = nullptr;  ///< Colliders on and below this object are passed over.
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = kZero;  ///< On the collider.
    Vec3 normal = kUp;
    float distance = 0;  ///< How far the ray, or the sphere's centre, got.
};

/// Queries see what was activated or moved earlier in the frame, and answer in the same order in every run.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// At first every layer meets every other. Set the matrix before a scene is built; queries pay no heed to it. The
/// solids of one moving body all meet what any of their layers meets.
void SetLayersMeet(int layer, int other, bool meet);
LayerMask LayersMetBy(int layer);

/// The nearest hit. `direction` need not be of unit length. A ray does not hit the collider in which it starts.
std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float distance,
                              const QueryFilter& filter = {});
std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, const QueryFilter& filter = {});
/// A collider that the sphere touches from the start is hit, at distance 0, only when the sphere heads into it.
std::optional<RayHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                 const QueryFilter& filter = {});

std::vector<Ref<Collider>> OverlapSphere(const Vec3& centre, float radius, const QueryFilter& filter = {});
std::vector<Ref<Collider>> OverlapBox(const Pose& pose, const Vec3& halfExtents, const QueryFilter& filter = {});
/// Whether `OverlapBox` would find anything.
bool CheckBox(const Pose& pose, const Vec3& halfExtents, const QueryFilter& filter = {});

}  // namespace Physics

}  // namespace halvex
