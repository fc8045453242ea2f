// The districts that are built up.
#include "content/city/buildings/buildings.h"
#include "content/city/buildings/landmarks.h"
#include "content/city/districts/districts.h"
#include "content/city/furniture.h"
#include "content/city/plants.h"
#include "content/city/sites.h"
#include "content/city/streets.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace palette;
using namespace surfaces;

// The model captures by value, so it stays valid if the scenery runs it after this function has
// returned. The same holds for the other models here that capture.
void PaveYard(Site& site, const Plot& plot, Color color, float slab) {
    site.scenery.Lay(Over(plot, 0, 0.1f), [=](MeshBuilder& b, Detail detail) { Pave(b, detail, plot, color, slab); });
}

/// Terraces round a courtyard. Each side starts at its left corner, and two of them leave an alley at their end.
void BuildTerraces(Site& site, const Plot& plot, int houses, float depth,
                   void (*build)(Scenery&, const Lot&, RandomStream&)) {
    constexpr float kAlley = 4.5f;
    for (int side = 0; side < 4; ++side) {
        const bool alley = side % 2 == 0;
        // A side stops one house depth short of its far corner, where the next side's first house
        // stands. With a 60 m plot and houses 14 m deep, an alley side runs from -30 to 11.5 and
        // the others to 16. Only the width is read, so the plot has to be square.
        const float end = plot.Width() / 2 - depth - (alley ? kAlley : 0);
        float x = -plot.Width() / 2;
        for (int left = houses; left > 0; --left) {
            // An even share of what is left, varied for all but the last house, which takes the
            // exact remainder so that the row ends at `end`. With 41.5 m for three houses the
            // first gets 13.83 m, give or take the variation.
            const float width = (end - x) / static_cast<float>(left) + (left > 1 ? site.random.Range(-1.2f, 1.5f) : 0);
            const Pose pose = Within(SideOf(plot, side), {x + width / 2, 0, depth / 2});
            // The two flags mark the house on the starting corner and the one whose end faces the
            // alley.
            build(site.scenery, {pose, {width, depth}, left == houses, alley && left == 1}, site.random);
            x += width;
        }
    }
}

/// Along x, on the pose.
void PlantHedge(Site& site, const Pose& pose, float length, bool picket) {
    site.scenery.Solid(pose, Standing({length, 0.9f, 0.5f}), layers::kProp);
    site.scenery.Place(pose, Standing({length, 1.1f, 0.9f}), [=](MeshBuilder& b, Detail detail) {
        if (!picket) return b.TaperedBox(kUp * 0.5f, {length, 1, 0.8f}, {length - 0.2f, 0.55f}, kLeaf.Shaded(0.9f));
        // From afar a single board half a metre high stands for the pales. Near by it shrinks to a
        // rail, and 7.2 m of fence gets 18 pales, since 7.2 / 0.42 rounds down to 17 and both ends
        // of the count are included.
        b.Box(kUp * 0.55f, {length, detail == Detail::Near ? 0.12f : 0.5f, 0.04f}, kCream);
        for (int i = 0; detail == Detail::Near && i <= static_cast<int>(length / 0.42f); ++i) {
            // Two panels back to back, 3 cm either side of the middle, clear the faces of the 4 cm
            // rail.
            for (const float yaw : {0.0f, 180.0f}) {
                const auto pale = b.Push(kRight * (0.42f * static_cast<float>(i) - length / 2), Yaw(yaw));
                b.Panel({0, 0.48f, -0.03f}, {0.18f, 0.96f}, kCream);
            }
        }
    });
}

/// The pose is the middle of the garden's edge on the street, 20 m long.
void BuildHome(Site& site, const Pose& gate) {
    const float width = site.random.Range(9.5f, 11.0f);
    const bool picket = site.random.Chance(0.5f);
    const Color bloom = site.random.Chance(0.5f) ? kPink : kYellow;
    constexpr float kDoor = -1.5f;
    // The drive is 3.2 m wide and starts 0.3 m from the villa's side wall. For a width of 10 the
    // wall is at 3.5, the drive's middle at 5.4 and its edges at 3.8 and 7.
    const float drive = kDoor + width / 2 + 1.9f;
    BuildVilla(site.scenery, {Within(gate, {kDoor, 0, 10}), {width, 8.5f}}, site.random);
    PlantHedge(site, Within(gate, {-6.1f, 0, 0.5f}), 7.2f, picket);
    // Runs from -0.4 to 0.2 m short of the drive, however wide the villa is. The first hedge ends
    // at -2.5, which leaves an opening for the path to the door.
    PlantHedge(site, Within(gate, {(drive - 2.2f) / 2, 0, 0.5f}), drive - 1.4f, picket);
    PlantTree(site.scenery, Within(gate, {-8, 0, 3}).position,
              site.random.Chance(0.4f) ? Tree::Blossom : Tree::Cypress);
    site.scenery.Place(gate, Standing({20, 1, 8}, kForward * 4.0f), [=](MeshBuilder& b, Detail detail) {
        // The villa's front is at 5.75, so the path just reaches under it.
        Fill(b, {kDoor - 0.7f, 0, kDoor + 0.7f, 5.8f}, kFlagstones, 3);
        Fill(b, {drive - 1.6f, 0, drive + 1.6f, 7.5f}, kYard, 3);
        if (detail == Detail::Near) ModelFlowers(b, detail, {kDoor - 3.2f, 0, 5}, 3, bloom);
    });
}

}  // namespace

