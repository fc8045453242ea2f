/*
 * Lays the asphalt, road markings, kerbs and pavements of the whole street grid. LayStreets walks
 * the junctions and gives each its own square, the streets that leave it north and east, and the
 * four pavement sides of the block to its north-east; LayOuterPavement then rings the grid. Every
 * piece is modelled in a simple frame of its own, and LayAt turns it into place. The pieces are
 * only handed to the scenery here and painted later, with less detail for the far mesh.
 */
#include "content/city/streets.h"

#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace surfaces;
using Plan = StreetPlan;

constexpr float kHalf = Plan::kRoadHalfWidth;
constexpr float kKerbWidth = 0.3f;
constexpr float kKerbHeight = 0.09f;
constexpr float kCornerRadius = 3;
constexpr Color kKerb = palette::kCream.Shaded(0.9f);

/// One end of a street, from its junction along +z.
void PaintApproach(MeshBuilder& b, Detail detail, bool crossing) {
    if (crossing) {
        // Seven stripes with centres from -3.9 to 3.9 m, which leaves 0.75 m free at either kerb.
        for (int stripe = -3; stripe <= 3; ++stripe) {
            b.Tile({static_cast<float>(stripe) * 1.3f, Coat(2), Plan::kCrossingOffset}, {0.7f, Plan::kCrossingWidth},
                   kRoadPaint);
        }
    }
    // Only across the -x half: with right-hand traffic, that is where cars drive towards this
    // junction.
    Fill(b, {0.3f - kHalf, Plan::kStopLine - 0.45f, -0.1f, Plan::kStopLine}, kRoadPaint, 2);
    if (detail == Detail::Far) return;
    // Turned round, so that the arrow points at the junction as the arriving driver sees it. The
    // frame has to live until the arrow is drawn.
    const auto oncoming = b.Push({-Plan::kLaneOffset, Coat(2), 22}, Yaw(180));
    Arrow(b, kZero, {1.1f, 3.6f}, kRoadPaint);
}

/// From one junction along +z to the next.
void PaintStreet(MeshBuilder& b, Detail detail, bool crossings) {
    // The street ends where the next junction's square begins, so the two do not overlap.
    constexpr float kEnd = Plan::kPitch - kHalf;
    Fill(b, {-kHalf, kHalf, kHalf, kEnd}, kRoad);
    if (detail == Detail::Near) {
        b.Mirrored([&] {
            // The gutter stops short of the rounded corners, where PaveSide lays its own asphalt.
            Fill(b, {kHalf - 0.55f, kHalf + kCornerRadius, kHalf, kEnd - kCornerRadius}, kRoad.Shaded(1.25f), 1);
            b.Tile({kHalf - 0.3f, Coat(2), 27}, {0.42f, 0.9f}, palette::kCharcoal);
        });
        b.Disc({1.6f, Coat(1), 31}, kUp, 0.5f, kRoad.Shaded(0.75f));
        b.Tile({-2.6f, Coat(1), 47}, {2.2f, 5}, kRoad.Shaded(0.93f));
        b.Tile({3, Coat(1), 58}, {1.6f, 2.6f}, kRoad.Shaded(1.06f));
    }
    for (int dash = 0; dash < 9; ++dash) {
        // The dashes are centred at 16, 22 and on to 64 m, so they cover 14.3 to 65.7 m and stay
        // between the stop lines at 14 and 66.
        b.Tile({0, Coat(2), 16 + 6 * static_cast<float>(dash)}, {0.2f, 3.4f}, palette::kYellow);
    }
    PaintApproach(b, detail, crossings);
    // Seen from the other junction the street looks the same, so the half turn puts the second
    // stop line and arrow on the other lane.
    const auto farEnd = b.Push(kForward * Plan::kPitch, Yaw(180));
    PaintApproach(b, detail, crossings);
}

/// Along x, with the road on its -z side.
void Kerb(MeshBuilder& b, float from, float to) {
    const auto at = [](float x, float y, float z) { return Vec3(x, y, z); };
    b.Quad(at(from, 0, 0), at(from, kKerbHeight, 0), at(to, kKerbHeight, 0), at(to, 0, 0), kKerb.Shaded(0.85f));
    b.Tile({(from + to) / 2, kKerbHeight, kKerbWidth / 2}, {to - from, kKerbWidth}, kKerb);
    // The back slopes down to y = 0 again, so the kerb is a lip and not a step up to a higher
    // pavement.
    b.Quad(at(from, kKerbHeight, kKerbWidth), at(from, 0, kKerbWidth + 0.15f), at(to, 0, kKerbWidth + 0.15f),
           at(to, kKerbHeight, kKerbWidth), kKerb.Shaded(0.9f));
}

