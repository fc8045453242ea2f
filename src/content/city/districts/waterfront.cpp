/*
 * Builds the seaward side of the city: quays, sea walls, the harbour basin, the water, the bay's
 * scenery and what stands or is moored along the edge. BuildWaterfront drives it all and walks two
 * lines corner by corner, kShore for the sea walls and the basin's rim for the berths. AlongShore
 * cuts each side into stretches and hands the builder a pose with the water on its -z side, so the
 * wall pieces are written once in that space. The order of a line's corners therefore decides
 * which way its walls face.
 */
#include "content/city/buildings/facade.h"
#include "content/city/buildings/landmarks.h"
#include "content/city/districts/districts.h"
#include "content/city/furniture.h"
#include "content/city/plants.h"
#include "content/city/sites.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace palette;
using namespace sites;
using namespace surfaces;

constexpr float kCoast = kLand.minZ;
constexpr float kSeaReach = 2600;
// Runs from minX to maxX, stepping round the harbour. The order matters: AlongShore puts the water
// on the right of travel, so a reversed list would turn the walls round.
constexpr std::array<Vec3, 6> kShore{{{kLand.minX, 0, kCoast},
                                      {kHarbour.minX, 0, kCoast},
                                      {kHarbour.minX, 0, kHarbour.minZ},
                                      {kHarbour.maxX, 0, kHarbour.minZ},
                                      {kHarbour.maxX, 0, kCoast},
                                      {kLand.maxX, 0, kCoast}}};

/// Runs `build(pose, length)` on short stretches of a line, with the water on the poses' -z side: on the right.
void AlongShore(const Vec3& from, const Vec3& to, const std::function<void(const Pose&, float)>& build) {
    // Rounds up, so no stretch is longer than 38 m: 100 m give 3 of 33.3 m. Equal ends give no
    // stretch, and so no division by zero.
    const int stretches = static_cast<int>(std::ceil(Distance(from, to) / 38));
    // A line towards +x has a yaw of 90, so its pieces get a turn of 0 and their -z side looks out
    // to sea.
    const Quat turn = Yaw(YawOf(to - from) - 90);
    for (int i = 0; i < stretches; ++i) {
        const float middle = (static_cast<float>(i) + 0.5f) / static_cast<float>(stretches);
        build({Lerp(from, to, middle), turn}, Distance(from, to) / static_cast<float>(stretches));
    }
}

// Shared by sea walls and berths. The face lies at z = 0 and is split at kWaterLevel, so that the
// part below can be darker than the concrete above.
void QuayWall(MeshBuilder& b, float length) {
    const float x = length / 2;
    const Color weed = Mix(kOlive, kCharcoal, 0.5f);
    b.Quad({-x, kWaterLevel, 0}, {-x, 0, 0}, {x, 0, 0}, {x, kWaterLevel, 0}, Mix(weed, kConcrete, 0.4f), kConcrete);
    b.Quad({-x, kHarbourFloor, 0}, {-x, kWaterLevel, 0}, {x, kWaterLevel, 0}, {x, kHarbourFloor, 0}, kNavy, weed);
}

