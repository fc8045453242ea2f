/*
 * Assembles cars as scene objects from a CarModel's meshes and its design's measurements, in three
 * kinds: one to drive, one for traffic and one only to look at. The functions at the end return a
 * named Template, whose lambda does the building on the root it is handed. The drivable and
 * traffic kinds share chassis, wheels and brake flares, and the traffic kind carries a Template of
 * the drivable one in its trigger. Wheels have to be added before the road noise, which is placed
 * at the last hub.
 */
#include "content/models/vehicles/vehicle_shapes.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/models/vehicles/vehicles.h"
#include "content/sounds/sounds.h"
#include "gameplay/vehicles/car.h"
#include "gameplay/vehicles/vehicle_parts.h"
#include "gameplay/vehicles/vehicle_trigger.h"
#include "kits/car/car_controller.h"

namespace halvex {
namespace {

using namespace vehicle_fittings;

constexpr float kHitPoints = 200;
constexpr float kGroundClearance = 0.32f;

Bounds Extent(const CarDesign& car) {
    return {{-car.Side(), 0, -car.Nose()}, {car.Side(), car.roofHeight, car.Nose()}};
}

// The bumpers are cut away below, so that they clear the foot of a ramp.
Rigidbody& AddCarChassis(SceneObject& root, const CarModel& model) {
    const CarDesign& car = model.design;
    Bounds shell = Extent(car);
    shell.min.y = car.Sill();
    Rigidbody& body = AddChassis(root, car.mass, kHitPoints, WreckTemplate(model.paint, model.body, shell));
    std::vector<Vec3> corners;
    // Sixteen corners: over the axles the full width from 0.32 m up, at the bumpers nine tenths of
    // it from 0.47 m.
    for (const float x : {-car.Side(), car.Side()}) {
        for (const float end : {-1.0f, 1.0f}) {
            corners.emplace_back(x, kGroundClearance, end * car.wheelBase / 2);
            corners.emplace_back(x * 0.9f, kGroundClearance + 0.15f, end * car.Nose());
            corners.emplace_back(x * 0.9f, car.beltHeight, end * car.Nose());
            corners.emplace_back(x, car.beltHeight, end * car.wheelBase / 2);
        }
    }
    root.AddComponent<Collider>(HullShape(corners));
    // A convex hull can't follow the step from bonnet to roof, so the cabin is a box of its own
    // above the belt.
    AddSolid(root, {{0.2f - car.Side(), car.beltHeight, car.deck},
                    {car.Side() - 0.2f, car.roofHeight, car.roofFront + 0.2f}});
    return body;
}

std::vector<WheelMount> AddWheels(SceneObject& root, const CarDesign& car) {
    SceneObject& wheels = root.AddChild(std::string(TrafficCarTemplate::kWheels));
    std::vector<WheelMount> mounts;
    // Front pair first, left before right, so the last mount is the rear right wheel.
    for (const float end : {1.0f, -1.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 hub = car.Hub() * Vec3{side, 1, end};
            SceneObject& wheel = AddDetail(wheels, "Wheel", hub, CarModel::Wheel());
            // The shared mesh has a radius of 0.36 m, so a design with 0.45 m wheels scales it by
            // 1.25, its width included.
            wheel.SetLocalScale(Vec3(car.wheelRadius / CarModel::kWheelRadius));
            mounts.push_back({hub, car.wheelRadius, wheel});
        }
    }
    return mounts;
}

SceneObject& AddBrakeFlares(SceneObject& root, const CarModel& model) {
    // One material for every car's flares. They start inactive, and cast no shadow since they only
    // add light.
    static const SharedMaterial light = MakeMaterial({.shading = Shading::Additive});
    SceneObject& flares = root.AddChild(std::string(TrafficCarTemplate::kBrakeLights));
    MeshRenderer& renderer = AddMesh(flares, model.brakeFlares, light);
    renderer.castsShadow = false;
    renderer.drawDistance = 120;
    flares.SetActive(false);
    return flares;
}

void AddDrivableBodywork(SceneObject& root, const CarModel& model, Stay stay) {
    MeshRenderer& renderer = AddBodywork(root, root, model.body, stay);
    renderer.farMesh = model.silhouette;
    // The order counts: materialIndex below names this part as 1, after the body at 0, so a part
    // inserted before it would give the brake light the wrong one.
    renderer.parts.push_back({model.tailLamps, MakeMaterial({.emission = Color::Hex(0xff2a18)})});
    renderer.parts.push_back({model.glass, vehicle_shapes::GlassMaterial()});

    auto& brakeLight = root.AddComponent<BrakeLight>();
    brakeLight.renderer = renderer;
    brakeLight.materialIndex = 1;
    brakeLight.flares = {AddBrakeFlares(root, model)};
}

void BuildCar(SceneObject& root, const CarModel& model, Stay stay) {
    const CarDesign& design = model.design;
    AddCarChassis(root, model);
    AddDrivableBodywork(root, model, stay);

    auto& controller = root.AddComponent<CarController>();
    controller.wheels = AddWheels(root, design);
    controller.handling = {
        .topSpeed = design.topSpeed, .acceleration = design.acceleration, .cornering = design.cornering};
    controller.starterClip = &sounds::kEngineStart;
    // Reads back(), so the wheels must be in place first; on an empty list that would be
    // undefined.
    AddRoadNoise(controller, sounds::kCarEngine, controller.wheels.back().hub);

    auto& camera = root.AddComponent<CameraConfig>();
    camera.TPSDistance = design.Nose() + 4.4f;
    camera.TPSHeight = design.roofHeight + 0.1f;
    camera.angle = -4;

    auto& car = root.AddComponent<Car>();
    car.carController = controller;
    car.doorAnimator = AddDoor(root, design.DoorHinge(), model.door, model.doorGlass);
    AddWayIn(car, Extent(design), root, design.SitPoint());
    AddGrips(car, human::kCarSeat);
}

void BuildTrafficCar(SceneObject& root, const CarModel& model) {
    const CarDesign& design = model.design;
    // Physics forces don't move a kinematic body, so whatever drives this car must set its
    // position.
    AddCarChassis(root, model).SetKinematic(true);
    AddWheels(root, design);
    AddBrakeFlares(root, model);

    // The traffic recycles its own cars.
    MeshRenderer& renderer = AddBodywork(root, root, model.trafficBody, Stay::Parked);
    renderer.farMesh = model.silhouette;
    renderer.parts.push_back({model.trafficGlass, vehicle_shapes::GlassMaterial()});

    auto& trigger = AddEnterVolume(root, Extent(design)).AddComponent<TrafficVehicleTrigger>();
    // Only the recipe is stored; no drivable car is built until the template is run.
    trigger.originalCar = CarTemplate(model, Stay::UntilLeftBehind);
    trigger.parent = root;
    trigger.doorPoint = AddDoorPoint(root, Extent(design), design.SitPoint().z);
}

void BuildShowCar(SceneObject& root, const CarModel& model) {
    const SharedMaterial glass = vehicle_shapes::GlassMaterial();
    root.AddComponent<MeshRenderer>().parts = {{model.body}, {model.tailLamps}, {model.glass, glass}};
    // The door's meshes have their origin at the hinge, so they hang from a child placed there.
    root.AddChild("Door", model.design.DoorHinge()).AddComponent<MeshRenderer>().parts = {{model.door},
                                                                                          {model.doorGlass, glass}};
    AddWheels(root, model.design);
}

}  // namespace

Template CarTemplate(const CarModel& model, Stay stay) {
    // Captures the model by copy, so a temporary CarModel will do. The copy still refers to the
    // same CarDesign, which must outlive the template.
    return {std::string(model.design.name), [model, stay](SceneObject& root) { BuildCar(root, model, stay); }};
}

Template ShowCarTemplate(const CarModel& model) {
    return {"ShowCar", [model](SceneObject& root) { BuildShowCar(root, model); }};
}

Template TrafficTwinTemplate(const CarModel& model) {
    return {"TrafficCar", [model](SceneObject& root) { BuildTrafficCar(root, model); }};
}

}  // namespace halvex