void BuildDowntown(Site& site, const Plot& plot) {
    constexpr float kLot = 26.5f;
    PaveYard(site, plot, kYard, 5);
    // The limit falls with distance from the business centre: 120 at 20 m, 86 at 85 m, 52 at 150
    // m. Each tower then takes 45 to 100 per cent of it.
    const float tallest = Lerp(120.0f, 52.0f, InverseLerp(20, 150, Distance(plot.Centre(), sites::kBusinessCentre)));
    for (int side = 0; side < 4; ++side) {
        // One tower in the left corner of each side. Neighbours share a side, so a plot under 53 m
        // wide would make them overlap.
        const Pose pose = Within(SideOf(plot, side), {(kLot - plot.Width()) / 2, 0, kLot / 2});
        BuildTower(site.scenery, {pose, {kLot, kLot}}, tallest * site.random.Range(0.45f, 1.0f), site.random);
    }
    site.DropCargo({plot.Centre()});
}

void BuildShops(Site& site, const Plot& plot) {
    PaveYard(site, plot, kYard, 5);
    BuildTerraces(site, plot, 3, 14, BuildShopHouse);
    PlantTree(site.scenery, plot.Centre(), Tree::Round);
    site.DropCargo({plot.Centre() + Vec3(9, 0, -10)});
}

void BuildOldTown(Site& site, const Plot& plot) {
    PaveYard(site, plot, kFlagstones, 3);
    BuildTerraces(site, plot, 4, 11, BuildTownHouse);
    // The tower replaces the fountain in the one block centred on it. A tolerance of 1 m avoids
    // comparing floats for equality.
    if (Distance(plot.Centre(), sites::kClockTower) < 1) {
        BuildClockTower(site.scenery, plot.Centre());
    } else {
        PlaceFountain(site.scenery, plot.Centre());
    }
    for (const float side : {-1.0f, 1.0f}) {
        PlantTree(site.scenery, plot.Centre() + Vec3(11, 0, 11) * side, Tree::Cypress);
        PlaceCafeTable(site.scenery, plot.Centre() + Vec3(-10, 0, 10) * side, kRed);
    }
}

void BuildHomes(Site& site, const Plot& plot) {
    site.scenery.Lay(Over(plot, 0, 0.1f), [=](MeshBuilder& b, Detail) { Mottle(b, plot, kLawn); });
    for (int side = 0; side < 4; ++side) {
        // Gardens are 20 m long, so these two meet at -9.5 and end at 10.5. The rest of the side
        // is left to the gardens round the corner.
        for (const float x : {-19.5f, 0.5f}) BuildHome(site, Within(SideOf(plot, side), kRight * x));
        PlantTree(site.scenery, Within(SideOf(plot, side), {4, 0, 23}).position,
                  side % 2 == 0 ? Tree::Round : Tree::Pine);
    }
}

void BuildDocks(Site& site, const Plot& plot) {
    PaveYard(site, plot, kYard, 6);
    const Pose north = SideOf(plot, 2);
    for (const float x : {-16.0f, 16.0f})
        BuildWarehouse(site.scenery, {Within(north, {x, 0, 12}), {27, 22}}, site.random);

    const Pose south = SideOf(plot, 0);
    const bool silos = site.random.Chance(0.5f);
    for (const float z : {8.0f, 22.0f}) {
        for (const float x : {-26.0f, -23.2f, -20.4f, -12.0f, -9.2f, 10.0f, 12.8f, 22.0f, 24.8f}) {
            // Silos take over the eastern half, so the stacks there give way to them. Skipped
            // stacks draw no random numbers, so the choice also alters the heights in the second
            // row.
            if (silos && x > 0) continue;
            StackContainers(site.scenery, Within(south, {x, 0, z}), site.random.Range(1, 4));
        }
        for (const float x : {14.0f, 24.0f}) {
            if (silos) BuildSilo(site.scenery, Within(south, {x, 0, z}).position);
        }
        site.DropCargo(Within(south, {1, 0, z}, z * 5));
    }
}

}  // namespace halvex
