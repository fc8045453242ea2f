/*
 * Covers what lies round the town: lawns on the flat land, a garden wall with trees on three
 * sides, and hills beyond. Lawns and walls go straight into the scenery, and the wall's trees draw
 * from the site's random stream. The hills use none of it: their shape is a pure function of grid
 * position, and cottages and woods are seeded by cell. Patches can therefore be modelled
 * separately, in any order, and still join.
 */
#include "content/city/buildings/facade.h"
#include "content/city/districts/districts.h"
#include "content/city/plants.h"
#include "content/city/sites.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace palette;
using namespace sites;
using namespace surfaces;

// The hills are a grid whose lines fall on the edges of the land.
constexpr int kLandColumns = 15;
constexpr int kLandRows = 12;
constexpr int kPatch = 4;  // Cells to a side of what is drawn at once.
constexpr Vec2 kCell{kLand.Width() / kLandColumns, kLand.Depth() / kLandRows};

// A pure function of the grid line, so neighbouring cells agree on their shared corners and no
// cracks open. In the Vec2 here, y is the world's z.
Vec3 HillPoint(int column, int row) {
    const Vec2 at = Vec2(kLand.minX, kLand.minZ) + Vec2(column, row) * kCell;
    const float aside = std::max({kLand.minX - at.x, at.x - kLand.maxX, 0.0f});
    const float away = std::hypot(aside, std::max(at.y - kLand.maxZ, 0.0f));
    const float rough = PerlinNoise(at.x * 0.0047f + 3.3f, at.y * 0.0047f + 7.1f);
    const float fine = PerlinNoise(at.x * 0.017f, at.y * 0.017f);
    // Both terms are zero at the land's edge, so the hills start level with the flat ground. At
    // 420 m out, with both noises at 0.5, the height is 15 + 52.5 + 25 + 14.4 = 106.9.
    const float height =
        SmoothStep(away / 420) * (15 + 210 * rough * rough + 50 * rough) + std::min(away, 90.0f) * 0.32f * fine;
    // Headlands reach out on either side of the bay.
    const float inland = std::max(aside - 90, 0.0f) * 0.55f + at.y - kLand.minZ;
    // Negative `inland` is sea: the bed drops 1 in 5 down to -12, reached 60 m out. On land the
    // height grows to its full value over 260 m. At 200 m aside the shoreline lies 60.5 m further
    // south than at the bay.
    return {at.x, inland < -1 ? std::max(inland * 0.2f, -12.0f) : height * SmoothStep(inland / 260), at.y};
}

Color HillColor(const Vec3& at) {
    // Anything below zero is sand, but low ground above it counts as beach only within half a cell
    // of the southern shore.
    if (at.y < 0.3f && (at.y < 0 || at.z < kLand.minZ + kCell.y / 2)) return kSand;
    // Noise of 0.25 or less gives plain lawn and 0.875 or more full leaf. ModelHillCell places its
    // woods by the same noise, so the trees stand on the greener ground; change the scales
    // together.
    const Color meadow = Mix(kLawn, kLeaf, Clamp01(PerlinNoise(at.x * 0.011f, at.z * 0.011f) * 1.6f - 0.4f));
    return Mix(meadow, Mix(kOlive, kSand, 0.5f), InverseLerp(60, 170, at.y));
}

void ModelCottage(MeshBuilder& b, const Vec3& at, float yaw) {
    const auto frame = b.Push(at, Yaw(yaw));
    // The walls reach from 4 m below the foot to 5 m above it, so that a slope shows no gap
    // beneath them.
    b.Box(kUp * 0.5f, {11, 9, 8}, kCream);
    facade::PitchedRoof(b, Detail::Far, {11, 8}, 5, 3, kBrick, kCream);
    facade::EachWall(b, {11, 8}, [&](int side, float width) {
        if (side % 2 == 0) facade::WindowRows(b, Detail::Far, width, 1.4f, 1, {}, RandomStream());
    });
}

void ModelHillCell(MeshBuilder& b, int column, int row) {
    const Vec3 origin = HillPoint(column, row), across = HillPoint(column + 1, row + 1);
    const Vec3 north = HillPoint(column, row + 1), east = HillPoint(column + 1, row);
    // Seeded by the cell, so that its trees do not depend on the order of drawing. The offset of
    // 99 keeps the sum positive for the columns west of the land, which start at -12.
    RandomStream random(static_cast<std::uint64_t>((column + 99) * 1000 + row));
    for (const auto& [left, right] : {std::pair(north, across), std::pair(across, east)}) {
        // A triangle is dropped only when all three corners are under water, so those crossing the
        // shoreline remain.
        if (std::max({origin.y, left.y, right.y}) < kWaterLevel) continue;
        const Vec3 middle = (origin + left + right) / 3.0f;
        b.Triangle(origin, left, right, HillColor(middle));
        if (middle.y < 1 || middle.y > 85) continue;
        if (PerlinNoise(middle.x * 0.011f, middle.z * 0.011f) < 0.47f) {
            if (middle.y < 45 && random.Chance(0.22f)) ModelCottage(b, middle, random.Range(0.0f, 180.0f));
            continue;
        }
        for (const Vec3& corner : {origin, left, right}) {
            // A point between the middle and a corner lies on the flat triangle itself, so no
            // height lookup is needed. The tree is then sunk by 1 m.
            const Vec3 foot = Lerp(middle, corner, random.Range(0.1f, 0.7f));
            ModelTree(b, Detail::Far, foot - kUp, Tree::Pine, 1.8f);
        }
    }
}

