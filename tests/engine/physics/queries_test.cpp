/*
 * Places colliders by hand and compares what raycasts, sphere casts, overlaps and box checks
 * report with distances worked out from their sizes and poses. Solids go into the scene through
 * AddSolid and are asked about through the static Physics calls, with no frame run by the tests in
 * between, so a query has to see the scene as it stands. A sphere cast reports how far the centre
 * travels, which is its radius less than a ray would go to a flat surface.
 */
#include "support/physics_props.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

class Queries : public testing::Test, public TestEngine {};

TEST_F(Queries, EachShapeIsFoundWhereItsSurfaceIs) {
    const TriangleList sheet{{{-1, -1, -1}, {0, 2, -1}, {1, -1, -1}}, {0, 1, 2}};
    const std::pair<ColliderShape, float> cases[] = {
        {BoxShape{{1, 1, 3}}, 1.5f},
        {SphereShape{0.7f}, 0.7f},
        {CapsuleShape{0.3f, 2}, 0.3f},
        {CapsuleShape{0.3f, 2, Axis::Z}, 1},
        {HullShape({{-1, -1, -1}, {0, 2, -1}, {1, -1, -1}, {0, 0, 1}}), 1},
        {MeshShape(sheet), 1},
    };
    for (const auto& [shape, reach] : cases) {
        SCOPED_TRACE(shape.index());
        LoadScene([] {});
        // Turned so that its -z side faces the origin, and twice its size.
        AddSolid("Target", shape, {{300, 0, 0}, Yaw(90)}).Object().SetLocalScale(kOne * 2.0f);
        // reach is how far the unscaled shape extends from its centre towards -z. The box is 3
        // deep, so 1.5, doubled to 3 by the scale: its surface stands at x = 297.
        const float surface = 300 - 2 * reach;

        // The direction is five long, yet the distance is expected in world units: 297 for the
        // box, not 297 / 5.
        const std::optional<RayHit> ray = Physics::Raycast(kZero, {5, 0, 0}, 1000);
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, surface, 0.02f);
        EXPECT_LT(ray->normal.x, -0.99f);
        EXPECT_FALSE(Physics::Linecast(kZero, {surface - 0.05f, 0, 0}));

        const std::optional<RayHit> sphere = Physics::SphereCast(kZero, 0.5f, kRight, 1000);
        ASSERT_TRUE(sphere);
        EXPECT_NEAR(sphere->distance, surface - 0.5f, 0.03f);

        for (const float gap : {-0.05f, 0.05f}) {
            // With a gap of -0.05 the far side of the sphere or box lies at surface + 0.05, just
            // inside; with 0.05 it stops as far short.
            const Vec3 centre{surface - 0.5f - gap, 0, 0};
            EXPECT_EQ(Physics::OverlapSphere(centre, 0.5f).size(), gap < 0 ? 1u : 0u);
            EXPECT_EQ(Physics::CheckBox({centre}, kOne / 2.0f), gap < 0);
            EXPECT_EQ(Physics::CheckBox({centre, Euler(30, 0, 0)}, kOne / 2.0f), gap < 0);
        }
    }
}

TEST_F(Queries, ASphereMeetsTheEdgesAndCornersOfBoxesCapsulesAndMeshesExactly) {
    AddSolid("Box", BoxShape{{2, 2, 2}}, {{0, 0, 0}, Yaw(90)});
    AddSolid("Capsule", CapsuleShape{0.5f, 3, Axis::X}, {{0, 0, 20}});
    AddSolid("Sheet", MeshShape(TriangleList{{{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}}, {0, 1, 2}}), {{0, 0, 40}});
    const float root3 = std::sqrt(3.0f);
    // No distance means that nothing may be hit. For the glancing edge, the centre passes 0.3
    // above the edge at (1, 1), so they touch sqrt(0.25 - 0.09) = 0.4 before it, after 2 - 0.4 =
    // 1.6. Past the corner the offset is 0.4 both ways, and 0.32 exceeds 0.25, so the sphere
    // misses. One that overlaps at the start hits at 0 moving in, and not at all moving out.
    const struct {
        const char* what;
        Vec3 from, way;
        std::optional<float> distance;
        Vec3 normal;
    } cases[] = {
        {"face", {3, 0.2f, 0.3f}, -kRight, 1.5f, kRight},
        {"edge", {3, 3, 0}, {-1, -1, 0}, 2 * std::sqrt(2.0f) - 0.5f, Normalized({1, 1, 0})},
        {"edge, glancing", {3, 1.3f, 0}, -kRight, 2 - std::sqrt(0.16f), Normalized({0.4f, 0.3f, 0})},
        {"corner", {3, 3, 3}, -kOne, 2 * root3 - 0.5f, kOne / root3},
        {"past a corner", {3, 1.4f, 1.4f}, -kRight, std::nullopt, kZero},
        {"touching, moving in", {1.3f, 0, 0}, -kRight, 0.0f, kRight},
        {"touching, moving out", {1.3f, 0, 0}, kRight, std::nullopt, kZero},
        {"capsule side", {0.7f, 3, 20}, -kUp, 2.0f, kUp},
        {"capsule end", {5, 0, 20}, -kRight, 3.0f, kRight},
        {"sheet", {0, 3, 40}, -kUp, 2.5f, kUp},
        {"sheet from below", {0, -3, 40}, kUp, 2.5f, -kUp},
        {"sheet edge", {0, 3, 38.7f}, -kUp, 2.6f, Normalized({0, 0.4f, -0.3f})},
    };
    for (const auto& [what, from, way, distance, normal] : cases) {
        const std::optional<RayHit> hit = Physics::SphereCast(from, 0.5f, way, 10);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << what;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *distance, 1e-4f) << what;
        EXPECT_LT(Distance(hit->normal, normal), 1e-4f) << what;
        EXPECT_LT(Distance(hit->point, from + Normalized(way) * hit->distance - normal * 0.5f), 1e-4f) << what;
    }
}

