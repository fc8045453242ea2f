/*
 * Places a collider's shape in the world and answers questions about it. `Of` folds the object's
 * pose and scale into a volume, from which the bounds, the closest point and Bullet's shape are
 * then derived. Boxes and round volumes share one form: a core with half extents, grown by a
 * radius that is zero for a box. Hulls and meshes borrow their triangles instead, so these must
 * outlive the volume, and the scale is applied to the points at each use.
 */
#include "engine/physics/simulation/volume.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/simulation/bullet_math.h"

namespace halvex::simulation {
namespace {

constexpr float kThinnest = 0.005f;  ///< Half extent; Bullet cannot collide with less.
constexpr float kLongestEdge = 32;   ///< Contacts with larger triangles drown in rounding.

/// Whether a turn about the vertical leaves the point where it is, to the bit: every term of the product but the point
/// itself is then a zero. Added to a zero of either sign, a positive zero comes out positive: so only those are kept
/// as they are.
bool IsOnAxis(const Vec3& point) {
    const auto positiveZero = [](float value) { return value == 0 && !std::signbit(value); };
    return positiveZero(point.x) && positiveZero(point.z) && (point.y != 0 || positiveZero(point.y));
}

/// Without the branches that glm's `abs` takes.
Vec3 Magnitudes(const Vec3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

void SetCapsule(Volume& volume, const CapsuleShape& capsule, const Vec3& scale) {
    const int along = static_cast<int>(capsule.axis);
    volume.kind = Volume::Kind::Round;
    volume.radius = capsule.radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    volume.half.y = std::max(capsule.height * scale[along] / 2 - volume.radius, 0.0f);
    if (capsule.axis != Axis::Y) volume.pose.rotation *= AngleAxis(90, capsule.axis == Axis::X ? kForward : kRight);
}

void AddSplit(btTriangleMesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c) {
    const float ab = Distance(a, b);
    const float longest = std::max({ab, Distance(b, c), Distance(c, a)});
    // Negated so that a longest edge that is not a number ends the recursion.
    if (!(longest > kLongestEdge)) return mesh.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    // Passing the corners round brings the longest edge to the front and keeps the winding.
    if (ab < longest) return AddSplit(mesh, b, c, a);
    // Only an edge over the limit is ever halved, so triangles that share one cut it at the same
    // points and no gap opens. With edges of 40, 30 and 30, one cut leaves two triangles with
    // edges of 20, 30 and about 22.4.
    const Vec3 middle = (a + b) / 2.0f;
    AddSplit(mesh, a, middle, c);
    AddSplit(mesh, middle, b, c);
}

std::shared_ptr<btCollisionShape> MakeMesh(const TriangleList& list, const Vec3& scale) {
    const auto mesh = std::make_shared<btTriangleMesh>(true, false);
    const auto corner = [&](std::size_t i) { return list.points.at(list.indices[i]) * scale; };
    // Left-over indices that make no whole triangle are ignored: of seven, the last is dropped.
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3)
        AddSplit(*mesh, corner(i), corner(i + 1), corner(i + 2));
    // The tree below is thus built from at least one triangle.
    if (mesh->getNumTriangles() == 0) return std::make_shared<btSphereShape>(kThinnest);
    // The deleter keeps the triangles for as long as the shape reads them.
    return {new btBvhTriangleMeshShape(mesh.get(), true), [mesh](btCollisionShape* shape) { delete shape; }};
}

std::shared_ptr<btCollisionShape> MakeHull(const TriangleList& list, const Vec3& scale) {
    const auto hull = std::make_shared<btConvexHullShape>();
    // Set before the points, as each point added recomputes the shape's bounds with the margin in
    // force.
    hull->setMargin(0.01f);
    for (const Vec3& point : list.points) hull->addPoint(ToBullet(point * scale));
    return hull;
}

}  // namespace

Volume Volume::Of(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const Pose& pose = object.WorldPose();
    const Vec3 signedScale = object.Scale();
    const Vec3 scale = Magnitudes(signedScale);

    // The signed scale carries the centre to the other side of a mirrored object; sizes take the
    // magnitudes, so that they stay positive.
    Volume volume{{pose.position + pose.rotation * (signedScale * collider.centre), pose.rotation}};
    volume.unscaled = signedScale == kOne;
    volume.centredOnAxis = IsOnAxis(collider.centre);
    const auto* upright = std::get_if<CapsuleShape>(&collider.shape);
    // Spheres and lying capsules are left out because `Follow` copies the object's rotation,
    // whereas here a sphere is left unturned and a lying capsule is turned further.
    volume.rigid =
        volume.unscaled && (std::holds_alternative<BoxShape>(collider.shape) || (upright && upright->axis == Axis::Y));
    if (const auto* box = std::get_if<BoxShape>(&collider.shape)) {
        volume.half = box->size * scale * 0.5f;
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&collider.shape)) {
        SetCapsule(volume, *capsule, scale);
    } else if (const auto* sphere = std::get_if<SphereShape>(&collider.shape)) {
        volume.kind = Kind::Round;
        volume.radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
        volume.pose.rotation = kUnturned;
    } else {
        const auto* hull = std::get_if<HullShape>(&collider.shape);
        volume.kind = hull ? Kind::Hull : Kind::Mesh;
        volume.triangles = (hull ? hull->triangles : std::get<MeshShape>(collider.shape).triangles).get();
        volume.half = signedScale;
    }
    return volume;
}

