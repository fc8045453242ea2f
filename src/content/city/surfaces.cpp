/*
 * Builds flat ground geometry into the caller's MeshBuilder: plain fills, slabs, mottled patches,
 * rings, lettering and arrows. The surfaces that vary in shade are cut up by EachCell, which hands
 * each cell to a visitor. Layers stay apart by their coat number, so whatever lies on top needs a
 * higher coat than what is below it.
 */
#include "content/city/surfaces.h"

#include "engine/core/random.h"

namespace halvex::surfaces {
namespace {

/// Visits the plot cut into cells of about that size.
template <class Visitor>
void EachCell(const Plot& plot, float size, Visitor visit) {
    // Rounds to whole cells, then stretches them to fill the plot: 27 m at size 10 gives three
    // cells of 9 m. The floor of one keeps a narrow plot from having no cells and dividing by
    // zero.
    const Vec2 count = glm::max(glm::round(Vec2(plot.Width(), plot.Depth()) / size), 1.0f);
    const Vec2 step = Vec2(plot.Width(), plot.Depth()) / count;
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            const Vec2 low = Vec2(plot.minX, plot.minZ) + Vec2(column, row) * step;
            const Vec2 high = Vec2(plot.minX, plot.minZ) + Vec2(column + 1, row + 1) * step;
            visit(Plot{low.x, low.y, high.x, high.y}, column + row);
        }
    }
}

}  // namespace

void Fill(MeshBuilder& b, const Plot& plot, Color color, int coat) {
    const float y = Coat(coat);
    b.Quad({plot.minX, y, plot.minZ}, {plot.minX, y, plot.maxZ}, {plot.maxX, y, plot.maxZ}, {plot.maxX, y, plot.minZ},
           color);
}

void Pave(MeshBuilder& b, Detail detail, const Plot& plot, Color color, float slab, int coat) {
    // Far off, one quad at 0.98 stands in for the slabs: half at full shade and half at about
    // 0.96.
    Fill(b, plot, detail == Detail::Near ? color : color.Shaded(0.98f), coat);
    if (detail == Detail::Far) return;
    // Seeded from the plot's corner, so the same plot gets the same slabs whenever it is built.
    RandomStream random(static_cast<std::uint64_t>(std::abs(plot.minX * 31 + plot.minZ)));
    EachCell(plot, slab, [&](const Plot& cell, int diagonal) {
        if (diagonal % 2 == 0) Fill(b, cell, color.Shaded(random.Range(0.935f, 0.985f)), coat + 1);
    });
}

void Mottle(MeshBuilder& b, const Plot& plot, Color color, float patch) {
    EachCell(plot, patch, [&](const Plot& cell, int) {
        // Shade depends on the position alone, not on the cell's index.
        const auto shade = [&](float x, float z) {
            return color.Shaded(0.88f + 0.24f * PerlinNoise(x * 0.071f, z * 0.071f));
        };
        const Vec3 a{cell.minX, 0, cell.minZ}, c{cell.maxX, 0, cell.maxZ};
        b.Triangle(a, {a.x, 0, c.z}, c, shade(a.x, c.z));
        b.Triangle(a, c, {c.x, 0, a.z}, shade(c.x - patch / 2, a.z));
    });
}

void Arc(MeshBuilder& b, const Vec3& centre, const Vec2& radii, Color color, const Vec2& yaws, int steps) {
    const auto way = [&](int step) {
        return Yaw(Lerp(yaws.x, yaws.y, static_cast<float>(step) / static_cast<float>(steps))) * kForward;
    };
    for (int i = 0; i < steps; ++i) {
        // Each quad ends on the spoke where the next begins, so the ring has no gaps.
        b.Quad(centre + way(i) * radii.x, centre + way(i) * radii.y, centre + way(i + 1) * radii.y,
               centre + way(i + 1) * radii.x, color);
    }
}

void Write(MeshBuilder& b, std::string_view text, const Vec3& centre, float yaw, float height, Color color) {
    const auto flat = b.Push(centre, Euler(90, yaw, 0));
    b.Text(text, kZero, height, color);
}

void Arrow(MeshBuilder& b, const Vec3& tail, const Vec2& size, Color color) {
    const float neck = size.y * 0.6f;
    b.Tile(tail + kForward * (neck / 2), {size.x * 0.3f, neck}, color);
    b.Triangle(tail + Vec3(-size.x / 2, 0, neck), tail + kForward * size.y, tail + Vec3(size.x / 2, 0, neck), color);
}

}  // namespace halvex::surfaces
