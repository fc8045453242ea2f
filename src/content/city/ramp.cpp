/*
 * Turns a list of ribs, the left and right ends of cross-sections of a deck, into a drivable ramp.
 * StraightRibs and BankedTurnRibs make such lists, and BuildRamp uses one twice: ShapeOf turns it
 * into collision triangles, and ModelSpan and ModelFlank draw it span by span. Both read the same
 * ribs in driving order, so what is seen and what is driven on stay together.
 */
#include "content/city/ramp.h"

#include "content/palette.h"

namespace halvex {
namespace {

using namespace palette;

// The longest span that StraightRibs leaves between two ribs.
constexpr float kRibSpacing = 2.5f;  // Metres.
constexpr float kRailHeight = 1.1f;
constexpr float kRailWidth = 0.5f;

Vec3 Across(const RampRib& rib, float fraction) {
    // Fraction 0 is the left edge and 1 the right. The lift keeps the drawn deck from coinciding
    // with the ground where a rib is at height 0.
    return Lerp(rib.left, rib.right, fraction) + kUp * 0.03f;
}

/// The wall below the left edge from one rib to the next, seen from outside.
void ModelFlank(MeshBuilder& b, const Vec3& from, const Vec3& to, Color paint, bool braced) {
    // The painted band is 0.9 m deep but stops at the ground: an edge at 3 m gives 2.1, one at 0.5
    // m gives 0.
    const auto below = [](const Vec3& edge) { return Vec3(edge.x, std::max(edge.y - 0.9f, 0.0f), edge.z); };
    b.Quad(below(to), to, from, below(from), paint);
    b.Quad(Flat(to), below(to), below(from), Flat(from), kNavy.Shaded(braced ? 1.0f : 1.25f),
           kNavy.Shaded(braced ? 1.4f : 1.7f));
}

void ModelSpan(MeshBuilder& b, const RampRib& near, const RampRib& far, int index, Color paint, bool railed) {
    const auto strip = [&](float from, float to, Color color) {
        b.Quad(Across(near, from), Across(far, from), Across(far, to), Across(near, to), color);
    };
    const Color edging = index % 2 == 0 ? kCream : kRed;
    strip(0, 0.06f, edging);
    strip(0.06f, 0.94f, paint.Shaded(index % 2 == 0 ? 0.9f : 0.85f));
    strip(0.94f, 1, edging);
    // A chevron that points along the ramp, on spans 1, 4, 7 and so on. BuildRamp counts spans
    // from 1, so the first one has it.
    if (index % 3 == 1) {
        const auto at = [&](float across, float along) {
            return Lerp(Across(near, across), Across(far, across), along) + kUp * 0.05f;
        };
        b.Quad(at(0.3f, 0), at(0.3f, 0.45f), at(0.5f, 1), at(0.5f, 0.55f), kCream);
        b.Quad(at(0.5f, 0.55f), at(0.5f, 1), at(0.7f, 0.45f), at(0.7f, 0), kCream);
    }
    ModelFlank(b, near.left, far.left, paint, index / 2 % 2 == 0);
    // The ends are swapped so that the right wall faces outwards as well. The shade changes every
    // two spans: 2 and 3 are light, 4 and 5 dark.
    ModelFlank(b, far.right, near.right, paint, index / 2 % 2 == 0);
    if (!railed) return;
    const Vec3 lift = kUp * (kRailHeight / 2);
    b.Beam(near.left + lift, far.left + lift, {kRailWidth, kRailHeight}, edging);
    b.Beam(near.right + lift, far.right + lift, {kRailWidth, kRailHeight}, edging);
}

MeshShape ShapeOf(const std::vector<RampRib>& ribs, bool railed) {
    TriangleList list;
    const auto quad = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        for (const auto& corners : {std::array{a, b, c}, std::array{a, c, d}}) {
            // A wall shrinks to a line where its rib touches the ground, which leaves triangles
            // without area. They are skipped.
            if (Length(glm::cross(corners[1] - a, corners[2] - a)) < 1e-3f) continue;
            for (const Vec3& corner : corners) {
                list.indices.push_back(static_cast<int>(list.points.size()));
                list.points.push_back(corner);
            }
        }
    };
    // The collision wall rises 1.6 m above the deck, half a metre more than the rail that is
    // drawn.
    const Vec3 rail = kUp * (railed ? kRailHeight + 0.5f : 0);
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const RampRib &near = ribs[i - 1], &far = ribs[i];
        quad(near.left, far.left, far.right, near.right);
        quad(Flat(far.left), far.left + rail, near.left + rail, Flat(near.left));
        quad(Flat(near.right), near.right + rail, far.right + rail, Flat(far.right));
    }
    // Closes the end below the last rib, so `ribs` must not be empty. The first rib gets no such
    // wall.
    quad(Flat(ribs.back().right), ribs.back().right, ribs.back().left, Flat(ribs.back().left));
    return MeshShape(std::move(list));
}

}  // namespace

