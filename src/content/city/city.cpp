/*
 * Builds the city in two forms from one layout: a playable one with colliders, props and triggers,
 * and a backdrop that is only looked at. Both run the same LayOut, which fills a Site: modelled
 * geometry goes to its scenery, while loose props are noted in a list. Blocks draw their variety
 * from seeded random streams, so the two forms match. Everything meant for the scenery has to be
 * in it before Finish; the playable form then adds ground, sea, props, boards and triggers as
 * objects of their own.
 */
#include "content/city/city.h"

#include "content/city/ad_boards.h"
#include "content/city/districts/districts.h"
#include "content/city/sites.h"
#include "content/city/streets.h"
#include "gameplay/city/event_sender.h"

namespace halvex {
namespace {

using namespace sites;

constexpr std::uint64_t kSeed = 11;

// There is no default case, so a compiler can warn when a new District is not handled here; its
// blocks would be left empty.
void BuildBlock(Site& site, District district, const Plot& plot) {
    switch (district) {
        case District::Downtown: return BuildDowntown(site, plot);
        case District::Shops: return BuildShops(site, plot);
        case District::OldTown: return BuildOldTown(site, plot);
        case District::Homes: return BuildHomes(site, plot);
        case District::Docks: return BuildDocks(site, plot);
        case District::Park: return BuildPark(site, plot);
        case District::Plaza: return BuildPlaza(site, plot);
    }
}

void LayOut(Site& site) {
    LayStreets(site.scenery, kCity);
    for (int row = 0; row < kCity.rows; ++row) {
        for (int column = 0; column < kCity.columns; ++column) {
            // A stream for each block, so that changing one leaves the others as they are.
            site.random = RandomStream(kSeed * 1000 + row * kCity.columns + column);
            const Plot block = kCity.Block(column, row);
            // Buildings stop at the pavement's inner edge, while FurnishPavements needs the block
            // from kerb to kerb. Both draw from the same stream in this order, so one more draw in
            // a builder also changes the furniture of its block.
            BuildBlock(site, kCity.DistrictOf(column, row), block.Inset(StreetPlan::kPavementWidth));
            FurnishPavements(site, block, kCity.DistrictOf(column, row));
        }
    }
    // No new stream is set from here on: random draws carry on from where the last block's stream
    // stopped.
    BuildWaterfront(site);
    BuildCountryside(site);
    BuildRampCourse(site);
}

void AddFlat(TriangleList& ground, const Plot& plot, float y) {
    // Taken before the insert, so that a later plot refers to its own corners: with four points
    // present, the indices are 4, 5, 6, 4, 6, 7. This winding turns both triangles upwards.
    const int first = static_cast<int>(ground.points.size());
    ground.points.insert(
        ground.points.end(),
        {{plot.minX, y, plot.minZ}, {plot.minX, y, plot.maxZ}, {plot.maxX, y, plot.maxZ}, {plot.maxX, y, plot.minZ}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) ground.indices.push_back(first + corner);
}

void AddGround(SceneObject& city) {
    TriangleList ground;
    AddFlat(ground, kLand, 0);
    for (const Plot& mole : kMoles) AddFlat(ground, mole, 0);
    AddFlat(ground, kHarbourBasin, kHarbourFloor);
    for (const Plot& sea : kOpenSea) AddFlat(ground, sea, kHarbourFloor);

    SceneObject& object = city.AddChild("Ground");
    object.layer = layers::kGround;
    object.AddComponent<Collider>(MeshShape(std::move(ground)));
}

/// Unseen walls behind the garden walls and out at sea behind the buoys, and a lid over them.
void Enclose(Scenery& scenery) {
    constexpr float kThick = 40;
    const Plot& inner = kWorld;
    const Plot outer = inner.Inset(-kThick);
    // The side walls run the full outer depth and the end walls the full outer width, so they
    // overlap at the corners and leave no gap.
    for (const Plot& wall :
         {Plot{outer.minX, outer.minZ, inner.minX, outer.maxZ}, Plot{inner.maxX, outer.minZ, outer.maxX, outer.maxZ},
          Plot{outer.minX, inner.maxZ, outer.maxX, outer.maxZ}, Plot{outer.minX, outer.minZ, outer.maxX, inner.minZ}}) {
        scenery.Solid({}, Over(wall, kHarbourFloor, kCeiling), layers::kBoundary);
    }
    scenery.Solid({}, Over(outer, kCeiling, kCeiling + kThick), layers::kBoundary);
}

/// What comes down at sea sinks there, as it does in the harbour.
void FloodTheSea(SceneObject& city) {
    // Half the depth below the surface is the box's middle: with a floor at -6 and water at -1,
    // the depth is 5 and the centre -3.5.
    const float depth = kWaterLevel - kHarbourFloor;
    for (const Plot& sea : kOpenSea) {
        SceneObject& water = city.AddChild("Sea", sea.Centre() + kUp * (kWaterLevel - depth / 2));
        water.layer = layers::kWater;
        water.tag = "Water";
        water.AddComponent<Collider>(BoxShape{{sea.Width(), depth, sea.Depth()}}).isTrigger = true;
    }
}

/// Places that are found on foot: a vehicle does not set them off.
void AddEventTriggers(SceneObject& city) {
    // The park's column and row are written out, so they must follow if that district moves. The
    // clock square grows a plot of no size by 18 on each side, which gives 36 by 36.
    constexpr struct {
        const char* event;
        Plot plot;
    } kPlaces[]{
        {"park_entered", kCity.Block(4, 2).Inset(StreetPlan::kPavementWidth)},
        {"harbour_entered", {kHarbour.minX, kHarbour.minZ, kHarbour.maxX, kHarbour.maxZ + 14}},
        {"clock_square_entered", Plot{kClockTower.x, kClockTower.z, kClockTower.x, kClockTower.z}.Inset(-18)},
    };
    for (const auto& place : kPlaces) {
        const Bounds box = Over(place.plot, 0, 12);
        SceneObject& object = city.AddChild("EventTrigger", box.Centre());
        object.layer = layers::kZone;
        object.AddComponent<Collider>(BoxShape{box.Size()}).isTrigger = true;
        auto& sender = object.AddComponent<EventSender>();
        sender.useTriggerEvent = true;
        sender.eventName = place.event;
    }
}

}  // namespace

void AddCity() {
    SceneObject& city = SceneObject::Create("City");
    Site site{{city, true}};
    LayOut(site);
    Enclose(site.scenery);
    site.scenery.Finish();
    AddGround(city);
    FloodTheSea(city);
    // LayOut has filled this list by now; the backdrop fills it too but spawns nothing from it.
    for (const PropSpot& spot : site.props) AddProp(city, spot);
    AddAdBoards(city);
    AddEventTriggers(city);
}

void AddCityBackdrop() {
    Site site{{SceneObject::Create("City"), false}};
    LayOut(site);
    site.scenery.LayWater(kHarbourBasin, kWaterLevel, kSeaColor);
    site.scenery.Finish();
}

}  // namespace halvex