/// A parapet with a railing on it, as high as it stops: higher than anyone jumps.
void BuildSeaWall(Scenery& scenery, const Pose& pose, float length) {
    constexpr float kRailTop = 1.75f;
    constexpr Color kRail = Mix(kCharcoal, kNavy, 0.4f);
    // The solid fills the full height, so nothing slips between the rails. It shares kRailTop with
    // the top rail, whose centre at 1.72 m plus half its thickness makes the same 1.75 m.
    scenery.Solid(pose, Standing({length, kRailTop, 0.6f}, kForward * 0.3f));
    scenery.Place(pose, {{-length / 2 - 0.5f, kHarbourFloor, -0.2f}, {length / 2 + 0.5f, kRailTop + 0.1f, 0.8f}},
                  [=](MeshBuilder& b, Detail detail) {
                      QuayWall(b, length);
                      b.Box({0, 0.45f, 0.3f}, {length, 0.9f, 0.5f}, kCream.Shaded(0.88f));
                      for (const float y : {1.3f, kRailTop - 0.03f}) b.Box({0, y, 0.3f}, {length, 0.06f, 0.06f}, kRail);
                      if (detail == Detail::Far) return;
                      // Six piers in steps of a sixth, from one end up to but not including the
                      // other, where the next stretch sets its own first pier: 36 m give -18 to
                      // 12.
                      for (int i = 0; i < 6; ++i) {
                          b.TaperedBox({length * (static_cast<float>(i) / 6 - 0.5f), 0.6f, 0.3f}, {0.8f, 1.2f, 0.8f},
                                       {0.65f, 0.65f}, kCream);
                      }
                      // A post about every 2 m, with one at both ends: 36 m give 18 gaps and 19
                      // posts. The length has to be at least 2 m, as stanchions is a divisor.
                      const int stanchions = static_cast<int>(length / 2);
                      for (int i = 0; i <= stanchions; ++i) {
                          const float x = length * (static_cast<float>(i) / static_cast<float>(stanchions) - 0.5f);
                          b.Box({x, (0.9f + kRailTop) / 2, 0.3f}, {0.06f, kRailTop - 0.9f, 0.06f}, kRail);
                      }
                  });
}

/// Marks the edge of the world out at sea: buoys a stone's throw apart, and now and then a rock.
void MarkTheSeaEdge(Scenery& scenery) {
    const Plot line = kWorld.Inset(kEdgeInset);
    const std::array<Vec3, 4> corners{{{line.minX, kWaterLevel, kCoast - kEdgeInset},
                                       {line.minX, kWaterLevel, line.minZ},
                                       {line.maxX, kWaterLevel, line.minZ},
                                       {line.maxX, kWaterLevel, kCoast - kEdgeInset}}};
    // Carries on round the corners, so the colours keep alternating and a rock keeps coming at one
    // buoy in five: 2, 7, 12 and so on.
    int count = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Rounding down keeps the buoys at least 24 m apart: 100 m give 4, at 25 m. The far corner
        // is left to the next side, which starts there, so no buoy is doubled.
        const int buoys = static_cast<int>(Distance(corners[i - 1], corners[i]) / 24);
        for (int j = 0; j < buoys; ++j, ++count) {
            const Vec3 at = Lerp(corners[i - 1], corners[i], static_cast<float>(j) / static_cast<float>(buoys));
            const Color paint = count % 2 == 0 ? kRed : kYellow;
            scenery.Place({at}, Standing({1.9f, 3.6f, 1.9f}, -kUp), [=](MeshBuilder& b, Detail detail) {
                b.Lathe(kZero, kUp, {{0.85f, -0.6f}, {0.9f, 0.25f}, {0.6f, 0.5f}, {0.12f, 0.6f}}, paint, 8);
                b.Cone(kUp * 0.5f, kUp * 2.1f, 0.32f, 0.08f, paint, 5);
                b.Box(kUp * 1.55f, {0.5f, 0.35f, 0.5f}, kCream);
                if (detail == Detail::Near) b.Glow(1).Sphere(kUp * 2.25f, 0.16f, Mix(kYellow, kCream, 0.4f));
            });
            if (count % 5 != 2) continue;
            // Taking kWaterLevel off makes the direction level, so the rock lies 5 m further out
            // than its buoy and at the same height.
            const Vec3 rock = at + Normalized(at - line.Centre() - kUp * kWaterLevel) * 5.0f;
            scenery.Place({rock, Yaw(static_cast<float>(count) * 47)}, Standing({8.5f, 5.5f, 8.5f}, -kUp * 3.2f),
                          [](MeshBuilder& b, Detail) {
                              constexpr Color kRock = Mix(kConcrete, kCharcoal, 0.45f);
                              b.TaperedBox({0, -0.6f, 0}, {6.5f, 4.6f, 5.5f}, {2.8f, 2.2f}, kRock);
                              b.TaperedBox({2.4f, -1.2f, 1.6f}, {3.2f, 3.4f, 2.8f}, {1.2f, 0.9f}, kRock.Shaded(0.85f));
                          });
        }
    }
}

