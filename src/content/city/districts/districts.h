#pragma once

#include "content/city/site.h"

namespace halvex {

// Each fills a block within its building line.
void BuildDowntown(Site& site, const Plot& plot);
void BuildShops(Site& site, const Plot& plot);
void BuildOldTown(Site& site, const Plot& plot);
void BuildHomes(Site& site, const Plot& plot);
void BuildDocks(Site& site, const Plot& plot);
void BuildPark(Site& site, const Plot& plot);
void BuildPlaza(Site& site, const Plot& plot);

/// Lamps, trees, benches and props on the furniture line round a block, which is given from kerb to kerb.
void FurnishPavements(Site& site, const Plot& block, District district);

// What lies outside the ring road.
void BuildWaterfront(Site& site);
void BuildCountryside(Site& site);
void BuildRampCourse(Site& site);

}  // namespace halvex