void BuildRamp(Scenery& scenery, const std::vector<RampRib>& ribs, Color paint, bool railed) {
    Bounds bounds;
    for (const RampRib& rib : ribs) {
        // The margins also hold the rails, which are centred on the edges and so overhang them by
        // 0.25 m.
        for (const Vec3& edge : {rib.left, rib.right}) bounds.Include({Flat(edge) - 0.5f, edge + kRailHeight});
    }
    scenery.Solid({}, ShapeOf(ribs, railed), layers::kGround);
    scenery.Place({}, bounds, [=](MeshBuilder& b, Detail) {
        for (std::size_t i = 1; i < ribs.size(); ++i)
            ModelSpan(b, ribs[i - 1], ribs[i], static_cast<int>(i), paint, railed);
        ModelFlank(b, ribs.back().left, ribs.back().right, paint, true);
    });
}

std::vector<RampRib> StraightRibs(const Pose& start, float width, const std::vector<RampKnot>& knots) {
    std::vector<RampRib> ribs;
    const auto add = [&](float along, float height) {
        ribs.push_back(
            {Within(start, {-width / 2, height, along}).position, Within(start, {width / 2, height, along}).position});
    };
    // There must be at least one knot, and `along` must increase: a knot that is not beyond the
    // one before adds no rib.
    add(knots[0].along, knots[0].height);
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const RampKnot &from = knots[i - 1], &to = knots[i];
        const float run = to.along - from.along;
        // Rounded up, so a run of 6 m becomes three spans of 2 m.
        const int spans = static_cast<int>(std::ceil(run / kRibSpacing));
        for (int span = 1; span <= spans; ++span) {
            const float t = static_cast<float>(span) / static_cast<float>(spans);
            // Together with the smooth step this is a cubic Hermite curve. The bulge is 0 at both
            // knots, so it bends the slopes there and leaves the heights alone. From height 0,
            // slope 0 to height 2, slope 0.4 over 10 m, the middle is at 1 - 0.5 = 0.5 m.
            const float bulge = run * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
            add(from.along + run * t, std::max(0.0f, Lerp(from.height, to.height, SmoothStep(t)) + bulge));
        }
    }
    return ribs;
}

std::vector<RampRib> BankedTurnRibs(const Vec3& centre, float innerRadius, float outerRadius, float bankHeight) {
    constexpr int kSpans = 48;
    std::vector<RampRib> ribs;
    for (int i = 0; i <= kSpans; ++i) {
        const float t = static_cast<float>(i) / kSpans;
        // Outwards from the centre: west at the start, north halfway, east at the end.
        const Vec3 out = Yaw(180 * t - 90) * kForward;
        // Only the outer edge rises. It is fully up at t = 1 / 3.2, about 56 degrees into the
        // turn, and comes down the same way.
        const float bank = bankHeight * SmoothStep(std::min(t, 1 - t) * 3.2f);
        ribs.push_back({centre + out * outerRadius + kUp * bank, centre + out * innerRadius});
    }
    return ribs;
}

}  // namespace halvex
