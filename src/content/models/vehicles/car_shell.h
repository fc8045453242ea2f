#pragma once

#include "content/models/vehicles/car_design.h"

/// A car's pressed steel and glass. Whatever takes no side is modelled on the right, to be mirrored.
namespace halvex::car_shell {

/// Everything painted, with a gap for the driver's door.
void Body(MeshBuilder& b, const CarDesign& car, Color paint);
/// The windows, without that of the driver's door.
void Glazing(MeshBuilder& b, const CarDesign& car);
/// The right-hand door with its handle and mirror.
void Door(MeshBuilder& b, const CarDesign& car, Color paint);
void DoorWindow(MeshBuilder& b, const CarDesign& car);
/// The whole car in a few faces, for the distance.
void Silhouette(MeshBuilder& b, const CarDesign& car, Color paint);

}  // namespace halvex::car_shell