void BuildBerth(Scenery& scenery, const Pose& pose, float length) {
    // Fills the ground behind the wall. Its top stays 0.1 m below the quay's surface, so it makes
    // no step there, and the 2 m more at each end let neighbouring stretches overlap at joins and
    // corners.
    scenery.Solid(pose, {{-length / 2 - 2, kHarbourFloor - 1, 0}, {length / 2 + 2, -0.1f, 4}});
    scenery.Place(
        pose, {{-length / 2, kHarbourFloor, -0.6f}, {length / 2, 0.7f, 1.4f}}, [=](MeshBuilder& b, Detail detail) {
            QuayWall(b, length);
            Fill(b, {-length / 2, 0, length / 2, 0.45f}, kYellow, 3);
            if (detail == Detail::Far) return;
            // Steps of a third stay even across the joins: 30 m give -10, 0 and 10, and the next
            // stretch's first one is again 10 m further on.
            for (const float x : {-length / 3, 0.0f, length / 3}) {
                b.Lathe({x, 0, 0.9f}, kUp, {{0.24f, 0}, {0.16f, 0.35f}, {0.28f, 0.45f}, {0.2f, 0.56f}}, kCharcoal, 6);
                b.Torus({x + 2, -0.7f, -0.15f}, kForward, 0.42f, 0.16f, kInk, 8);
            }
        });
}

void MoorFreighter(Scenery& scenery, const Pose& pose) {
    scenery.Place(pose, {{-9, -3, -43}, {9, 22, 46}}, [](MeshBuilder& b, Detail detail) {
        // Outline of the hull at one height, 6.5 m plus the flare to each side. A loft joins its
        // outlines corner by corner, so they need the same corners in the same order. Each band
        // below starts with the outline that the last one ended with, so the colours meet without
        // a gap.
        const auto deck = [](float y, float flare) {
            const float x = 6.5f + flare;
            return std::vector<Vec3>{{0, y, 40 + flare * 3},     {x * 0.7f, y, 31 + flare},   {x, y, 20},   {x, y, -36},
                                     {x * 0.7f, y, -40 - flare}, {-x * 0.7f, y, -40 - flare}, {-x, y, -36}, {-x, y, 20},
                                     {-x * 0.7f, y, 31 + flare}};
        };
        b.Loft({deck(-3, 0), deck(0, 0.5f)}, kRed, false);
        b.Loft({deck(0, 0.5f), deck(4.5f, 1.4f)}, kNavy, false);
        b.Loft({deck(4.5f, 1.4f), deck(5.1f, 1.5f)}, kCream);
        b.Cylinder({0, 5, 36}, {0, 14, 36}, 0.25f, kCream, 4);
        const auto bridge = b.Push({0, 5, -31});
        b.Box(kUp * 5.0f, {12, 10, 9}, kCream);
        b.Box(kUp * 10.2f, {15.5f, 0.5f, 10}, kCream);
        b.Cone({0, 10, -2}, {0, 15.5f, -2.6f}, 1.9f, 1.5f, kCoral);
        facade::EachWall(b, {12, 9}, [&](int, float width) {
            facade::WindowRows(b, detail, width, 0.3f, 3, {.size{1.4f, 0.9f}, .pitch = 2}, RandomStream());
        });
    });
    // Stack heights come from a formula and use up no random numbers: bay 0, row 1 gives 1 + 1 % 3
    // = 2, and bay 1, row 2 gives 1 + 6 % 3 = 1. The result stays between 1 and 3.
    for (int bay = 0; bay < 5; ++bay) {
        for (int row = 0; row < 4; ++row) {
            const Vec3 place{2.7f * static_cast<float>(row) - 4, 5.1f, 9.6f * static_cast<float>(bay) - 19};
            StackContainers(scenery, Within(pose, place), 1 + (bay * 2 + row * row) % 3);
        }
    }
}

