#include "engine/physics/simulation/narrow_phase.h"

#include <algorithm>
#include <limits>

#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/bullet_math.h"

namespace halvex::simulation {
namespace {

/// The level axes of an upright volume.
struct Footprint {
    explicit Footprint(const Quat& q) : right{1 - 2 * q.y * q.y, 0, -2 * q.w * q.y}, forward{-right.z, 0, right.x} {}

    float ExtentAlong(const Vec3& axis, const Vec3& half) const {
        return std::abs(glm::dot(right, axis)) * half.x + std::abs(glm::dot(forward, axis)) * half.z;
    }

    Vec3 right;
    Vec3 forward;
};

Touch TouchOfRound(const Volume& round, const Volume& other) {
    const Footprint axes(other.pose.rotation);
    const Vec3 offset = round.pose.position - other.pose.position;
    const Vec3 local{glm::dot(offset, axes.right), offset.y, glm::dot(offset, axes.forward)};
    const Vec3 core = other.half + Vec3{0, round.half.y, 0};
    Vec3 away = local - glm::clamp(local, -core, core);
    float distance = Length(away);
    if (distance > 1e-5f) {
        away /= distance;
    } else {
        // Its line is inside: out through the nearer side.
        const int side = core.x - std::abs(local.x) < core.z - std::abs(local.z) ? 0 : 2;
        away = kZero;
        away[side] = std::copysign(1.0f, local[side]);
        distance = std::abs(local[side]) - core[side];
    }
    const Vec3 normal = axes.right * away.x + kUp * away.y + axes.forward * away.z;
    const Vec3 nearest = round.pose.position - kUp * Clamp(offset.y, -round.half.y, round.half.y);
    return {nearest - normal * round.radius, normal, round.radius + other.radius - distance};
}

Touch TouchOfBoxes(const Volume& first, const Volume& second) {
    const Footprint a(first.pose.rotation);
    const Footprint b(second.pose.rotation);
    const Vec3 offset = first.pose.position - second.pose.position;
    Touch touch{first.pose.position, kUp * std::copysign(1.0f, offset.y),
                first.half.y + second.half.y - std::abs(offset.y)};
    for (const Vec3& axis : {a.right, a.forward, b.right, b.forward}) {
        const float along = glm::dot(offset, axis);
        const float depth = a.ExtentAlong(axis, first.half) + b.ExtentAlong(axis, second.half) - std::abs(along);
        if (depth < touch.depth) touch = {touch.point, axis * std::copysign(1.0f, along), depth};
    }
    return touch;
}

Touch TouchOfUpright(const Volume& first, const Volume& second) {
    if (first.kind == Volume::Kind::Round) return TouchOfRound(first, second);
    if (second.kind == Volume::Kind::Box) return TouchOfBoxes(first, second);
    Touch touch = TouchOfRound(second, first);
    touch.normal = -touch.normal;
    return touch;
}

bool HoldsAPointOf(const Volume& outer, const Volume& inner) {
    if (!outer.IsPrimitive() || (!inner.IsPrimitive() && inner.triangles->indices.empty())) return false;
    const TriangleList* list = inner.triangles;
    const Vec3 point = inner.ToWorld(list ? list->points[list->indices.front()] * inner.half : kZero);
    return outer.ClosestPoint(point) == point;
}

/// A convex hull against a box, judged on the box's own axes: settled when a corner of the hull lies in the box or the
/// whole hull beyond one of its faces, and empty when only a search would tell. Bullet's hull is a little larger.
std::optional<bool> HullAgainstBox(const Volume& hull, const Volume& box) {
    constexpr float kHullMargin = 0.01f;
    if (hull.triangles->points.empty()) return std::nullopt;
    const Vec3 reach = box.half + kHullMargin;
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{-std::numeric_limits<float>::max()};
    for (const Vec3& point : hull.triangles->points) {
        const Vec3 local = box.ToLocal(hull.ToWorld(point * hull.half));
        if (glm::all(glm::lessThanEqual(glm::abs(local), box.half))) return true;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    if (glm::any(glm::greaterThan(low, reach)) || glm::any(glm::lessThan(high, -reach))) return false;
    return std::nullopt;
}

struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (-point.getDistance() > touch.depth) {
            const float towardsFirst = a->getCollisionObject() == first ? 1.0f : -1.0f;
            touch = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * towardsFirst,
                     -point.getDistance()};
        }
        return 0;
    }

    const btCollisionObject* first = nullptr;
    Touch touch{.depth = -BT_LARGE_FLOAT};
};

void Dress(btCollisionObject& object, const Proxy& proxy) {
    object.setCollisionShape(proxy.Shape().get());
    object.setWorldTransform(ToBullet(proxy.volume.pose));
}

