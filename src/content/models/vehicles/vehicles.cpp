/*
 * Sets out the vehicles that a mode starts with, makes the follow cameras and turns the traffic
 * table into templates. A parked car goes from design and paint through `CarTemplate` to `Park`,
 * which gives it a name of its own, while the bike, the helicopter and the tank keep their
 * templates' names. The cameras come from one function template and differ in follow component and
 * name.
 */
#include "content/models/vehicles/vehicles.h"

#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/palette.h"
#include "engine/render/camera.h"
#include "kits/car/car_camera.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/motorbike/motorbike_controller.h"

namespace halvex {
namespace {

using namespace palette;

// Holds the design by reference, so the design must outlive the entry; the table below names
// objects from `cars`.
struct PaintedCar {
    const CarDesign& design;
    Color paint;
};

const PaintedCar kTraffic[] = {
    {cars::kSaloon, kBlue},   {cars::kHatchback, kCoral}, {cars::kTaxi, kYellow},  {cars::kVan, kCream},
    {cars::kPickup, kBrick},  {cars::kOffRoader, kLeaf},  {cars::kSaloon, kCream}, {cars::kHatchback, kMint},
    {cars::kPolice, kNavy},   {cars::kRoadster, kTeal},   {cars::kSaloon, kPlum},  {cars::kOffRoader, kSand},
    {cars::kHatchback, kSky}, {cars::kVan, kOrange},
};

// Keeps the template's build function but replaces its name, which would otherwise be that of the
// design.
SceneObject& Park(const Template& vehicle, std::string name, const Pose& pose) {
    return Instantiate({std::move(name), vehicle.build}, pose);
}

SceneObject& ParkCar(const CarDesign& design, Color paint, std::string name, const Pose& pose) {
    return Park(CarTemplate({design, paint}, Stay::Parked), std::move(name), pose);
}

SceneObject& AskForAd(SceneObject& vehicle) {
    // The result is used unchecked, so the template must have put a `Vehicle` on this very object.
    vehicle.GetComponent<Vehicle>()->useAdToEnter = true;
    return vehicle;
}

/// On the line ahead of the ramp course's start, `x` metres to its right.
Pose StuntGrid(float x) {
    // The offset is turned with the start, so the grid stays 9 metres ahead whichever way the
    // course faces.
    const Pose start = sites::kStuntStart.ToPose();
    return {start.position + start.rotation * Vec3{x, 0, 9}, start.rotation};
}

template <class Follower>
SceneObject& AddChaseCamera(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    // Switched off before the camera goes on, so a new camera never sits on an active object here.
    object.SetActive(false);
    object.AddComponent<Camera>().nearClip = 0.15f;
    auto& follower = object.AddComponent<Follower>();
    follower.obstacles = layers::kSeenSolids | LayerMask{layers::kVehicle};
    follower.lowestFocus = sites::kWaterLevel + 1;
    return object;
}

}  // namespace

std::vector<Ref<SceneObject>> AddParkedVehicles() {
    return {ParkCar(cars::kSaloon, kTeal, "Car", sites::kCar.ToPose()),
            AskForAd(ParkCar(cars::kRoadster, kRed, "SportsCar", sites::kSportsCar.ToPose())),
            Instantiate(BikeTemplate(kOrange, Stay::Parked), sites::kBike.ToPose()),
            Instantiate(HelicopterTemplate(Stay::Parked), sites::kHelicopter.ToPose()),
            Instantiate(TankTemplate(Stay::Parked), sites::kTank.ToPose())};
}

std::vector<Ref<SceneObject>> AddStuntVehicles() {
    // `Car` and `SportsCar` are also names in the parked set, but there `Car` is a saloon and here
    // a roadster.
    return {ParkCar(cars::kRoadster, kOrange, "Car", StuntGrid(0)),
            AskForAd(ParkCar(cars::kRoadster, kPlum, "SportsCar", StuntGrid(5))),
            ParkCar(cars::kOffRoader, kYellow, "OffRoader", StuntGrid(-8)),
            Instantiate(BikeTemplate(kTeal, Stay::Parked), StuntGrid(-4))};
}

SceneObject& AddCarCamera() {
    return AddChaseCamera<CarCamera>("CarCamera");
}

SceneObject& AddBikeCamera() {
    return AddChaseCamera<MotorbikeCamera>("BikeCamera");
}

SceneObject& AddHelicopterCamera() {
    return AddChaseCamera<HelicopterCamera>("HelicopterCamera");
}

std::vector<TrafficCarTemplate> TrafficCarTemplates() {
    std::vector<TrafficCarTemplate> templates;
    for (const PaintedCar& car : kTraffic) {
        // Length and wheel radius travel beside the template, as they can't be read from it before
        // a car is built.
        templates.push_back({TrafficTwinTemplate({car.design, car.paint}), car.design.length, car.design.wheelRadius});
    }
    return templates;
}

}  // namespace halvex
