#pragma once

#include "content/models/vehicles/car_design.h"
#include "engine/render/mesh.h"

namespace halvex {

/// The meshes of one design in one paint, which all copies of it share. Each is modelled when it is first drawn.
struct CarModel {
    static constexpr float kWheelRadius = 0.36f;  ///< Of `Wheel`, which each design scales to its own.

    /// `design` must outlive the meshes.
    CarModel(const CarDesign& design, Color paint);

    static SharedMesh Wheel();

    const CarDesign& design;
    Color paint;

    SharedMesh body;  ///< Empty of people, and without the driver's door.
    SharedMesh glass;
    SharedMesh door;  ///< This and its glass have their origin at the hinge.
    SharedMesh doorGlass;
    SharedMesh tailLamps;
    SharedMesh brakeFlares;
    SharedMesh trafficBody;  ///< Complete with door, tail lamps and a driver.
    SharedMesh trafficGlass;
    SharedMesh silhouette;  ///< Everything, wheels too, for the distance.
};

}  // namespace halvex