void RaiseHills(Scenery& scenery) {
    constexpr int kMargin = 3 * kPatch;
    for (int firstRow = -2 * kPatch; firstRow < kLandRows + kMargin; firstRow += kPatch) {
        for (int firstColumn = -kMargin; firstColumn < kLandColumns + kMargin; firstColumn += kPatch) {
            std::vector<std::pair<int, int>> cells;
            Bounds bounds;
            for (int i = 0; i < kPatch * kPatch; ++i) {
                const int column = firstColumn + i % kPatch, row = firstRow + i / kPatch;
                // Leaves out the land and also the rows south of it, which keeps the bay open. The
                // patch of columns 12 to 15 straddles the edge, and beside the land it keeps only
                // column 15.
                if (column >= 0 && column < kLandColumns && row < kLandRows) continue;
                cells.emplace_back(column, row);
                for (int corner = 0; corner < 4; ++corner)
                    bounds.Include(HillPoint(column + corner % 2, row + corner / 2));
            }
            // Without cells the bounds were never extended, so there is nothing to lay.
            if (cells.empty()) continue;
            // The margins hold what stands on the ground: cottages reach 4 m below it, trees and
            // roofs rise above. `cells` is copied because it ends with this pass of the loop.
            scenery.Lay({bounds.min - kUp * 4.0f, bounds.max + kUp * 18.0f}, [cells](MeshBuilder& b, Detail) {
                for (const auto& [column, row] : cells) ModelHillCell(b, column, row);
            });
        }
    }
}

/// A garden wall with trees before it, which shows where the world ends. The city is on the left.
void WallOff(Site& site, const Vec3& from, const Vec3& to) {
    constexpr int kStretches = 15;
    const float length = Distance(from, to) / kStretches;
    for (int i = 0; i < kStretches; ++i) {
        // The extra quarter turn lays x along the wall and puts the city on the -z side, where the
        // trees go. Swapping `from` and `to` would plant them outside.
        const Pose pose{Lerp(from, to, (static_cast<float>(i) + 0.5f) / kStretches), Yaw(YawOf(to - from) + 90)};
        site.scenery.Solid(pose, Standing({length, 2, 0.8f}));
        site.scenery.Place(pose, Standing({length + 1.2f, 2.7f, 1.2f}), [=](MeshBuilder& b, Detail detail) {
            b.Box(kUp * 0.95f, {length, 1.9f, 0.6f}, Mix(kSand, kConcrete, 0.5f));
            if (detail == Detail::Far) return;
            b.Box(kUp * 1.97f, {length, 0.16f, 0.8f}, kBrick);
            // There is no pier at 0.5, as the next stretch puts its own at that spot.
            for (const float x : {-0.5f, -0.25f, 0.0f, 0.25f})
                b.Box({x * length, 1.25f, 0}, {1, 2.5f, 1}, kCream.Shaded(0.9f));
        });
        for (const float x : {-0.33f, 0.0f, 0.33f}) {
            const Vec3 foot = Within(pose, {x * length, 0, -site.random.Range(3.0f, 8.0f)}).position;
            PlantTree(site.scenery, foot, site.random.Chance(0.35f) ? Tree::Pine : Tree::Round);
        }
    }
}

}  // namespace

void BuildCountryside(Site& site) {
    const Plot town = kCity.Bounds().Inset(-StreetPlan::kPavementWidth);
    const Plot& course = kStuntGround;
    // Six plots that meet edge to edge round the town and the stunt ground without overlapping.
    // This relies on the stunt ground lying east of the town.
    for (const Plot& verge :
         {Plot{kLand.minX, town.minZ, town.minX, town.maxZ}, Plot{kLand.minX, town.maxZ, kLand.maxX, kLand.maxZ},
          Plot{town.maxX, town.minZ, kLand.maxX, course.minZ}, Plot{town.maxX, course.maxZ, kLand.maxX, town.maxZ},
          Plot{town.maxX, course.minZ, course.minX, course.maxZ},
          Plot{course.maxX, course.minZ, kLand.maxX, course.maxZ}}) {
        site.scenery.Lay(Over(verge, 0, 0.1f), [=](MeshBuilder& b, Detail) { Mottle(b, verge, kLawn, 15); });
    }
    WallOff(site, {kLand.maxX, 0, kLand.minZ}, {kLand.maxX, 0, kLand.maxZ});
    WallOff(site, {kLand.maxX, 0, kLand.maxZ}, {kLand.minX, 0, kLand.maxZ});
    WallOff(site, {kLand.minX, 0, kLand.maxZ}, {kLand.minX, 0, kLand.minZ});
    RaiseHills(site.scenery);
}

}  // namespace halvex
