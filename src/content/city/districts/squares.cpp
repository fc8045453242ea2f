// The blocks that are left open: the park and the plaza.
#include "content/city/buildings/landmarks.h"
#include "content/city/districts/districts.h"
#include "content/city/furniture.h"
#include "content/city/plants.h"
#include "content/city/sites.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace palette;
using namespace surfaces;

// Works in fixed world coordinates, not from a plot. The last number of each Fill is its coat, or
// paint layer: the cream slab on coat 2 reaches 0.35 m past the asphalt on coat 3, so only a thin
// border of it shows, and the markings go on coat 4 above both.
void PaintCarPark(MeshBuilder& b) {
    constexpr Plot kAsphalted{17, -127, 49, -90};
    Fill(b, kAsphalted.Inset(-0.35f), kCream.Shaded(0.9f), 2);
    Fill(b, kAsphalted, kRoad.Shaded(1.1f), 3);
    for (const float x : {17.9f, 22.1f, 24.9f, 29.1f, 31.6f, 34.4f, 40.6f, 47.4f})
        Fill(b, {x - 0.07f, -126, x + 0.07f, -118.5f}, kRoadPaint, 4);
    for (const float x : {22.0f, 33.0f, 44.0f}) Arrow(b, {x, Coat(4), -112}, {1.6f, 4.5f}, kRoadPaint);
    Write(b, "EXIT", {33, Coat(4), -98}, 0, 2.6f, kYellow);
    b.Disc({26, Coat(4), -104}, kUp, 0.55f, kRoad.Shaded(0.8f));
}

/// A band of inlaid diamonds that leads north from the start.
void PaintPromenade(MeshBuilder& b, const Plot& plot) {
    // Centred on the player's start, so the band moves with it. The side strips run from -2 to
    // -1.75 and from 1.75 to 2, which leaves the middle to the diamonds.
    const float x = sites::kPlayerStart.position.x;
    const Color terracotta = Mix(kBrick, kSand, 0.5f);
    for (const float side : {-2.0f, 1.75f}) Fill(b, {x + side, plot.minZ, x + side + 0.25f, plot.maxZ}, terracotta, 2);
    // One diamond for each whole 4 m of depth, in the middle of its cell: 50 m give 12, at 2 to 46
    // m, and the last 2 m stay bare. A 1.3 m tile turned by 45 degrees reaches 0.92 m to each
    // side, clear of the strips on the same coat.
    for (int i = 0; i < static_cast<int>(plot.Depth() / 4); ++i) {
        const auto diamond = b.Push({x, Coat(2), plot.minZ + 2 + 4 * static_cast<float>(i)}, Yaw(45));
        b.Tile(kZero, {1.3f, 1.3f}, i % 2 == 0 ? terracotta : Mix(kTeal, kSand, 0.55f));
    }
}

void PaintHelipad(MeshBuilder& b) {
    const Vec3 centre = sites::kHelicopter.position;
    b.Disc(centre + kUp * Coat(3), kUp, 8, kTeal.Shaded(0.75f), 24);
    Arc(b, centre + kUp * Coat(4), {6.6f, 7.2f}, kYellow);
    Write(b, "H", centre + kUp * Coat(4), sites::kHelicopter.yaw, 6.5f, kRoadPaint);
}

void PaintParkPaths(MeshBuilder& b, const Plot& plot, const Vec3& pond) {
    const Vec3 centre = plot.Centre();
    Mottle(b, plot, kLawn, 6);
    b.Tile(centre + kUp * Coat(1), {4, plot.Depth()}, kFlagstones);
    b.Tile(centre + kUp * Coat(1), {plot.Width(), 4}, kFlagstones);
    b.Disc(centre + kUp * Coat(2), kUp, 10, kFlagstones.Shaded(1.04f), 20);
    Arc(b, centre + kUp * Coat(3), {9.3f, 10}, Mix(kBrick, kSand, 0.5f), {0, 360}, 20);

    // From here on everything is drawn in the pond's own stretched frame: the sand's radius of 8.2
    // m becomes about 10.3 by 7 m. Height keeps a scale of 1, so the coats keep their spacing.
    const auto oval = b.Push(pond, Yaw(30), {1.25f, 1, 0.85f});
    b.Disc(kUp * Coat(2), kUp, 8.2f, kSand, 14);
    b.Gloss(0.7f).Disc(kUp * Coat(4), kUp, 7.3f, kTeal, 14);
    for (const Vec3& pad : {Vec3(2, 0, 3), Vec3(3.4f, 0, 2), Vec3(-4, 0, -1), Vec3(-2.8f, 0, -3)}) {
        b.Gloss(0).Disc(pad + kUp * Coat(6), kUp, 0.55f, kGrass, 6);
    }
}

}  // namespace