void RaiseIsland(Scenery& scenery, const Vec3& centre, const Vec3& size) {
    scenery.Lay(Standing(size * 1.5f + kUp * 20.0f, centre - kUp * 4.0f), [=](MeshBuilder& b, Detail) {
        // The same arguments give the same points, as the noise depends only on the centre and the
        // offset. The two lofts rely on this to meet at ring(0.44, 0.1), and the trees to stand on
        // the slope. With a radius of 0 all 11 points fall together and make the peak.
        const auto ring = [&](float radius, float height) {
            std::vector<Vec3> points;
            for (int i = 0; i < 11; ++i) {
                const Vec3 out = Yaw(360.0f / 11 * static_cast<float>(i)) * kForward * radius;
                const float rough = 0.6f + 0.8f * PerlinNoise(centre.x + out.x * 5.3f, out.z * 5.3f);
                points.push_back(centre + (out + kUp * height) * size * rough - kUp * 3.0f);
            }
            return points;
        };
        b.Loft({ring(0.5f, 0), ring(0.44f, 0.1f)}, kSand, false);
        b.Loft({ring(0.44f, 0.1f), ring(0.27f, 0.45f), ring(0.12f, 0.85f), ring(0, 1)}, Mix(kLeaf, kGrass, 0.4f),
               false);
        for (const Vec3& foot : ring(0.27f, 0.45f)) ModelTree(b, Detail::Far, foot - kUp, Tree::Pine, 1.6f);
    });
}

void AnchorYacht(Scenery& scenery, const Spot& spot, Color jib) {
    scenery.Place(spot.ToPose(), Standing({4, 15, 12}), [=](MeshBuilder& b, Detail) {
        b.LoftZ({{{0, 0.5f, -5}, {2.4f, 1}}, {{0, 0.5f, 0}, {3.2f, 1.4f}}, {{0, 1, 5.5f}, {0.2f, 0.6f}}}, kCream, 6,
                0.5f);
        b.Extrude({{0.4f, 2}, {-4.6f, 2.2f}, {0.4f, 14}}, 0, 0.1f, kWhite);
        b.Extrude({{0.8f, 1.8f}, {5.2f, 1.6f}, {0.7f, 12}}, 0, 0.1f, jib);
    });
}

void FillTheBay(Scenery& scenery) {
    RaiseIsland(scenery, {-260, 0, -790}, {330, 62, 170});
    RaiseIsland(scenery, {190, 0, -680}, {170, 34, 110});
    RaiseIsland(scenery, {430, 0, -900}, {380, 85, 200});
    AnchorYacht(scenery, {{135, kWaterLevel, -310}, 70}, kCoral);
    AnchorYacht(scenery, {{210, kWaterLevel, -365}, 100}, kYellow);
    AnchorYacht(scenery, {{330, kWaterLevel, -335}, 55}, kTeal);
    AnchorYacht(scenery, {{-25, kWaterLevel, -450}, 250}, kRed);
    AnchorYacht(scenery, {{55, kWaterLevel, -490}, 285}, kBlue);
}

void PaveQuays(Scenery& scenery) {
    const Plot quay{kLand.minX, kCoast, kLand.maxX, kCity.Bounds().minZ - StreetPlan::kPavementWidth};
    // The painter copies plot and color, since the loop below passes a temporary plot that is gone
    // after the call.
    const auto pave = [&](const Plot& plot, Color color) {
        scenery.Lay(Over(plot, 0, 0.1f), [=](MeshBuilder& b, Detail detail) { Pave(b, detail, plot, color, 3); });
    };
    for (int i = 0; i < 10; ++i) {
        const float from = quay.minX + quay.Width() * static_cast<float>(i) / 10;
        pave({from, quay.minZ, from + quay.Width() / 10, quay.maxZ}, kFlagstones);
    }
    for (const Plot& mole : kMoles) pave(mole, kPavement);
    scenery.Lay(Over(kHarbourBasin, kHarbourFloor, kHarbourFloor + 1), [](MeshBuilder& b, Detail) {
        b.Tile(kHarbourBasin.Centre() + kUp * kHarbourFloor, {kHarbourBasin.Width(), kHarbourBasin.Depth()},
               Mix(kNavy, kTeal, 0.4f));
    });
}

}  // namespace

