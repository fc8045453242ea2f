/*
 * Builds the city's fixed set pieces, from a clock tower and a big wheel to stacks of containers.
 * Each function gives the scenery a few plain solid boxes, then places a mesh together with the
 * bounds it has to stay within. Solids, bounds and mesh are set out by separate numbers in the
 * same local frame, so they have to be changed together. Parts are stacked by height, one starting
 * where another ends. Only the containers' colours in a stack come from a random stream, and that
 * is seeded by the place.
 */
#include "content/city/buildings/landmarks.h"

#include "content/city/buildings/facade.h"

namespace halvex {
namespace {

using namespace palette;

constexpr Color kBrightColors[]{kRed, kYellow, kTeal, kCoral, kBlue, kOrange, kLeaf};
// Width, height and length. The crane's ropes are cut to this height, so they have to follow a
// change.
constexpr Vec3 kContainer{2.5f, 2.6f, 9};

/// Two squares make a fair octagon.
void SolidColumn(Scenery& scenery, const Vec3& position, float radius, float height) {
    // Squares 1.55 radii wide give an outline between 0.84 radii in the notches and 1.1 at the
    // corners. A radius of 2.8 makes them 4.34 m wide.
    for (const float yaw : {0.0f, 45.0f})
        scenery.Solid({position, Yaw(yaw)}, Standing({radius * 1.55f, height, radius * 1.55f}));
}

// Stands on the origin of the current frame, so callers move it into place with `Push` first.
void ModelContainer(MeshBuilder& b, Detail detail, Color color) {
    b.Box(kUp * (kContainer.y / 2), kContainer, color);
    if (detail == Detail::Far) return;
    facade::EachWall(b, {kContainer.x, kContainer.z}, [&](int side, float width) {
        // Even sides are the short ends, which get a few thin bars; odd ones are the long sides,
        // which get broad ribs.
        const int ribs = side % 2 == 0 ? 4 : 12;
        for (int i = 0; i < ribs; ++i) {
            // Spaces the ribs evenly about the middle. On an end 2.5 m wide they stand at -0.825,
            // -0.275, 0.275 and 0.825.
            const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(ribs) - 0.5f) * (width - 0.3f);
            b.Panel({x, kContainer.y / 2, -0.02f}, {side % 2 == 0 ? 0.07f : 0.3f, kContainer.y - 0.35f},
                    side % 2 == 0 ? kConcrete : color.Shaded(0.8f));
        }
    });
}

}  // namespace

void BuildClockTower(Scenery& scenery, const Vec3& position) {
    scenery.Mass({position}, Standing({7, 37, 7}));
    scenery.Place({position}, Standing({9, 51, 9}), [](MeshBuilder& b, Detail) {
        // All four sides are alike, clock and door included, and the detail asked for makes no
        // difference.
        facade::EachWall(b, {7, 7}, [&](int, float width) {
            facade::Wall(b, width, 0, 37, Mix(kSand, kPeach, 0.4f));
            facade::Door(b, Detail::Near, 0, kWood);
            for (const float y : {9.0f, 15.0f, 21.0f}) b.Panel({0, y, -0.1f}, {0.8f, 2.6f}, kNavy);
            b.Disc({0, 27.5f, -0.1f}, -kForward, 2.7f, kNavy, 16);
            b.Mirrored([&] {
                b.Panel({1.4f, 33.6f, -0.1f}, {1.6f, 2.8f}, kInk);
                // As wide as the opening below and centred on its upper edge at 35, so that it
                // rounds it into an arch.
                b.Disc({1.4f, 35, -0.1f}, -kForward, 0.8f, kInk);
            });
            b.Panel({0, 28.3f, -0.3f}, {0.22f, 2}, kInk);
            b.Beam({0, 27.5f, -0.3f}, {1.2f, 26.8f, -0.3f}, {0.05f, 0.28f}, kInk);
            // The face lies between its rim at -0.1 and the hands at -0.3. It comes last so that
            // nothing modelled before it on this wall takes on the glow.
            b.Glow(0.6f).Disc({0, 27.5f, -0.2f}, -kForward, 2.35f, kCream, 16);
        });
        for (const float y : {5.0f, 24.0f, 31.0f, 37.0f}) b.Box(kUp * y, {7.8f, 0.6f, 7.8f}, kCream);
        // Starts at 37.3, the top of the highest ledge, and ends at 47.3 inside the ball.
        b.TaperedBox(kUp * 42.3f, {7.6f, 10, 7.6f}, {0.2f, 0.2f}, Mix(kTeal, kMint, 0.45f));
        b.Sphere(kUp * 47.8f, 0.6f, kYellow, 6);
    });
}

