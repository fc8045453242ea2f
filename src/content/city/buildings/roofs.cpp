/*
 * Models the flat and pitched roofs that the buildings share, and gives the solid shape of the
 * pitched one. Both take the height at which the walls end and build up from there, with edges
 * that hang a little below it. The pitched mesh and its shape are worked out separately and agree
 * only if the caller passes both the same sizes.
 */
#include "content/city/buildings/facade.h"

namespace halvex::facade {
namespace {

using namespace palette;

void WaterTank(MeshBuilder& b, Detail detail, const Vec3& base) {
    b.TaperedBox(base + kUp * 0.6f, {2, 1.2f, 2}, {1.5f, 1.5f}, kCharcoal);
    const int sides = detail == Detail::Near ? 8 : 5;
    b.Lathe(base, kUp, {{1.3f, 1.2f}, {1.3f, 3.3f}, {0, 4.2f}}, Mix(kWood, kBrick, 0.4f), sides);
}

}  // namespace

// The draws all come before the test for far detail and do not depend on it, so that near and far
// show the same roof.
void FlatRoof(MeshBuilder& b, Detail detail, const Vec2& footprint, float height, Color trim, RandomStream random) {
    constexpr float kParapet = 0.6f;
    b.Tile(kUp * height, footprint, kRoofing.Shaded(random.Range(0.85f, 1.1f)));
    // Puts the parapet's face 0.25 m outside the walls.
    EachWall(b, footprint + 0.5f, [&](int, float width) {
        const float x = width / 2, top = height + kParapet, low = height - 0.35f;
        b.Panel(kUp * ((top + low) / 2), {width, top - low}, trim);
        // The inner edge is 0.6 m shorter at each end, so that the coping meets the next side's
        // along the corner's diagonal.
        b.Quad({-x, top, 0}, {0.6f - x, top, 0.6f}, {x - 0.6f, top, 0.6f}, {x, top, 0}, trim);
        b.Quad({x, height, 0.6f}, {x, top, 0.6f}, {-x, top, 0.6f}, {-x, height, 0.6f}, trim.Shaded(0.8f));
        if (detail == Detail::Far) return;
        // Slopes back to the wall and closes the overhang from below.
        b.Quad({0.25f - x, low - 0.3f, 0.25f}, {-x, low, 0}, {x, low, 0}, {x - 0.25f, low - 0.3f, 0.25f},
               trim.Shaded(0.85f));
    });

    // Hut, tank and fans go into different quarters of the roof. At 20 by 15 the hut is at x = 4.8
    // or -4.8 and z = 3.
    const Vec2 corner = footprint * Vec2(random.Chance(0.5f) ? 0.24f : -0.24f, 0.2f);
    b.Box({corner.x, height + 1.2f, corner.y}, {3, 2.4f, 3.4f}, trim.Shaded(0.9f));
    if (random.Chance(0.4f)) WaterTank(b, detail, {-corner.x, height, -corner.y});
    b.Box({-corner.x, height + 0.5f, corner.y}, {2.2f, 1, 1.3f}, kCream.Shaded(0.85f));
    if (detail == Detail::Far) return;
    for (const float x : {-0.5f, 0.5f}) b.Disc({x - corner.x, height + 1.02f, corner.y}, kUp, 0.42f, kCharcoal, 8);
}

void PitchedRoof(MeshBuilder& b, Detail detail, const Vec2& footprint, float eaves, float rise, Color tiles,
                 Color wall) {
    constexpr float kOverhang = 0.45f;
    const Vec2 half = footprint / 2.0f;
    const Vec3 ridge{0, eaves + rise + 0.15f, 0};
    // Carries the slope on past the wall. With a rise of 4 and a half depth of 5, the overhang
    // takes the gutter 0.36 m down the slope, to 0.21 below the eaves. The depth must not be zero.
    const Vec3 gutter{0, eaves + 0.15f - kOverhang * rise / half.y, -half.y - kOverhang};
    const Vec3 end = kRight * (half.x + 0.25f);
    const Vec3 drop = kUp * -0.2f;
    // Each pass makes one slope and one gable; half a turn gives the other two.
    for (const float yaw : {0.0f, 180.0f}) {
        const auto slope = b.Push(kZero, Yaw(yaw));
        b.Triangle({half.x, eaves, -half.y}, {half.x, eaves + rise, 0}, {half.x, eaves, half.y}, wall);
        const int courses = detail == Detail::Near ? 8 : 1;
        for (int i = 0; i < courses; ++i) {
            const Vec3 low = Lerp(gutter, ridge, static_cast<float>(i) / static_cast<float>(courses));
            const Vec3 high = Lerp(gutter, ridge, static_cast<float>(i + 1) / static_cast<float>(courses));
            b.Quad(low - end, high - end, high + end, low + end, tiles.Shaded(1.05f), tiles.Shaded(0.9f));
        }
        // The underside, with its points in the opposite order so that it faces down.
        b.Quad(gutter + end + drop, ridge + end + drop, ridge - end + drop, gutter - end + drop, kWood);
        if (detail == Detail::Far) continue;
        b.Quad(gutter - end + drop, gutter - end, gutter + end, gutter + end + drop, kCream);
        b.Mirrored([&] { b.Quad(gutter + end + drop, gutter + end, ridge + end, ridge + end + drop, kCream); });
    }
}

// The bare prism above the eaves, without the overhang or the 0.15 m by which the tiles lie
// higher.
HullShape PitchedRoofShape(const Vec2& footprint, float eaves, float rise) {
    const float x = footprint.x / 2, z = footprint.y / 2;
    return HullShape(
        {{-x, eaves, -z}, {x, eaves, -z}, {-x, eaves, z}, {x, eaves, z}, {-x, eaves + rise, 0}, {x, eaves + rise, 0}});
}

}  // namespace halvex::facade