Bounds Volume::LocalBounds() const {
    if (IsPrimitive()) return {-half - radius, half + radius};
    Bounds bounds = triangles->points.empty() ? Bounds{kZero, kZero} : Bounds{};
    for (const Vec3& point : triangles->points) bounds.Include(point * half);
    return bounds;
}

// The three vectors are the volume's own axes in the world. Each world axis sums what the half
// extents contribute to it: a box with halves (2, 1, 1), turned 90 degrees about z, reaches (1, 2,
// 1). `WorldBounds` has a shortened form of the same sums that must agree to the bit, so change
// both together.
Bounds Volume::TiltedBounds() const {
    const Quat& q = pose.rotation;
    if (IsPrimitive()) {
        const Vec3 right{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)};
        const Vec3 up{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)};
        const Vec3 forward{2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)};
        const Vec3 extent =
            Magnitudes(right) * half.x + Magnitudes(up) * half.y + Magnitudes(forward) * half.z + radius;
        return {pose.position - extent, pose.position + extent};
    }
    Bounds bounds = triangles->points.empty() ? Bounds{pose.position, pose.position} : Bounds{};
    for (const Vec3& point : triangles->points) bounds.Include(ToWorld(point * half));
    return bounds;
}

// Clamps to the core, then steps out by the radius; a point already inside comes back as it is.
// For a capsule with a `half.y` and a radius of 0.5, the local point (2, 0.25, 0) clamps to (0,
// 0.25, 0) and gives (0.5, 0.25, 0). Hulls and meshes answer for their local box.
Vec3 Volume::ClosestPoint(const Vec3& point) const {
    const Bounds core = IsPrimitive() ? Bounds{-half, half} : LocalBounds();
    const Vec3 local = ToLocal(point);
    const Vec3 nearest = glm::clamp(local, core.min, core.max);
    if (Distance(local, nearest) <= radius) return point;
    return ToWorld(nearest + Normalized(local - nearest) * radius);
}

// The shape carries the scale but not the pose, which the caller has to apply.
std::shared_ptr<btCollisionShape> Volume::MakeShape() const {
    switch (kind) {
        case Kind::Box: return std::make_shared<btBoxShape>(ToBullet(glm::max(half, kThinnest)));
        case Kind::Hull: return MakeHull(*triangles, half);
        case Kind::Mesh: return MakeMesh(*triangles, half);
        case Kind::Round: break;
    }
    if (half.y < kThinnest) return std::make_shared<btSphereShape>(std::max(radius, kThinnest));
    // Bullet's capsule height is the distance between the centres of the caps, hence twice
    // `half.y` without the radius.
    return std::make_shared<btCapsuleShape>(std::max(radius, kThinnest), 2 * half.y);
}

TriangleList ConvexHullOf(const std::vector<Vec3>& corners) {
    TriangleList hull;
    if (corners.empty()) return hull;
    btConvexHullComputer computer;
    computer.compute(&corners.front().x, sizeof(Vec3), static_cast<int>(corners.size()), 0, 0);
    // Its own vertices are rounded to a grid.
    for (int i = 0; i < computer.vertices.size(); ++i)
        hull.points.push_back(corners[computer.original_vertex_index[i]]);

    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = computer.edges[computer.faces[face]];
        const int apex = first.getSourceVertex();
        // Cuts the face into a fan around its first corner: a face 0, 1, 2, 3 gives 0, 1, 2 and 0,
        // 2, 3, and the edge that leads back to 0 ends the loop.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            hull.indices.insert(hull.indices.end(), {apex, edge->getSourceVertex(), edge->getTargetVertex()});
        }
    }
    return hull;
}

}  // namespace halvex::simulation