void BuildPark(Site& site, const Plot& plot) {
    Scenery& scenery = site.scenery;
    const Vec3 centre = plot.Centre();
    scenery.Lay(Over(plot, 0, 0.1f),
                [=](MeshBuilder& b, Detail) { PaintParkPaths(b, plot, centre + Vec3(-16, 0, -17)); });
    PlaceFountain(scenery, centre);
    BuildFerrisWheel(scenery, {centre + Vec3(0, 0, 21)});
    BuildBandstand(scenery, centre + Vec3(16, 0, -15));
    PlaceKiosk(scenery, {centre + Vec3(-19, 0, 5)}, "TICKETS", kRed);

    // Four turns of 90 degrees repeat the set. Benches stand on the diagonals at 8.6 m, inside the
    // paved circle of 10 m, and face the fountain, with the planters behind them just off it.
    // Lanterns and bins stand about 2.5 m from the middle of a path that is 2 m wide to each side,
    // so they leave it free.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Pose path{centre, Yaw(90 * static_cast<float>(quarter))};
        PlaceBench(scenery, Within(Within(path, kZero, 45), kForward * 8.6f));
        PlacePlanter(scenery, Within(Within(path, kZero, 45), kForward * 11.0f), 5,
                     quarter % 2 == 0 ? kCoral : kYellow);
        PlaceLantern(scenery, Within(path, {2.5f, 0, 12}));
        site.Drop(Prop::Bin, Within(path, {-2.6f, 0, 12}));
    }
    constexpr struct {
        float x, z;
        Tree kind;
    } kTrees[]{{-26, 25, Tree::Pine},   {-22, 15, Tree::Round},   {-27, 9, Tree::Pine},    {-12, 11, Tree::Blossom},
               {13, 10, Tree::Blossom}, {24, 7, Tree::Round},     {26, 17, Tree::Pine},    {24, 26, Tree::Round},
               {26, -7, Tree::Round},   {26, -25, Tree::Pine},    {17, -26, Tree::Round},  {6, -24, Tree::Blossom},
               {6, -16, Tree::Cypress}, {-5, -27, Tree::Cypress}, {-27, -27, Tree::Round}, {-26, -6, Tree::Blossom}};
    for (const auto& tree : kTrees) PlantTree(scenery, centre + Vec3(tree.x, 0, tree.z), tree.kind);
}

// The paving and the length of the promenade follow the plot; the rest has world coordinates of
// its own, here or in sites, so moving the plot means moving those too.
void BuildPlaza(Site& site, const Plot& plot) {
    static constexpr Vec3 kFountain{42, 0, -139};
    Scenery& scenery = site.scenery;
    scenery.Lay(Over(plot, 0, 0.1f), [=](MeshBuilder& b, Detail detail) {
        Pave(b, detail, plot, kFlagstones, 2);
        PaintPromenade(b, plot);
        PaintCarPark(b);
        PaintHelipad(b);
        Arc(b, kFountain + kUp * Coat(2), {4, 6}, Mix(kBrick, kSand, 0.45f));
        Arc(b, kFountain + kUp * Coat(2), {7, 7.5f}, Mix(kTeal, kSand, 0.4f));
    });
    PlaceFountain(scenery, kFountain);
    for (const float yaw : {90.0f, 180.0f, 270.0f}) PlaceBench(scenery, Within({kFountain, Yaw(yaw)}, kForward * 8.6f));

    // The quarter turn lays the 5 m length along z, so a pitch of 12 m leaves gaps of 7 m.
    // Comparing z with == works because -112 is exact as a float.
    for (const float z : {-124.0f, -112.0f, -100.0f})
        PlacePlanter(scenery, {{11, 0, z}, Yaw(90)}, 5, z == -112 ? kYellow : kCoral);
    for (const float x : {29.0f, 38.0f, 47.0f}) PlacePlanter(scenery, {{x, 0, -128.6f}}, 5, kPink);
    for (const Vec3& foot :
         {Vec3(28, 0, -147), Vec3(54, 0, -147), Vec3(67, 0, -128), Vec3(53, 0, -128), Vec3(67, 0, -147)}) {
        PlantTree(scenery, foot, Tree::Palm);
    }
    PlaceKiosk(scenery, {{66, 0, -138}, Yaw(90)}, "ICE CREAM", kCoral);
    PlaceCafeTable(scenery, {59, 0, -135}, kTeal);
    PlaceCafeTable(scenery, {58, 0, -141}, kYellow);

    site.DropCargo({{25, 0, -137}, Yaw(80)});
    for (const float z : {-104.0f, -101.0f, -98.0f, -95.0f}) site.Drop(Prop::Cone, {{16.2f, 0, z}});
}

}  // namespace halvex
