#pragma once

#include "content/city/scenery.h"

/// Fixed street furniture. Each piece has its front, or its reach, towards its pose's -z.
namespace halvex {

void PlaceStreetLamp(Scenery& scenery, const Pose& pose);
void PlaceLantern(Scenery& scenery, const Pose& pose);
void PlaceBench(Scenery& scenery, const Pose& pose);
void PlaceBusStop(Scenery& scenery, const Pose& pose);
void PlacePlanter(Scenery& scenery, const Pose& pose, float length, Color bloom);
/// A table with stools under a parasol.
void PlaceCafeTable(Scenery& scenery, const Vec3& position, Color color);
void PlaceKiosk(Scenery& scenery, const Pose& pose, std::string_view sign, Color color);
void PlaceFountain(Scenery& scenery, const Vec3& position);

}  // namespace halvex