/// The stretch of a ray that lies behind all the planes that it has been cut by.
struct Stretch {
    Vec3 origin;
    Vec3 direction;
    float enter;
    float leave;
    Vec3 normal = kZero;  ///< Where it enters; zero when it starts inside.

    void Cut(const Vec3& outward, const Vec3& onPlane) {
        const float height = glm::dot(outward, origin - onPlane);
        const float rise = glm::dot(outward, direction);
        if (rise > 0) {
            leave = std::min(leave, -height / rise);
        } else if (rise < 0 && -height / rise >= enter) {
            enter = -height / rise;
            normal = outward;
        } else if (rise == 0 && height > 0) {
            leave = -1;
        }
    }
    void Cut(const Bounds& box) {
        for (const Vec3& axis : {kRight, kUp, kForward}) {
            Cut(axis, box.max);
            Cut(-axis, box.min);
        }
    }
    bool IsEmpty() const { return enter > leave; }
};

/// Bullet's iterative ray test errs by centimetres on large shapes, which wheels would feel as bumps.
std::optional<RayHit> RayOnFlatFaces(const Cast& ray, const Volume& volume) {
    Stretch inside{volume.ToLocal(ray.origin), Inverse(volume.pose.rotation) * ray.direction, 0, ray.distance};
    if (volume.kind == Volume::Kind::Box) {
        inside.Cut(volume.LocalBounds());
    } else {
        const TriangleList& hull = *volume.triangles;
        const float handedness = std::copysign(1.0f, volume.half.x * volume.half.y * volume.half.z);
        const auto corner = [&](std::size_t i) { return hull.points[hull.indices[i]] * volume.half; };
        for (std::size_t i = 0; i < hull.indices.size(); i += 3) {
            inside.Cut(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)) * handedness, corner(i));
        }
    }
    if (inside.IsEmpty() || inside.normal == kZero) return {};
    return RayHit{{},
                  ray.origin + ray.direction * inside.enter,
                  volume.pose.rotation * glm::normalize(inside.normal),
                  inside.enter};
}

/// Where a point that moves from `origin` along `direction` (of unit length) first comes within `radius` of the segment
/// from `a` to `b`: the ends are round. Empty when it never does or starts within it.
std::optional<float> PointOnCapsule(const Vec3& origin, const Vec3& direction, const Vec3& a, const Vec3& b,
                                    float radius) {
    const Vec3 axis = b - a;
    const Vec3 fromA = origin - a;
    const float length2 = glm::dot(axis, axis);
    const float along = glm::dot(axis, direction);
    const float start = glm::dot(axis, fromA);
    std::optional<float> first;
    // The side of the cylinder, where the nearest point of the segment lies between its ends.
    const float flat = length2 - along * along;
    if (flat > 1e-12f * length2) {
        const float half = length2 * glm::dot(direction, fromA) - start * along;
        const float c = length2 * glm::dot(fromA, fromA) - start * start - radius * radius * length2;
        const float h = half * half - flat * c;
        if (h < 0) return std::nullopt;
        const float t = (-half - std::sqrt(h)) / flat;
        const float at = start + t * along;
        if (t >= 0 && at > 0 && at < length2) return t;
    }
    for (const Vec3& end : {a, b}) {
        const Vec3 offset = origin - end;
        const float half = glm::dot(direction, offset);
        const float h = half * half - (glm::dot(offset, offset) - radius * radius);
        if (h < 0) continue;
        const float t = -half - std::sqrt(h);
        if (t >= 0 && (!first || t < *first)) first = t;
    }
    return first;
}