void BuildFerrisWheel(Scenery& scenery, const Pose& pose) {
    constexpr float kRadius = 17;
    constexpr Vec3 kHub{0, 21, 0};
    constexpr int kCabins = 14;
    scenery.Solid(pose, Standing({17, 1, 7}));
    // One box stands in for the wheel. It is centred on the hub and spans 7 to 35 in height, so
    // the outermost parts of the rim have no solid.
    scenery.Solid(pose, Standing({24, 28, 2}, kUp * 7.0f));
    scenery.Place(pose, Standing({2 * kRadius + 4, 40, 8}), [=](MeshBuilder& b, Detail detail) {
        // The last segment of a ring asks for point 14, a full turn, which falls on point 0 and
        // closes the ring.
        const auto rim = [&](int i, float radius) {
            return kHub + AngleAxis(360.0f * static_cast<float>(i) / kCabins, kForward) * kUp * radius;
        };
        b.Box(kUp * 0.5f, {17, 1, 7}, kSand);
        b.Cylinder(kHub - kForward * 2.0f, kHub + kForward * 2.0f, 1.3f, kRed);
        for (const float side : {-1.0f, 1.0f}) {
            b.Mirrored([&] { b.Cone({7.5f, 1, 3 * side}, kHub + kForward * (1.7f * side), 0.5f, 0.35f, kCream, 4); });
            // The two rims are 2.4 m apart, and the cabins between them are at most 2 m deep.
            const Vec3 face = kForward * (1.2f * side);
            for (int i = 0; i < kCabins; ++i) {
                b.Cylinder(kHub + face, rim(i, kRadius) + face, 0.15f, kCream, 3);
                b.Cylinder(rim(i, kRadius) + face, rim(i + 1, kRadius) + face, 0.26f, kCoral, 3);
                // From afar one inner ring is enough, the one on the front.
                if (detail == Detail::Near || side < 0)
                    b.Cylinder(rim(i, 11) + face, rim(i + 1, 11) + face, 0.16f, kYellow, 3);
            }
        }
        for (int i = 0; i < kCabins; ++i) {
            // With fourteen cabins and seven colours, cabins opposite each other match.
            const Color color = kBrightColors[i % std::size(kBrightColors)];
            // Only the pivot goes round; the cabin is not turned, so it hangs upright. Roof, glass
            // and tub meet at 0.6 and 1.5 below the pivot. The lowest cabin ends 1.5 m above the
            // ground, clear of the platform, which is 1 m high.
            const Vec3 pivot = rim(i, kRadius);
            b.TaperedBox(pivot - kUp * 0.3f, {2.5f, 0.6f, 2}, {0.5f, 0.5f}, color);
            b.Box(pivot - kUp * 1.05f, {2, 0.9f, 1.6f}, kGlass);
            b.TaperedBox(pivot - kUp * 2.0f, {1.7f, 1, 1.4f}, {2.3f, 1.9f}, color);
        }
    });
}

void BuildBandstand(Scenery& scenery, const Vec3& position) {
    // The extra half step puts a gap, not a column, straight in front. Solids and mesh both use
    // this, which keeps them together.
    const auto column = [](int i) { return Yaw(45 * static_cast<float>(i) + 22.5f) * kForward * 4.0f; };
    for (int i = 0; i < 8; ++i) scenery.Solid({position + column(i)}, Standing({0.3f, 3.8f, 0.3f}));
    scenery.Place({position}, Standing({10.5f, 8, 10.5f}), [=](MeshBuilder& b, Detail) {
        b.Disc(kUp * 0.04f, kUp, 4.6f, Mix(kWood, kSand, 0.5f), 8);
        for (int i = 0; i < 8; ++i) b.Cylinder(column(i), column(i) + kUp * 3.8f, 0.15f, kCream, 5);
        b.Cylinder(kUp * 3.5f, kUp * 4.0f, 4.3f, kCream);
        b.Lathe(kZero, kUp, {{5.1f, 4}, {2.4f, 5.2f}, {0.5f, 6.8f}, {0, 8}}, kTeal);
    });
}