void BuildWaterfront(Site& site) {
    Scenery& scenery = site.scenery;
    const Plot& in = kHarbourBasin;
    const Plot& out = kHarbour;
    PaveQuays(scenery);
    FillTheBay(scenery);
    // The middle sheet ends at the harbour's minZ and the other two at the coast, so the three
    // meet edge to edge without overlapping.
    scenery.LayWater({-kSeaReach, -kSeaReach, out.minX, kCoast}, kWaterLevel, kSeaColor);
    scenery.LayWater({out.minX, -kSeaReach, out.maxX, out.minZ}, kWaterLevel, kSeaColor);
    scenery.LayWater({out.maxX, -kSeaReach, kSeaReach, kCoast}, kWaterLevel, kSeaColor);

    for (std::size_t i = 1; i < kShore.size(); ++i) {
        AlongShore(kShore[i - 1], kShore[i],
                   [&](const Pose& pose, float length) { BuildSeaWall(scenery, pose, length); });
    }
    // Starts along maxZ towards +x, which puts the water, inside the ring, on the right. The
    // modulo in the loop closes the ring.
    const std::array<Vec3, 4> rim{
        {{in.minX, 0, in.maxZ}, {in.maxX, 0, in.maxZ}, {in.maxX, 0, in.minZ}, {in.minX, 0, in.minZ}}};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        AlongShore(rim[i], rim[(i + 1) % rim.size()], [&](const Pose& pose, float length) {
            BuildBerth(scenery, pose, length);
            if (i > 0) PlaceLantern(scenery, Within(pose, kForward * 6.8f));
        });
    }

    BuildLighthouse(scenery, {out.maxX - 4, 0, out.minZ + 4});
    MarkTheSeaEdge(scenery);
    BuildCrane(scenery, {{-52, 0, kCoast + 7}}, kOrange);
    BuildCrane(scenery, {{-150, 0, kCoast + 7}}, kRed);
    BuildCrane(scenery, {{-182, 0, kCoast + 7}}, kYellow);
    // The quarter turn lays the ship along the coast. It is 8 m wide to each side at the top, so
    // 11 m out leaves 3 m to the wall.
    MoorFreighter(scenery, {{-165, 0, kCoast - 11}, Yaw(90)});
    for (const float x : {-225.0f, -205.0f, -120.0f, -104.0f}) {
        // Draws from the site's own stream, so another draw put in before this one changes the
        // stacks.
        StackContainers(scenery, {{x, 0, kCoast + 5}, Yaw(90)}, site.random.Range(1, 3));
        site.DropCargo({{x, 0, kCoast + 10}});
    }
    site.DropCargo({{-30, 0, kCoast + 6}});

    // East of the cranes the quay is a promenade.
    PlaceKiosk(scenery, {{34, 0, kCoast + 11}}, "FRESH FISH", kBlue);
    for (const float x : {41.0f, 46.0f}) PlaceCafeTable(scenery, {x, 0, kCoast + 8}, kBlue);
    for (int i = 0; i < 22; ++i) {
        const float x = 15 + 18 * static_cast<float>(i);
        PlantTree(scenery, {x - 5, 0, kCoast + 13}, Tree::Palm);
        // Only past the harbour's maxX, a bench and a lantern by turns, so each comes every 36 m.
        // The two functions need the same signature for this choice to compile.
        if (x > out.maxX) (i % 2 == 0 ? PlaceBench : PlaceLantern)(scenery, {{x, 0, kCoast + 3}});
    }
}

}  // namespace halvex
