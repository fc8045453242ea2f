/*
 * Builds solids by reducing them to a few shared routines. Cylinders, cones and ellipsoids become
 * outlines for Lathe, which strings rings along an axis for Skin; bevelled boxes and hulls become
 * rings for Loft, which settles their order first. Plain boxes and beams end in TaperedBox.
 * Throughout, corners must run clockwise as seen from outside, so the ring at the back end is
 * reversed before it becomes a face.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/mesh_builder.h"

namespace halvex {
namespace {

using Rings = std::vector<std::vector<Vec3>>;

Vec3 MiddleOf(const std::vector<Vec3>& ring) {
    return std::accumulate(ring.begin(), ring.end(), kZero) / static_cast<float>(ring.size());
}

std::vector<Vec3> Reversed(const std::vector<Vec3>& ring) {
    return {ring.rbegin(), ring.rend()};
}

// Twice the signed area of the triangle, positive if it runs anticlockwise: (0, 0), (1, 0), (0, 1)
// gives 1.
float Cross(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles by clipping ears.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // `misses` counts the tips refused in a row. A full round without an ear ends the loop, so an
    // outline that crosses itself cannot hang it; the triangles found so far are returned.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const std::array ear{left[at], left[tip], left[(at + 2) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Positions are compared, not indices, so a repeated point does not block the ear at
            // its twin. Other points on the ear's edge do block it.
            return p != a && p != b && p != c && Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
        };
        const float area = Cross(a, b, c);
        if (area < 0 || (area > 0 && std::ranges::any_of(left, inside))) {
            ++misses;
            continue;
        }
        // A tip without area, such as a repeated point or one on a straight line, is dropped
        // without a triangle.
        if (area > 0) triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

Rings RingsOf(const std::vector<Section>& sections, int sides, float squareness) {
    std::vector<Vec2> shape;
    Vec2 reach{0, 0};
    for (int i = 0; i < sides; ++i) {
        // With four sides the half step puts the corners at 45 degrees, 0.707 out both ways.
        // Dividing by that reach below makes the ring fill the section's full width and height.
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / static_cast<float>(sides);
        const Vec2 round{std::cos(angle), std::sin(angle)};
        shape.push_back(Lerp(round, round / std::max(std::abs(round.x), std::abs(round.y)), squareness));
        reach = glm::max(reach, glm::abs(shape.back()));
    }
    Rings rings;
    for (const Section& section : sections) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2& point : shape) {
            const Vec2 offset = point / reach * section.size / 2.0f;
            ring.push_back(section.centre + Vec3(offset, 0));
        }
    }
    return rings;
}

}  // namespace

void MeshBuilder::Box(const Vec3& centre, const Vec3& size, Color color) {
    TaperedBox(centre, size, {size.x, size.z}, color);
}

void MeshBuilder::TaperedBox(const Vec3& centre, const Vec3& size, const Vec2& topSize, Color color,
                             const Vec2& topShift) {
    const auto corners = [](const Vec3& middle, float width, float depth) {
        // Absolute values keep the corners clockwise from above even if a width or depth is
        // negative.
        const Vec3 x = kRight * (std::abs(width) / 2);
        const Vec3 z = kForward * (std::abs(depth) / 2);
        return std::array{middle - x - z, middle - x + z, middle + x + z, middle + x - z};
    };
    const auto low = corners(centre - kUp * (size.y / 2), size.x, size.z);
    const auto high = corners(centre + Vec3(topShift.x, size.y / 2, topShift.y), topSize.x, topSize.y);
    // Adds nothing when the top has no area, as on a pyramid.
    Face(high, color);
    Quad(low[3], low[2], low[1], low[0], color);
    for (int i = 0; i < 4; ++i) Quad(low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i], color);
}

void MeshBuilder::BevelBox(const Vec3& centre, const Vec3& size, float bevel, Color color) {
    const Vec3 half = size / 2.0f;
    // A deeper cut would push opposite edges past each other.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    // Gives eight points, which fall together in pairs where `flare` is 0, so the outer bands have
    // triangles at their corners. The bands come to 12 + 16 + 12 triangles and the caps to 2 each,
    // 44 in all.
    const auto ring = [&](float y, float flare) {
        std::vector<Vec3> points;
        const float x = half.x - cut, z = half.z - cut;
        for (const Vec2& p : {Vec2(x + flare, z), Vec2(x, z + flare), Vec2(-x, z + flare), Vec2(-x - flare, z),
                              Vec2(-x - flare, -z), Vec2(-x, -z - flare), Vec2(x, -z - flare), Vec2(x + flare, -z)}) {
            points.push_back(centre + Vec3(p.x, y, p.y));
        }
        return points;
    };
    // Puts the caller's smoothness back at the end.
    const auto facets = Push();
    Smooth(false).Loft({ring(-half.y, 0), ring(cut - half.y, cut), ring(half.y - cut, cut), ring(half.y, 0)}, color);
}

void MeshBuilder::Beam(const Vec3& from, const Vec3& to, const Vec2& size, Color color) {
    // The up direction must not lie along the beam, or its roll would be undefined.
    const bool upright = std::abs(Normalized(to - from).y) > 0.999f;
    const auto along = Push((from + to) / 2.0f, LookRotation(to - from, upright ? kForward : kUp));
    Box(kZero, {size.x, size.y, Distance(from, to)}, color);
}

void MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float radius, Color color, int sides) {
    Cone(from, to, radius, radius, color, sides);
}

void MeshBuilder::Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, Color color, int sides) {
    Lathe(from, to - from, {{fromRadius, 0}, {toRadius, Distance(from, to)}}, color, sides);
}

void MeshBuilder::Sphere(const Vec3& centre, float radius, Color color, int sides) {
    Ellipsoid(centre, Vec3(radius * 2), color, sides);
}

void MeshBuilder::Ellipsoid(const Vec3& centre, const Vec3& size, Color color, int sides) {
    std::vector<Vec2> outline;
    const int steps = std::max(3, sides * 2 / 3);
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(steps);
        // In floats the sine of pi is not quite 0, and the pole must have no radius if Lathe is to
        // leave out its cap.
        outline.emplace_back(i == steps ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    const auto stretched = Push(centre, kUnturned, size);
    Lathe(kZero, kUp, outline, color, sides);
}

void MeshBuilder::Torus(const Vec3& centre, const Vec3& axis, float radius, float tubeRadius, Color color, int sides) {
    const int steps = std::max(4, sides / 2);
    Rings rings;
    for (int i = 0; i <= steps; ++i) {
        // Starts on the inner side and first goes backwards along the axis, so that the outer side
        // advances along it and faces outwards. With radius 1, tube radius 0.25 and four steps,
        // the radii are 0.75, 1, 1.25, 1 and 0.75 again: the last ring repeats the first to close
        // the tube.
        const float angle = kPi + static_cast<float>(i) * 2 * kPi / static_cast<float>(steps);
        rings.push_back(Ring(centre + Normalized(axis) * (std::sin(angle) * tubeRadius), axis,
                             radius + std::cos(angle) * tubeRadius, sides));
    }
    Skin(rings, color);
}

void MeshBuilder::Lathe(const Vec3& origin, const Vec3& axis, const std::vector<Vec2>& outline, Color color,
                        int sides) {
    if (outline.empty()) return;
    Rings rings;
    for (const Vec2& point : outline) rings.push_back(Ring(origin + Normalized(axis) * point.y, axis, point.x, sides));
    Skin(rings, color);
    // Rings face along the axis, so the first is reversed to look back.
    Face(Reversed(rings.front()), color);
    Face(rings.back(), color);
}

void MeshBuilder::Extrude(const std::vector<Vec2>& profile, float fromX, float toX, Color color) {
    std::vector<Vec2> outline = profile;
    float area = 0;
    // The fan sums to twice the signed area even for a concave outline, because the parts outside
    // it cancel out.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Cross(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    const float left = std::min(fromX, toX);
    const float right = std::max(fromX, toX);
    const auto at = [](float x, const Vec2& point) { return Vec3(x, point.y, point.x); };

    const auto ears = Triangulate(outline);
    for (const bool isRight : {false, true}) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vec3 normal = PlaceNormal(isRight ? kRight : -kRight);
        for (const Vec2& point : outline) AddVertex(at(isRight ? right : left, point), normal, color);
        // Seen from the left, z runs leftwards, which makes the anticlockwise outline clockwise.
        // The right side swaps two corners for the same result.
        for (const auto& ear : ears) AddTriangle(first + ear[0], first + ear[1 + isRight], first + ear[2 - isRight]);
    }

    float along = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const float next = along + glm::length(b - a);
        // A face without area adds no vertices, and the last four would then belong to another
        // face.
        if (Face(std::array{at(left, a), at(right, a), at(right, b), at(left, b)}, color)) {
            auto corner = vertices.end() - 4;
            for (const Vec2& uv : {Vec2(0, along), Vec2(1, along), Vec2(1, next), Vec2(0, next)}) (corner++)->uv = uv;
        }
        along = next;
    }
}

void MeshBuilder::Loft(const Rings& rings, Color color, bool capped) {
    float winding = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // Positive if the rings face the way they advance. Unit squares that face +z, at z = 0 and
        // then 1, give (2 + 2) * 1 = 4; listed from 1 to 0 they give -4, and the list is reversed.
        winding += glm::dot(AreaOf(rings[i - 1]) + AreaOf(rings[i]), MiddleOf(rings[i]) - MiddleOf(rings[i - 1]));
    }
    const Rings ordered = winding < 0 ? Rings(rings.rbegin(), rings.rend()) : rings;
    Skin(ordered, color);
    if (!capped || ordered.empty()) return;
    Face(Reversed(ordered.front()), color);
    Face(ordered.back(), color);
}

void MeshBuilder::LoftZ(const std::vector<Section>& sections, Color color, int sides, float squareness) {
    Loft(RingsOf(sections, sides, squareness), color);
}

}  // namespace halvex