/// One side of a block and the corner on its left, seen from the middle of the kerb.
void PaveSide(MeshBuilder& b, Detail detail, float length, Color color) {
    constexpr float kWidth = Plan::kPavementWidth;
    const float end = length / 2;
    // The strip leaves out both corners. This side fills only the left one, and the next side
    // fills the other, so the four sides of a block cover each corner once.
    Pave(b, detail, {kWidth - end, 0, end - kWidth, kWidth}, color, kWidth / 3);
    Fill(b, {-end, 0, kWidth - end, kWidth}, color.Shaded(0.98f));

    // The corner is rounded off with asphalt, and the kerb drops at the crossings.
    const Vec3 hub{kCornerRadius - end, Coat(1), kCornerRadius};
    const int steps = detail == Detail::Near ? 5 : 2;
    for (int i = 0; i < steps; ++i) {
        const auto rim = [&](int k) {
            return hub +
                   Yaw(180 + 90.0f * static_cast<float>(k) / static_cast<float>(steps)) * kForward * kCornerRadius;
        };
        // A fan from the block's sharp corner to the arc covers the pavement outside the curve
        // with road colour. The rim runs from the -z side of the hub to its -x side.
        b.Triangle({-end, Coat(1), 0}, rim(i + 1), rim(i), kRoad);
    }
    if (detail == Detail::Far) return;
    Arc(b, hub + kUp * Coat(2), {kCornerRadius - kKerbWidth, kCornerRadius}, kKerb, {180, 270}, steps);
    // Converts a distance from the junction's centre into one from the middle of this side. For a
    // block 70 m wide it is 35 + 5 - 11 = 29, so the raised kerb ends at 27.25 m.
    const float crossing = end + kHalf - Plan::kCrossingOffset;
    const float raised = crossing - Plan::kCrossingWidth / 2;
    Kerb(b, -raised, raised);
    b.Mirrored([&] {
        // From there to the corner the kerb is flat paint, level enough to walk across.
        Fill(b, {raised, 0, end - kCornerRadius, kKerbWidth}, kKerb, 2);
        b.Tile({crossing, Coat(2), 0.7f}, {Plan::kCrossingWidth - 0.6f, 0.7f}, Mix(palette::kYellow, color, 0.45f));
    });
}

Color PavementOf(District district) {
    switch (district) {
        case District::OldTown: return Mix(kFlagstones, palette::kPeach, 0.25f).Shaded(0.93f);
        case District::Docks: return Mix(kYard, kPavement, 0.5f);
        default: return kPavement;
    }
}

/// Lays a model that is given in a frame of its own.
void LayAt(Scenery& scenery, const Pose& pose, const Plot& extent, const Model& model) {
    // The scenery sorts by world bounds, so the extent is transformed here, while the model keeps
    // its own coordinates and gets the pose when it runs.
    scenery.Lay(Over(extent, 0, kKerbHeight).Transformed(pose, kOne), [=](MeshBuilder& b, Detail detail) {
        const auto frame = b.Push(pose.position, pose.rotation);
        model(b, detail);
    });
}

void LayOuterPavement(Scenery& scenery, const StreetPlan& plan) {
    constexpr float kWidth = Plan::kPavementWidth;
    for (int side = 0; side < 4; ++side) {
        // Even sides are the south and north ones, which run along the columns.
        const int blocks = side % 2 == 0 ? plan.columns : plan.rows;
        for (int i = 0; i < blocks; ++i) {
            const float middle = (static_cast<float>(i) + 0.5f - static_cast<float>(blocks) / 2) * Plan::kPitch;
            const float from = -Plan::kPitch / 2 - (i == blocks - 1 ? kHalf : 0);
            const float to = Plan::kPitch / 2 + (i == 0 ? kHalf : 0);
            // The half turn in the pose below flips x, so the first piece's outer end is its +x
            // end. Both end pieces grow by 5 m to span the ring road's outer half. The first grows
            // by another pavement width for the corner, which the neighbouring side leaves to it.
            const Plot strip{from, 0, to + (i == 0 ? kWidth : 0), kWidth};
            LayAt(scenery, Within(SideOf(plan.Bounds(), side), kRight * middle, 180), strip,
                  [=](MeshBuilder& b, Detail detail) {
                      Pave(b, detail, strip, kPavement, kWidth / 2);
                      if (detail == Detail::Near) Kerb(b, from, to);
                  });
        }
    }
}

}  // namespace

Pose SideOf(const Plot& plot, int side) {
    const Quat inwards = Yaw(90 * static_cast<float>(side));
    // The middle of a side, facing into the plot: 0 is south, 1 west, 2 north and 3 east.
    return {plot.Centre() - inwards * kForward * ((side % 2 == 0 ? plot.Depth() : plot.Width()) / 2), inwards};
}

void LayStreets(Scenery& scenery, const StreetPlan& plan) {
    constexpr Plot kJunction{-kHalf, -kHalf, kHalf, kHalf};
    constexpr Plot kStreet{-kHalf, kHalf, kHalf, Plan::kPitch - kHalf};
    // Both ends are included, since a grid has one more junction than blocks each way: 7 by 7 for
    // 6 by 6 blocks.
    for (int row = 0; row <= plan.rows; ++row) {
        for (int column = 0; column <= plan.columns; ++column) {
            const Vec3 junction = plan.Junction(column, row);
            LayAt(scenery, {junction}, kJunction, [=](MeshBuilder& b, Detail) { Fill(b, kJunction, kRoad); });
            const auto street = [&](float yaw, bool crossings) {
                LayAt(scenery, {junction, Yaw(yaw)}, kStreet,
                      [=](MeshBuilder& b, Detail detail) { PaintStreet(b, detail, crossings); });
            };
            // Each junction lays only its north and east streets, so none is laid twice. On the
            // ring road one side has no block, and so there are no crossings.
            if (row < plan.rows) street(0, column > 0 && column < plan.columns);
            if (column < plan.columns) street(90, row > 0 && row < plan.rows);
            // Has to come after the streets, because junctions on the north and east edges still
            // have a street to lay but no block.
            if (!plan.HasBlock(column, row)) continue;

            const Plot block = plan.Block(column, row);
            const Color color = PavementOf(plan.DistrictOf(column, row));
            for (int side = 0; side < 4; ++side) {
                LayAt(scenery, SideOf(block, side), {-block.Width() / 2, 0, block.Width() / 2, Plan::kPavementWidth},
                      [=](MeshBuilder& b, Detail detail) { PaveSide(b, detail, block.Width(), color); });
            }
        }
    }
    LayOuterPavement(scenery, plan);
}

}  // namespace halvex
