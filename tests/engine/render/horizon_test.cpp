/*
 * Checks a horizon made from random buildings against exact line-of-sight tests. A camera pose and
 * view extent reset it, buildings are added, and it is closed before gaps are asked for. Whatever
 * a gap leaves out must be blocked by some building; showing too much is allowed, since only
 * hidden points are checked.
 */
#include "engine/render/drawing/horizon.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace halvex {
namespace {

bool Blocks(const Bounds& box, const Vec3& from, const Vec3& to) {
    // Each axis gives the fractions of the line at which it crosses the box's two planes; the line
    // is blocked when all three spans overlap within 0 to 1.
    const Vec3 a = (box.min - from) / (to - from), b = (box.max - from) / (to - from);
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, 1.0f});
}

bool Holds(const Horizon::Gap& gap, const Vec3& ray) {
    const float slope = ray.y / Length(Flat(ray));
    const float aside = std::abs(DeltaAngle((gap.leftYaw + gap.rightYaw) / 2, YawOf(ray)));
    return aside < (gap.rightYaw - gap.leftYaw) / 2 + 0.01f && slope > gap.lowSlope - 1e-4f &&
           slope < gap.highSlope + 1e-4f;
}

TEST(Horizon, HidesMuchButNothingThatALineOfSightReaches) {
    constexpr Vec2 kHalfExtent{1, 0.6f};
    RandomStream random(3);
    const auto box = [&](float size) {
        const Vec3 corner = Flat(random.InsideUnitSphere()) * 150.0f;
        return Bounds{corner, corner + 1.0f + glm::abs(random.InsideUnitSphere()) * size};
    };
    int hiddenInView = 0;
    for (int town = 0; town < 60; ++town) {
        const Vec3 angles = random.InsideUnitSphere() * Vec3(80, 360, 20);
        const Pose camera{kUp * (town % 3 == 0 ? 25.0f : 2.0f), Euler(angles)};
        std::vector<Bounds> buildings(40);
        Horizon horizon;
        horizon.Reset(camera, kHalfExtent);
        for (Bounds& building : buildings) horizon.Add(building = box(45));
        horizon.Close();

        for (int i = 0; i < 300; ++i) {
            const Bounds thing = box(i % 2 == 0 ? 3 : 60);
            const std::optional<Horizon::Gap> gap = horizon.GapFor(thing);
            for (int corner = 0; corner < 9; ++corner) {
                const Vec3 point = corner < 8 ? thing.Corner(corner) : thing.Centre();
                const Vec3 seen = Inverse(camera.rotation) * (point - camera.position);
                // A point behind the camera has a negative seen.z, so this drops it too.
                if (std::abs(seen.x) > seen.z * kHalfExtent.x || std::abs(seen.y) > seen.z * kHalfExtent.y) continue;
                if (gap && Holds(*gap, point - camera.position)) continue;
                ++hiddenInView;
                ASSERT_TRUE(
                    std::ranges::any_of(buildings, [&](const Bounds& b) { return Blocks(b, camera.position, point); }))
                    << "town " << town << ", thing " << i;
            }
        }
    }
    // A horizon that hid nothing would pass every check above, so enough hidden points must have
    // been counted.
    EXPECT_GT(hiddenInView, 3000);
}

}  // namespace
}  // namespace halvex