/// A sphere against a box or a capsule, worked out in the collider's space: it meets the box grown by its radius,
/// whose edges and corners are round. One that starts touching is hit at once when it moves in, and not at all when it
/// moves out.
std::optional<RayHit> SphereOnPrimitive(const Cast& cast, float enter, const Volume& volume) {
    const Vec3 origin = volume.ToLocal(cast.origin + cast.direction * enter);
    const Vec3 direction = Inverse(volume.pose.rotation) * cast.direction;
    const float reach = cast.radius + volume.radius;
    const Vec3 half = volume.half;
    const float longest = cast.distance - enter;

    // The nearest point of the core and the way out from it, for a sphere that starts touching.
    const Vec3 nearest = glm::clamp(origin, -half, half);
    const float gap = Distance(origin, nearest);
    float first = longest;
    Vec3 normal = kZero;
    const bool inside = gap <= reach;
    if (inside) {
        if (gap > 1e-6f) {
            normal = (origin - nearest) / gap;
        } else {
            // Deep in a box: out through the nearest face.
            const Vec3 room = half - glm::abs(origin);
            const int axis = room.x < room.y ? (room.x < room.z ? 0 : 2) : (room.y < room.z ? 1 : 2);
            normal[axis] = std::copysign(1.0f, origin[axis]);
        }
        if (glm::dot(normal, direction) >= 0) return std::nullopt;
        first = 0;
    } else {
        // The grown box is the box widened along each axis, with a capsule along each edge.
        for (int axis = 0; axis < 3 && volume.kind == Volume::Kind::Box; ++axis) {
            Vec3 grown = half;
            grown[axis] += reach;
            Stretch through{origin, direction, 0, first};
            through.Cut({-grown, grown});
            if (through.IsEmpty() || through.normal == kZero || through.enter >= first) continue;
            first = through.enter;
            normal = through.normal;
        }
        const auto edge = [&](const Vec3& a, const Vec3& b) {
            const std::optional<float> t = PointOnCapsule(origin, direction, a, b, reach);
            if (!t || *t >= first) return;
            first = *t;
            const Vec3 centre = origin + direction * first;
            const Vec3 on =
                a + (b - a) * Clamp(glm::dot(centre - a, b - a) / std::max(SquaredLength(b - a), 1e-12f), 0, 1);
            normal = Normalized(centre - on);
        };
        if (volume.kind == Volume::Kind::Round) {
            edge({0, -half.y, 0}, {0, half.y, 0});
        } else {
            for (int axis = 0; axis < 3; ++axis) {
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                for (const float su : {-1.0f, 1.0f}) {
                    for (const float sv : {-1.0f, 1.0f}) {
                        Vec3 a;
                        a[u] = su * half[u];
                        a[v] = sv * half[v];
                        a[axis] = -half[axis];
                        Vec3 b = a;
                        b[axis] = half[axis];
                        edge(a, b);
                    }
                }
            }
        }
        if (normal == kZero) return std::nullopt;
    }
    const Vec3 centre = origin + direction * first;
    const Vec3 worldNormal = volume.pose.rotation * normal;
    return RayHit{{}, volume.ToWorld(centre) - worldNormal * cast.radius, worldNormal, enter + first};
}

/// Follows a sphere through the triangles of a mesh that its path passes, in the mesh's space. Triangles have two
/// sides; one that the sphere starts touching stops it at once when it moves in, and not at all when it moves out.
struct SphereOnTriangles final : btTriangleCallback {
    Vec3 origin;
    Vec3 direction;
    float radius;
    float first;  ///< The nearest so far, or the length of the path.
    Vec3 normal = kZero;

    void processTriangle(btVector3* corners, int, int) override {
        const Vec3 a = FromBullet(corners[0]);
        const Vec3 b = FromBullet(corners[1]);
        const Vec3 c = FromBullet(corners[2]);
        const Vec3 nearest = ClosestOnTriangle(origin, a, b, c);
        const Vec3 away = origin - nearest;
        const float gap = Length(away);
        const Vec3 face = glm::cross(b - a, c - a);
        const float area = Length(face);
        if (area < 1e-12f) return;
        const Vec3 up = face / area;

        if (gap <= radius) {
            Vec3 out = gap > 1e-6f ? away / gap : up * std::copysign(1.0f, glm::dot(up, direction) * -1.0f);
            if (glm::dot(out, direction) >= 0 || first <= 0) return;
            first = 0;
            normal = out;
            return;
        }

        const float height = glm::dot(up, origin - a);
        const float side = std::copysign(1.0f, height);
        const float closing = -side * glm::dot(up, direction);
        if (std::abs(height) > radius && closing > 0) {
            const float t = (std::abs(height) - radius) / closing;
            const Vec3 touch = origin + direction * t - up * (side * radius);
            const auto within = [&](const Vec3& from, const Vec3& to) {
                return glm::dot(glm::cross(to - from, touch - from), face) >= 0;
            };
            if (t < first && within(a, b) && within(b, c) && within(c, a)) {
                first = t;
                normal = up * side;
                return;  // Nothing else of the triangle is met sooner.
            }
        }
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            const std::optional<float> t = PointOnCapsule(origin, direction, from, to, radius);
            if (!t || *t >= first) continue;
            first = *t;
            const Vec3 centre = origin + direction * first;
            const Vec3 edge = to - from;
            normal =
                Normalized(centre - (from + edge * Clamp(glm::dot(centre - from, edge) / SquaredLength(edge), 0, 1)));
        }
    }
};