void BuildLighthouse(Scenery& scenery, const Vec3& position) {
    SolidColumn(scenery, position, 2.8f, 22);
    scenery.Place({position}, Standing({7, 26, 7}), [](MeshBuilder& b, Detail) {
        for (int band = 0; band < 5; ++band) {
            const auto at = static_cast<float>(band);
            // Each band ends at the radius where the next begins, as 2.68 is 2.9 less 0.22. The
            // fifth ends at 19 with a radius of 1.8, which is where the gallery's profile starts.
            b.Cone(kUp * (at * 3.8f), kUp * (at * 3.8f + 3.8f), 2.9f - at * 0.22f, 2.68f - at * 0.22f,
                   band % 2 == 0 ? kCream : kRed, 12);
        }
        b.Lathe(kZero, kUp, {{1.8f, 18.4f}, {2.8f, 19.2f}, {2.8f, 19.9f}}, kCharcoal, 12);
        b.Cone(kUp * 22.2f, kUp * 24.6f, 2.1f, 0, kRed, 12);
        b.Glow(1).Cylinder(kUp * 19.9f, kUp * 22.2f, 1.4f, Mix(kYellow, kCream, 0.5f));
    });
}

void BuildCrane(Scenery& scenery, const Pose& pose, Color paint) {
    constexpr float kDeck = 19;
    for (const float x : {-4.5f, 4.5f}) {
        for (const float z : {-4.0f, 4.0f}) scenery.Solid(pose, Standing({1, kDeck, 1}, {x, 0, z}));
    }
    scenery.Solid(pose, Standing({3, 1.6f, 40}, {0, kDeck, -9}));
    // Given by its corners, as the boom makes the crane lopsided: its beams run from -29 to 11 in
    // z.
    scenery.Place(pose, {{-6, 0, -30}, {6, 31, 12}}, [=](MeshBuilder& b, Detail detail) {
        const Vec3 apex{0, 30, -3};
        b.Mirrored([&] {
            for (const float z : {-4.0f, 4.0f}) {
                b.Box({4.5f, kDeck / 2, z}, {0.9f, kDeck, 0.9f}, paint);
                b.Box({4.5f, 0.5f, z}, {2.4f, 1, 1.1f}, kCharcoal);
                b.Beam({4.5f, kDeck, z}, apex, {0.4f, 0.4f}, paint);
            }
            // The lower tie crosses the way through and leaves 7.55 m of headroom.
            for (const float y : {8.0f, kDeck}) b.Box({4.5f, y, 0}, {0.7f, 0.9f, 8}, paint);
            b.Beam({4.5f, 8, -4}, {4.5f, kDeck, 4}, {0.4f, 0.4f}, paint);
            b.Box({1.2f, kDeck + 0.9f, -9}, {0.6f, 1.3f, 40}, kCream);
            // Ends at 12, on the roof of the load, which hangs at 9.4 and is 2.6 high.
            b.Beam({0.8f, kDeck, -19}, {0.8f, 12, -19}, {0.1f, 0.1f}, kInk);
        });
        for (const float z : {-4.0f, 4.0f}) b.Box({0, kDeck, z}, {9, 0.9f, 0.8f}, paint);
        for (const float z : {-27.0f, -16.0f, 10.0f}) b.Beam(apex, {0, kDeck + 1.4f, z}, {0.2f, 0.2f}, kCream);
        b.Box({0, kDeck + 3, 7}, {4.6f, 3, 6}, paint);
        b.Box({0, kDeck - 1, -8}, {2.2f, 2.2f, 2.6f}, kGlass);
        const auto load = b.Push({0, 9.4f, -19}, Yaw(90));
        ModelContainer(b, detail, kTeal);
    });
}

void BuildSilo(Scenery& scenery, const Vec3& position) {
    SolidColumn(scenery, position, 4.2f, 17);
    scenery.Place({position}, Standing({9, 20, 9}), [](MeshBuilder& b, Detail) {
        b.Lathe(kZero, kUp, {{4, 0}, {4, 16.5f}, {0.6f, 19}}, kCream.Shaded(0.92f), 12);
        // Stands 0.1 m proud of the wall, which would hide it otherwise.
        b.Cylinder(kUp * 12.0f, kUp * 14.0f, 4.1f, kCoral, 12);
    });
}

void StackContainers(Scenery& scenery, const Pose& pose, int count) {
    const Bounds stack = Standing(kContainer * Vec3(1, count, 1));
    scenery.Solid(pose, stack);
    scenery.Place(pose, {stack.min - 0.1f, stack.max + 0.1f}, [=](MeshBuilder& b, Detail detail) {
        // Seeding inside the closure gives the same colours at either detail. At x = 10 and z = 4
        // the seed is 558. The absolute value is needed because turning a negative float into an
        // unsigned integer is undefined.
        RandomStream random(static_cast<std::uint64_t>(std::abs(pose.position.x * 53 + pose.position.z * 7)));
        for (int i = 0; i < count; ++i) {
            const auto level = b.Push(kUp * (kContainer.y * static_cast<float>(i)));
            ModelContainer(b, detail, random.Pick(kBrightColors).Shaded(0.9f));
        }
    });
}

}  // namespace halvex
