/*
 * Keeps a collider's entry in the shared collider set in step with the component: enabling adds
 * it, disabling removes it, and a move is merely noted for later. Questions about its geometry go
 * to a Volume made from its present state, so they need no entry in the set.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_set.h"

namespace halvex {

using namespace simulation;

HullShape::HullShape(const std::vector<Vec3>& corners)
    : triangles(std::make_shared<TriangleList>(ConvexHullOf(corners))) {}

MeshShape::MeshShape(TriangleList list) : triangles(std::make_shared<TriangleList>(std::move(list))) {}

void Collider::OnEnable() {
    ColliderSet::Get().Add(*this);
}

void Collider::OnDisable() {
    if (proxy >= 0) ColliderSet::Get().Remove(*this);
}

void Collider::OnMoved(const SceneObject& /*origin*/) {
    ColliderSet::Get().NoteMoved(*this);
}

void Collider::Refresh() {
    // An entry that is not placed yet will still read the present settings, so there is nothing to
    // redo.
    if (proxy < 0 || !ColliderSet::Get()[proxy].IsPlaced()) return;
    ColliderSet::Get().Remove(*this);
    ColliderSet::Get().Add(*this);
}

Ref<Rigidbody> Collider::AttachedBody() const {
    Rigidbody* known = proxy < 0 ? nullptr : ColliderSet::Get()[proxy].body;
    // The body stored in the proxy counts only while the object still stands within that body's
    // object. After a change of parent the search upwards decides.
    return known && Object().IsWithin(known->Object()) ? known : Object().GetComponentInParents<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    // A mesh has too many points to measure at every call.
    if (std::holds_alternative<MeshShape>(shape) && proxy >= 0 && !moved) return ColliderSet::Get()[proxy].box;
    return Volume::Of(*this).WorldBounds();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return Volume::Of(*this).ClosestPoint(point);
}

void Collider::AppendTriangles(TriangleList& list) const {
    static const HullShape cube(
        {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
    const Volume volume = Volume::Of(*this);
    const TriangleList& own = volume.IsPrimitive() ? *cube.triangles : *volume.triangles;
    // The list may already hold other surfaces. With 8 points in it, this surface's index 0
    // becomes 8.
    const int first = static_cast<int>(list.points.size());
    // The cube's corners lie at 1 and -1, so a half size of (1, 0.5, 2) with radius 0 takes corner
    // (1, 1, 1) to (1, 0.5, 2) before the pose is applied.
    for (const Vec3& point : own.points) list.points.push_back(volume.ToWorld(point * (volume.half + volume.radius)));
    for (const int index : own.indices) list.indices.push_back(first + index);
}

}  // namespace halvex
