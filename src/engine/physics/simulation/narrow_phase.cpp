#include "engine/physics/simulation/narrow_phase.h"

#include <algorithm>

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
    DeepestPoint deepest;
    if (first.volume.IsUpright() && second.volume.IsUpright()) {
        deepest.touch = TouchOfUpright(first.volume, second.volume);
    } else {
        Dress(tester->first, first);
        Dress(tester->second, second);
        deepest.first = &tester->first;
        deepest.m_closestDistanceThreshold = gap;
        tester->world.contactPairTest(&tester->first, &tester->second, deepest);
    }
    return deepest.touch.depth >= -gap ? std::optional(deepest.touch) : std::nullopt;
}

bool NarrowPhase::IntersectExactly(const Proxy& first, const Proxy& second) {
    // What is well inside a large zone is spared Bullet's search.
    const bool plain = first.volume.IsUpright() && second.volume.IsUpright();
    if (!plain && (HoldsAPointOf(first.volume, second.volume) || HoldsAPointOf(second.volume, first.volume)))
        return true;
    return FindTouch(first, second).has_value();
}

std::optional<RayHit> NarrowPhase::FindHit(const Cast& cast, const Proxy& proxy) {
    Stretch near{cast.origin, cast.direction, 0, cast.distance};
    near.Cut(Swept(proxy.box, cast.radius + 0.1f));
    if (near.IsEmpty()) return {};

    const bool flatFaced = proxy.volume.kind == Volume::Kind::Box || proxy.volume.kind == Volume::Kind::Hull;
    std::optional<RayHit> hit =
        flatFaced && cast.radius == 0 ? RayOnFlatFaces(cast, proxy.volume) : CastWithBullet(cast, near, proxy);
    if (hit) hit->collider = proxy.collider;
    return hit;
}

}  // namespace halvex::simulation
