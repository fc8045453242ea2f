/*
 * Models the motorbike and assembles it into a drivable object. `BikeTemplate` prepares two lazy
 * meshes, bodywork and steering, and `BuildBike` uses them each time the template is run. The root
 * carries the chassis, collider and controllers; the visible parts hang from a "Frame" child, with
 * the handlebar below it as a part of its own so that it can turn. Seat, pegs and grips are placed
 * from `human::kBikeSeat`, which keeps the rider and the model in step.
 */
#include "content/models/vehicles/vehicle_shapes.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "gameplay/vehicles/bike.h"
#include "kits/motorbike/motorbike_controller.h"

namespace halvex {
namespace {

using namespace palette;
using namespace vehicle_fittings;
using namespace vehicle_shapes;

constexpr float kWheelRadius = 0.34f;
// Hubs stand one wheel radius above the ground, so the tyres touch y = 0. The axles are 1.52 m
// apart.
constexpr Vec3 kFrontHub{0, kWheelRadius, 0.76f};
constexpr Vec3 kRearHub{0, kWheelRadius, -0.76f};
constexpr Vec3 kHeadstock{0, 1, 0.46f};
constexpr Vec3 kSitPoint{0, 0, -0.28f};
// Has to agree with the line from `kHeadstock` to `kFrontHub`: 0.3 m forward over 0.66 m down is
// about 24.4 degrees.
constexpr float kRake = 24;  ///< Degrees by which the forks lean back.
constexpr Bounds kExtent{{-0.3f, 0, -1.1f}, {0.3f, 1.15f, 1.1f}};

void Engine(MeshBuilder& b) {
    b.BevelBox({0, 0.37f, 0}, {0.34f, 0.28f, 0.52f}, 0.06f, kCharcoal);
    b.Cylinder({-0.2f, 0.36f, -0.06f}, {0.2f, 0.36f, -0.06f}, 0.1f, kChrome);
    // Gives four fins, at 0.53, 0.58, 0.63 and 0.68; the next step would be 0.73 and ends the
    // loop.
    for (float y = 0.53f; y < 0.7f; y += 0.05f) b.Box({0, y, 0.1f}, {0.36f, 0.028f, 0.3f}, kSteel);
    b.Box({0, 0.6f, -0.04f}, {0.24f, 0.24f, 0.52f}, kInk);
}

// Models one side only; `Frame` calls it through `Mirrored` to get the other.
void Running(MeshBuilder& b) {
    // The peg's centre lies 3 cm below the rider's foot, so that the foot rests on it and not in
    // it.
    const Vec3 peg = kSitPoint + human::kBikeSeat.foot - Vec3{0, 0.03f, 0};
    b.Beam({0.13f, 0.38f, -0.2f}, kRearHub + Vec3{0.13f, 0, 0}, {0.04f, 0.08f}, kSteel);
    b.Beam({0.14f, 0.38f, -0.66f}, {0.12f, 0.74f, -0.5f}, {0.05f, 0.05f}, kYellow);
    b.Beam({0.04f, 0.92f, 0.46f}, {0.12f, 0.32f, 0.28f}, {0.045f, 0.045f}, kInk);
    b.Beam({0.1f, peg.y, peg.z}, peg + Vec3{0.08f, 0, 0}, {0.05f, 0.03f}, kInk);
    b.Gloss(0.6f).Beam({0.13f, 0.55f, 0.3f}, {0.17f, 0.22f, 0.26f}, {0.05f, 0.05f}, kChrome);
    b.Beam({0.17f, 0.22f, 0.28f}, {0.2f, 0.24f, -0.42f}, {0.05f, 0.05f}, kChrome);
    b.Cone({0.2f, 0.24f, -0.4f}, {0.23f, 0.45f, -0.98f}, 0.04f, 0.07f, kChrome, 6);
}

void Frame(MeshBuilder& b, Color paint) {
    Engine(b);
    b.Mirrored([&] { Running(b); });
    // The box is 0.1 high and centred 0.05 below the cushion height, which puts its top exactly
    // where the rider sits.
    b.BevelBox({0, human::kBikeSeat.cushion - 0.05f, -0.33f}, {0.28f, 0.1f, 0.54f}, 0.035f, kInk);
    b.Gloss(kPaintGloss);
    b.LoftZ({{{0, 0.78f, -0.1f}, {0.22f, 0.14f}},
             {{0, 0.85f, 0.08f}, {0.38f, 0.3f}},
             {{0, 0.87f, 0.28f}, {0.4f, 0.3f}},
             {{0, 0.89f, 0.44f}, {0.2f, 0.18f}}},
            paint, 8, 0.3f);
    b.LoftZ({{{0, 0.93f, -1.04f}, {0.14f, 0.07f}},
             {{0, 0.83f, -0.64f}, {0.32f, 0.2f}},
             {{0, 0.68f, -0.52f}, {0.3f, 0.16f}},
             {{0, 0.62f, -0.15f}, {0.3f, 0.2f}}},
            paint, 8, 0.4f);
    b.Gloss(0).Panel({0, 0.8f, -1.03f}, {0.17f, 0.11f}, kYellow);
    b.Glow(0.7f).Box({0, 0.92f, -1.05f}, {0.15f, 0.06f, 0.04f}, kRed);
}

/// Modelled where it stands on the bike, and then taken into the raked space of the headstock.
void Steering(MeshBuilder& b, Color paint) {
    // A point goes through the later push first: the headstock moves to the origin, and then the
    // tilt is applied. `BuildBike` hangs the mesh at `kHeadstock` with the opposite tilt, so at
    // rest each part is back where it was modelled, while the handlebar's own y axis runs along
    // the forks. Both scopes need names, or they would close at once.
    const auto raked = b.Push(kZero, Euler(kRake, 0, 0));
    const auto placed = b.Push(-kHeadstock);
    const Vec3 grip = kSitPoint + human::kBikeSeat.hand;
    b.Mirrored([&] {
        const Vec3 leg{0.1f, 0, 0};
        b.Beam(grip - Vec3{0.07f, 0, 0}, grip + Vec3{0.07f, 0, 0}, {0.045f, 0.045f}, kInk);
        b.Box(grip + Vec3{0, 0.17f, 0.1f}, {0.12f, 0.07f, 0.025f}, kInk);
        b.Beam(grip - Vec3{0.09f, 0, -0.02f}, grip + Vec3{0, 0.15f, 0.1f}, {0.015f, 0.015f}, kInk);
        b.Gloss(0.6f).Cylinder(kFrontHub + leg, kHeadstock + leg, 0.028f, kChrome, 6);
        b.Beam(kHeadstock, grip - Vec3{0.06f, 0, 0}, {0.03f, 0.03f}, kChrome);
    });
    b.Gloss(kPaintGloss);
    b.Extrude({{0.48f, 0.62f}, {0.62f, 0.73f}, {0.85f, 0.75f}, {1.04f, 0.64f}, {0.84f, 0.71f}, {0.63f, 0.69f}}, -0.085f,
              0.085f, paint);
    b.TaperedBox({0, 0.96f, 0.59f}, {0.28f, 0.26f, 0.22f}, {0.22f, 0.06f}, paint, {0, -0.04f});
    b.Beam({0, 1.08f, 0.56f}, {0, 1.2f, 0.49f}, {0.2f, 0.015f}, kGlass);
    b.Glow(0.8f).Cylinder({0, 0.92f, 0.62f}, {0, 0.92f, 0.71f}, 0.08f, kCream);
}

WheelMount AddWheel(SceneObject& frame, const Vec3& hub, float width) {
    // Static, so all bike wheels share one mesh whatever the paint.
    static const SharedMesh mesh = Mesh::Lazy(Bounds::Around(kZero, Vec3(2 * kWheelRadius)), [](MeshBuilder& b) {
        SpokedWheel(b, kWheelRadius, 0.14f, 0.23f, kChrome);
    });
    SceneObject& wheel = frame.AddChild("Wheel", hub);
    // Widens the wheel along its axle alone. The rear wheel's 1.45 makes it broader, while its
    // radius stays `kWheelRadius`, the value returned in the mount.
    wheel.SetLocalScale({width, 1, 1});
    AddMesh(wheel, mesh).drawDistance = 150;
    return {hub, kWheelRadius, wheel};
}

void BuildBike(SceneObject& root, const SharedMesh& bodywork, const SharedMesh& steering, Color paint, Stay stay) {
    AddChassis(root, 320, 120, WreckTemplate(paint, bodywork, {{-0.2f, 0.2f, -1}, {0.2f, 1, 0.45f}}));
    root.AddComponent<Collider>(CapsuleShape{0.32f, 2.1f, Axis::Z}, Vec3{0, 0.66f, 0});

    SceneObject& frame = root.AddChild("Frame");
    AddBodywork(frame, root, bodywork, stay).drawDistance = 150;
    // This pose undoes the one in `Steering`; change the two together, or the forks will miss the
    // front wheel.
    SceneObject& handlebar = frame.AddChild("Handlebar", kHeadstock, Euler(-kRake, 0, 0));
    AddMesh(handlebar, steering).drawDistance = 150;

    auto& controller = root.AddComponent<MotorbikeController>();
    controller.frame = frame;
    controller.handlebar = handlebar;
    // The front wheel comes first, then the rear. Both hang from the frame, so they move with it.
    controller.wheels = {AddWheel(frame, kFrontHub, 1), AddWheel(frame, kRearHub, 1.45f)};
    AddRoadNoise(controller, sounds::kBikeEngine, kRearHub);

    auto& bike = root.AddComponent<Bike>();
    bike.bikeDrive = controller;
    bike.enterTrigger = TriggerNames::BikeEnter;
    bike.exitTrigger = TriggerNames::BikeExit;
    AddWayIn(bike, kExtent, frame, kSitPoint);
    AddGrips(bike, human::kBikeSeat);
    // The grips are dereferenced here, so `AddGrips` has to come first. Under the handlebar they
    // follow the steering, and the rider's hands with them.
    bike.iKPoints.leftHand->SetParent(handlebar);
    bike.iKPoints.rightHand->SetParent(handlebar);
}

}  // namespace

Template BikeTemplate(Color paint, Stay stay) {
    // The meshes are made outside the build function and captured by it, so bikes from one
    // template share them, and a new paint needs a new template.
    const SharedMesh bodywork = Mesh::Lazy(kExtent, [paint](MeshBuilder& b) { Frame(b, paint); });
    const SharedMesh steering =
        Mesh::Lazy(Bounds::Around(kZero, Vec3(1.8f)), [paint](MeshBuilder& b) { Steering(b, paint); });
    return {"Bike", [=](SceneObject& root) { BuildBike(root, bodywork, steering, paint, stay); }};
}

}  // namespace halvex