TEST_F(Queries, AHullMeetsABoxWhereItsCornersOrEdgesDo) {
    // A long bar, tilted and turned, like a car on a slope.
    const Pose bar{{0, 1, 0}, Euler(5, 30, 3)};
    AddSolid("Bar",
             HullShape({{-0.5f, -0.5f, -3},
                        {0.5f, -0.5f, -3},
                        {-0.5f, 0.5f, -3},
                        {0.5f, 0.5f, -3},
                        {-0.5f, -0.5f, 3},
                        {0.5f, -0.5f, 3},
                        {-0.5f, 0.5f, 3},
                        {0.5f, 0.5f, 3}}),
             bar);
    const Vec3 end = bar.position + bar.rotation * Vec3{0, 0, 3};
    const Vec3 side = bar.rotation * kRight;
    // The two misses leave small gaps: 0.33 - 0.3 = 0.03 beyond the end, and 0.84 - 0.5 - 0.3 =
    // 0.04 beside the bar. In the last case neither shape has a corner inside the other, so a test
    // of corners alone would miss it.
    const struct {
        const char* what;
        Pose box;
        Vec3 half;
        bool meets;
    } cases[] = {
        {"round an end", {end}, kOne * 0.3f, true},
        {"beyond an end", {end + bar.rotation * kForward * 0.33f, bar.rotation}, kOne * 0.3f, false},
        {"beside it", {bar.position + side * 0.84f, bar.rotation}, {0.3f, 0.3f, 4}, false},
        {"across its middle, no corner inside", {bar.position, bar.rotation}, {2, 0.2f, 0.2f}, true},
    };
    for (const auto& [what, box, half, meets] : cases) {
        EXPECT_EQ(Physics::CheckBox(box, half), meets) << what;
    }
}

TEST_F(Queries, FiltersChooseAndTheFrameSoFarIsSeen) {
    Collider& trigger = AddSolid("Trigger", BoxShape{}, {{0, 0, 2}});
    trigger.isTrigger = true;
    Collider& near = AddSolid("Near", BoxShape{}, {{0, 0, 4}});
    Collider& far = AddSolid("Far", BoxShape{}, {{0, 0, 30}}, 5);
    const auto first = [](const QueryFilter& filter, const Vec3& from = kZero) {
        const std::optional<RayHit> hit = Physics::Raycast(from, kForward, 100, filter);
        return hit ? hit->collider->Object().name : "";
    };
    EXPECT_EQ(first({}), "Near");
    EXPECT_EQ(first({.triggers = Triggers::Include}), "Trigger");
    EXPECT_EQ(first({{5}}), "Far");
    EXPECT_EQ(first({.ignore = &near.Object()}), "Far");
    // This ray starts at the centre of Near, and a collider that holds the start is not reported.
    EXPECT_EQ(first({}, {0, 0, 4}), "Far");
    far.Object().SetPosition({0, 0, 3});
    EXPECT_EQ(first({}), "Far");
    // Far is now the closer of the two but is still expected second, so the list is not in order
    // of distance. The trigger is left out.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 50), (std::vector<Ref<Collider>>{near, far}));
    far.SetEnabled(false);
    EXPECT_EQ(first({}), "Near");
}

TEST_F(Queries, RaysAndSpheresMeetWideGroundExactly) {
    AddFlatGround();
    AddSolid("Slab", BoxShape{{900, 2, 900}}, {{2000, -1, 0}});
    for (const Vec3& above : {Vec3{0, 3, 0}, Vec3{431.7f, 3, -277.1f}, Vec3{2311.3f, 3, 77.7f}}) {
        EXPECT_NEAR(Physics::Raycast(above, -kUp, 10).value().distance, 3, 0.002f);
    }
    EXPECT_NEAR(Physics::SphereCast({431.7f, 3, -277.1f}, 0.3f, -kUp, 10).value().distance, 2.7f, 0.01f);
    // At 0.2 above the ground a sphere of radius 0.3 already overlaps it: downwards that is a hit
    // at 0, upwards it is none.
    EXPECT_NEAR(Physics::SphereCast({5, 0.2f, 5}, 0.3f, -kUp, 10).value().distance, 0, 0.001f);
    EXPECT_FALSE(Physics::SphereCast({5, 0.2f, 5}, 0.3f, kUp, 10));
}

TEST_F(Queries, AColliderGivesItsBoundsItsClosestPointAndOutwardTriangles) {
    Collider& box = AddSolid("Box", BoxShape{{2, 2, 6}}, {{10, 0, 0}, Yaw(90)});
    box.centre = {0, 1, 0};
    // The turn lays the 6 long side along x, giving 7 to 13, and the centre, set after adding,
    // lifts the box to y 0 to 2.
    EXPECT_LT(Distance(box.WorldBounds().min, {7, 0, -1}) + Distance(box.WorldBounds().max, {13, 2, 1}), 1e-4f);
    EXPECT_LT(Distance(box.ClosestPoint({0, 5, 0}), {7, 2, 0}), 1e-4f);

    TriangleList list;
    box.AppendTriangles(list);
    ASSERT_EQ(list.indices.size(), 36u);
    for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return list.points[list.indices[i + k]]; };
        // The winding must give a normal that points away from the box's centre at (10, 1, 0).
        EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0) - Vec3{10, 1, 0}), 0);
    }
}

}  // namespace
}  // namespace halvex
