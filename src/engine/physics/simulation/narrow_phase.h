#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/collider_set.h"

namespace halvex::simulation {

/// Where two volumes touch.
struct Touch {
    Vec3 point = kZero;
    Vec3 normal = kUp;  ///< From the second towards the first.
    float depth = 0;    ///< Negative across a gap.
};

/// A ray, or with a radius the path of a sphere.
struct Cast {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.
    float distance;
    float radius;
};

/// Exact tests on single colliders. Upright boxes and capsules, which nearly all triggers and walkers are, take a few
/// lines of plane geometry; the rest is Bullet's.
class NarrowPhase : public System<NarrowPhase> {
public:
    NarrowPhase();
    ~NarrowPhase();

    /// Empty when they are more than `gap` apart.
    std::optional<Touch> FindTouch(const Proxy& first, const Proxy& second, float gap = 0);
    bool Intersect(const Proxy& first, const Proxy& second) {
        return Overlap(first.box, second.box) && IntersectExactly(first, second);
    }
    static std::optional<RayHit> FindHit(const Cast& cast, const Proxy& proxy);

private:
    struct Tester;

    bool IntersectExactly(const Proxy& first, const Proxy& second);

    std::unique_ptr<Tester> tester;
};

}  // namespace halvex::simulation