std::optional<RayHit> SphereOnMesh(const Cast& cast, float enter, const Proxy& proxy) {
    auto* mesh = dynamic_cast<btBvhTriangleMeshShape*>(proxy.Shape().get());
    if (!mesh) return std::nullopt;
    const Volume& volume = proxy.volume;
    SphereOnTriangles sweep;
    sweep.origin = volume.ToLocal(cast.origin + cast.direction * enter);
    sweep.direction = Inverse(volume.pose.rotation) * cast.direction;
    sweep.radius = cast.radius;
    sweep.first = cast.distance - enter;
    const Vec3 end = sweep.origin + sweep.direction * sweep.first;
    const btVector3 reach(cast.radius, cast.radius, cast.radius);
    mesh->performConvexcast(&sweep, ToBullet(sweep.origin), ToBullet(end), -reach, reach);
    if (sweep.normal == kZero) return std::nullopt;
    const Vec3 worldNormal = volume.pose.rotation * sweep.normal;
    const Vec3 centre = volume.ToWorld(sweep.origin + sweep.direction * sweep.first);
    return RayHit{{}, centre - worldNormal * cast.radius, worldNormal, enter + sweep.first};
}

/// Only the stretch near the collider is handed to Bullet, whose precision falls with the length.
std::optional<RayHit> CastWithBullet(const Cast& cast, const Stretch& near, const Proxy& proxy) {
    btCollisionObject object;
    Dress(object, proxy);
    const btTransform from = ToBullet(Pose{cast.origin + cast.direction * near.enter});
    const btTransform to = ToBullet(Pose{cast.origin + cast.direction * near.leave});
    const auto hitOf = [&](const auto& result) -> std::optional<RayHit> {
        if (!result.hasHit()) return {};
        return RayHit{{},
                      FromBullet(result.m_hitPointWorld),
                      Normalized(FromBullet(result.m_hitNormalWorld)),
                      Lerp(near.enter, near.leave, result.m_closestHitFraction)};
    };

    if (cast.radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(), object.getWorldTransform(),
                                        result);
        return hitOf(result);
    }
    const btSphereShape sphere(cast.radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, object.getCollisionShape(),
                                        object.getWorldTransform(), result, 0);
    return hitOf(result);
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 8;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return info;
}

}  // namespace

/// An empty world, for its test of one pair.
struct NarrowPhase::Tester {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btCollisionObject first;
    btCollisionObject second;
};

NarrowPhase::NarrowPhase() : tester(std::make_unique<Tester>()) {}

NarrowPhase::~NarrowPhase() = default;

std::optional<Touch> NarrowPhase::FindTouch(const Proxy& first, const Proxy& second, float gap) {
    Touch touch;
    if (first.volume.IsUpright() && second.volume.IsUpright()) {
        touch = TouchOfUpright(first.volume, second.volume);
    } else {
        DeepestPoint deepest;
        Dress(tester->first, first);
        Dress(tester->second, second);
        deepest.first = &tester->first;
        deepest.m_closestDistanceThreshold = gap;
        tester->world.contactPairTest(&tester->first, &tester->second, deepest);
        touch = deepest.touch;
    }
    return touch.depth >= -gap ? std::optional(touch) : std::nullopt;
}

bool NarrowPhase::IntersectExactly(const Proxy& first, const Proxy& second) {
    // Triggers and walkers, at every step: only the depth counts.
    if (first.volume.IsUpright() && second.volume.IsUpright())
        return TouchOfUpright(first.volume, second.volume).depth >= 0;
    // What is well inside a large zone is spared Bullet's search.
    if (HoldsAPointOf(first.volume, second.volume) || HoldsAPointOf(second.volume, first.volume)) return true;
    // A vehicle among the zones that it drives through.
    const auto isHull = [](const Volume& volume) { return volume.kind == Volume::Kind::Hull; };
    const auto isBox = [](const Volume& volume) { return volume.kind == Volume::Kind::Box; };
    std::optional<bool> settled;
    if (isHull(first.volume) && isBox(second.volume)) settled = HullAgainstBox(first.volume, second.volume);
    if (isBox(first.volume) && isHull(second.volume)) settled = HullAgainstBox(second.volume, first.volume);
    if (settled) return *settled;
    return FindTouch(first, second).has_value();
}

std::optional<RayHit> NarrowPhase::FindHit(const Cast& cast, const Proxy& proxy) {
    Stretch near{cast.origin, cast.direction, 0, cast.distance};
    near.Cut(Swept(proxy.box, cast.radius + 0.1f));
    if (near.IsEmpty()) return {};

    const bool flatFaced = proxy.volume.kind == Volume::Kind::Box || proxy.volume.kind == Volume::Kind::Hull;
    std::optional<RayHit> hit;
    if (flatFaced && cast.radius == 0) {
        hit = RayOnFlatFaces(cast, proxy.volume);
    } else if (proxy.volume.IsPrimitive()) {
        hit = SphereOnPrimitive(cast, near.enter, proxy.volume);
    } else if (proxy.volume.kind == Volume::Kind::Mesh && cast.radius > 0) {
        hit = SphereOnMesh(cast, near.enter, proxy);
    } else {
        hit = CastWithBullet(cast, near, proxy);
    }
    if (hit) hit->collider = proxy.collider;
    return hit;
}

}  // namespace halvex::simulation
