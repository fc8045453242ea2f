/*
 * Lines the pavements of one block with lamps, trees, seats and small props, varied by district.
 * The four sides are handled alike in local coordinates, with x along the kerb, and fixed
 * positions keep the items apart. Fixed furniture goes into the scenery, while loose props are
 * dropped on the site.
 */
#include "content/city/districts/districts.h"
#include "content/city/furniture.h"
#include "content/city/plants.h"
#include "content/city/streets.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

constexpr float kLine = StreetPlan::kFurnitureLine - StreetPlan::kRoadHalfWidth;  // From the kerb.

Tree StreetTreeOf(District district) {
    switch (district) {
        case District::OldTown: return Tree::Cypress;
        case District::Park: return Tree::Blossom;
        case District::Plaza: return Tree::Palm;
        default: return Tree::Round;
    }
}

void PlantStreetTree(Site& site, const Pose& pose, District district) {
    const Vec3 foot = pose.position;
    PlantTree(site.scenery, foot, StreetTreeOf(district));
    // Lay takes no pose, so the patch of soil is modelled in world coordinates from `foot`.
    site.scenery.Lay(Standing({1.2f, 0.1f, 1.2f}, foot), [=](MeshBuilder& b, Detail detail) {
        if (detail == Detail::Near) b.Tile(foot + kUp * surfaces::Coat(3), {1.1f, 1.1f}, palette::kWood.Shaded(0.8f));
    });
}

}  // namespace

void FurnishPavements(Site& site, const Plot& block, District district) {
    // Bins are listed twice, so they come up two times in five.
    constexpr Prop kProps[]{Prop::Bin, Prop::Bin, Prop::Hydrant, Prop::Postbox, Prop::NewsBox};
    const bool lanterns = district == District::OldTown || district == District::Homes || district == District::Park;
    for (int side = 0; side < 4; ++side) {
        const auto at = [&](float x, float yaw = 0) { return Within(SideOf(block, side), {x, 0, kLine}, yaw); };
        // The plaza's car park opens to the north.
        if (district == District::Plaza && side == 2) continue;

        for (const float x : {-22.0f, 0.0f, 22.0f}) (lanterns ? PlaceLantern : PlaceStreetLamp)(site.scenery, at(x));
        site.Drop(site.random.Pick(kProps), at(side % 2 == 0 ? 19.5f : -19.5f));
        if (district == District::Docks) {
            for (const float x : {-12.0f, -10.0f}) site.Drop(Prop::Cone, at(x));
            // Docks get no trees, benches or bus stops, and draw no number for one.
            continue;
        }

        // One draw for each side that gets here, whatever the district. Homes may get a bus stop,
        // but no bench in its place.
        const bool busStop = site.random.Chance(0.14f);
        // These positions keep clear of the lamps at -22, 0 and 22 and leave 8 free for the bus
        // stop or bench.
        for (const float x : {-16.0f, -7.0f, 15.0f}) PlantStreetTree(site, Within(at(x), kForward * 0.35f), district);
        if (busStop) {
            PlaceBusStop(site.scenery, at(8));
        } else if (district != District::Homes) {
            PlaceBench(site.scenery, Within(at(8), kForward * 0.25f, 180));
        }
    }
}

}  // namespace halvex
