#pragma once

#include "content/city/scenery.h"
#include "engine/core/random.h"

namespace halvex {

/// The ground that a building covers. The pose is its middle, and the street is on its -z side.
struct Lot {
    Pose pose;
    Vec2 size{12, 12};
    bool openLeft = true;  ///< Whether no neighbour stands against that wall.
    bool openRight = true;
};

// Each draws its height, colours and trim from the stream.

/// Flats above a shop, under a flat roof.
void BuildShopHouse(Scenery& scenery, const Lot& lot, RandomStream& random);
/// Narrow and brightly plastered, with shutters and a tiled roof.
void BuildTownHouse(Scenery& scenery, const Lot& lot, RandomStream& random);
/// A family house with a porch.
void BuildVilla(Scenery& scenery, const Lot& lot, RandomStream& random);
void BuildWarehouse(Scenery& scenery, const Lot& lot, RandomStream& random);
/// Offices of about that height on a podium of shops.
void BuildTower(Scenery& scenery, const Lot& lot, float height, RandomStream& random);

}  // namespace halvex
