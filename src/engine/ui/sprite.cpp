/*
 * Describes sprites by signed distances, so that they can be rasterised at any size. The factories
 * reduce each shape to points, a radius around them and whether they enclose an area.
 * `Figure::DistanceTo` needs only these three, and `Sprite::DistanceTo` combines its figures in
 * order.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <limits>

namespace halvex {
namespace {

constexpr float kArcStep = 7.5f;  ///< Degrees.

// As y runs downwards, this formula turns clockwise on screen: (0, -1), the top, turned by 90
// degrees becomes (1, 0), the right.
Vec2 TurnClockwise(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kDegToRad);
    const float cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SquaredDistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float squaredLength = glm::dot(along, along);
    // A segment without length counts as its single point, which avoids a division by zero.
    const float fraction = squaredLength > 0 ? Clamp01(glm::dot(point - a, along) / squaredLength) : 0;
    const Vec2 gap = point - (a + along * fraction);
    return glm::dot(gap, gap);
}

/// Whether a ray from the point to the right crosses the segment.
bool RayCrosses(Vec2 point, Vec2 a, Vec2 b) {
    // The strict comparisons count a corner at the ray's height once rather than twice. They also
    // rule out level segments, for which the division would fail.
    return (a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
}

}  // namespace

Figure Figure::Disc(Vec2 centre, float radius) {
    return {.points = {centre}, .radius = radius};
}

Figure Figure::Box(Vec2 min, Vec2 max, float cornerRadius) {
    // The corners move inwards by the radius that is added back as rounding: a box from 2 to 22
    // with radius 4 has its points at 6 and 18.
    min += cornerRadius;
    max -= cornerRadius;
    return Polygon({min, {max.x, min.y}, max, {min.x, max.y}}, cornerRadius);
}

Figure Figure::Polygon(std::vector<Vec2> corners, float rounding) {
    return {.points = std::move(corners), .radius = rounding, .closed = true};
}

Figure Figure::Line(std::vector<Vec2> points, float width) {
    return {.points = std::move(points), .radius = width / 2};
}

Figure Figure::Arc(Vec2 centre, float radius, float width, float from, float to) {
    // A full circle takes 360 / 7.5 = 48 steps. An arc shorter than one step still gets a segment.
    const int steps = std::max(1, static_cast<int>(std::abs(to - from) / kArcStep));
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float degrees = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        points.push_back(centre + TurnClockwise({0, -radius}, degrees));
    }
    return Line(std::move(points), width);
}

Figure Figure::Cut() const {
    Figure cut = *this;
    cut.cuts = true;
    return cut;
}

Figure Figure::Turned(float degrees) const {
    constexpr Vec2 kMiddle{Sprite::kSide / 2, Sprite::kSide / 2};
    Figure turned = *this;
    for (Vec2& point : turned.points) point = kMiddle + TurnClockwise(point - kMiddle, degrees);
    return turned;
}

// `points` must not be empty.
float Figure::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // A closed figure starts with the edge from its last point to its first. An open one starts
    // with its first point alone, which also makes a disc work.
    Vec2 previous = closed ? points.back() : points.front();
    for (const Vec2 next : points) {
        nearest = std::min(nearest, SquaredDistanceToSegment(point, previous, next));
        // Each crossing flips the side, so an odd number of them means inside.
        if (closed && RayCrosses(point, previous, next)) inside = !inside;
        previous = next;
    }
    return (inside ? -std::sqrt(nearest) : std::sqrt(nearest)) - radius;
}

Sprite::Sprite(std::vector<Figure> figures) : figures(std::make_shared<const std::vector<Figure>>(std::move(figures))) {
    // Ids start at 1, which leaves 0 to sprites without figures. Equality compares the shared
    // pointer and the id, so sprites built separately from the same figures differ.
    static int lastId = 0;
    id = ++lastId;
}

float Sprite::DistanceTo(Vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    if (!figures) return distance;
    for (const Figure& figure : *figures) {
        const float own = figure.DistanceTo(point);
        // A cut affects only the figures before it: at -3 inside a disc and -1 inside the cut,
        // max(-3, 1) = 1 lies outside.
        distance = figure.cuts ? std::max(distance, -own) : std::min(distance, own);
    }
    return distance;
}

}  // namespace halvex
