/*
 * Models a tank from simple shapes and assembles it into a drivable vehicle. The mesh functions
 * describe tracks, road wheel, hull and turret, and static handles let every tank share the
 * results. AddTankModel places those meshes and records the moving ones in a TankRotator.
 * BuildTank then adds the controller, camera and gun, several of which need the turret object that
 * AddTankModel has made.
 */
#include "content/models/launchers.h"
#include "content/models/vehicles/vehicle_shapes.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "gameplay/vehicles/tank.h"
#include "gameplay/vehicles/vehicle_parts.h"
#include "kits/car/car_controller.h"
#include "kits/driving/chase_camera.h"
#include "kits/driving/geared_wheel.h"

namespace halvex {
namespace {

using namespace palette;
using namespace vehicle_fittings;

constexpr Color kArmour = kOlive;
constexpr Color kDarkArmour = kOlive.Shaded(0.72f);
// The whole tank without its gun. It sizes the enter volume and bounds the track mesh, while the
// smaller kHull below serves as the collider and the wreck's box.
constexpr Bounds kExtent{{-1.6f, 0, -2.7f}, {1.6f, 2.1f, 2.7f}};
constexpr Bounds kHull{{-1.6f, 0.42f, -2.6f}, {1.6f, 1.36f, 2.6f}};
constexpr float kTrackInner = 0.92f;
constexpr float kTrackOuter = 1.52f;
constexpr float kWheelRadius = 0.33f;
// Its y is the top of kHull, so the turret sits on the hull's collider. With the turret straight
// ahead, the muzzle is at y = 1.36 + 0.38 = 1.74 and z = -0.15 + 3.7 = 3.55 in the tank's space.
constexpr Vec3 kTurretRing{0, 1.36f, -0.15f};
constexpr Vec3 kMuzzle{0, 0.38f, 3.7f};  ///< In the turret's space.

/// The (z, y) of each wheel's centre within a track.
constexpr Vec2 kRoadWheels[] = {{-2.2f, 0.6f},  {-1.45f, 0.39f}, {-0.73f, 0.39f}, {0, 0.39f},
                                {0.73f, 0.39f}, {1.45f, 0.39f},  {2.2f, 0.6f}};

constexpr Handling kHandling{.topSpeed = 17, .reverseSpeed = 8, .acceleration = 7, .pivotRate = 70};

void Tracks(MeshBuilder& b) {
    b.Mirrored([&] {
        // The outline is in (z, y), as in kRoadWheels, and is drawn out along x from the inner to
        // the outer face of one track.
        b.Extrude({{-1.65f, 0},
                   {1.65f, 0},
                   {2.48f, 0.3f},
                   {2.62f, 0.62f},
                   {2.42f, 0.98f},
                   {-2.42f, 0.98f},
                   {-2.62f, 0.62f},
                   {-2.48f, 0.3f}},
                  kTrackInner, kTrackOuter, kCharcoal.Shaded(1.25f));
    });
}

void RoadWheel(MeshBuilder& b) {
    b.Cylinder({-0.05f, 0, 0}, {0.05f, 0, 0}, kWheelRadius, kInk, 10);
    b.Mirrored([&] {
        // The discs lie at x = 0.055 and 0.06, just beyond the cylinder's end at 0.05, so that the
        // surfaces do not flicker through one another.
        b.Disc({0.055f, 0, 0}, kRight, kWheelRadius - 0.06f, kArmour, 10);
        // Two dark spots, at 0 and 180 degrees. Without them a turning wheel would look almost
        // still.
        for (float angle = 0; angle < 360; angle += 180) {
            b.Disc(AngleAxis(angle, kRight) * Vec3{0.06f, 0.15f, 0}, kRight, 0.075f, kInk, 6);
        }
    });
}

void Hull(MeshBuilder& b) {
    b.Extrude({{-2.1f, 0.4f}, {2, 0.4f}, {2.6f, 1}, {-2.5f, 1}}, -kTrackInner, kTrackInner, kDarkArmour);
    b.TaperedBox({0, 1.18f, 0}, {3.1f, 0.36f, 5.2f}, {2.5f, 3.8f}, kArmour, {0, -0.45f});
    b.Box({0, 1.37f, -1.85f}, {1.5f, 0.04f, 0.8f}, kInk);
    // Five bars, at z = -2.15, -2, -1.85, -1.7 and -1.55. They stand 0.02 above the dark plate,
    // which shows between them.
    for (float z = -2.15f; z < -1.5f; z += 0.15f) b.Box({0, 1.39f, z}, {1.5f, 0.04f, 0.07f}, kDarkArmour);
    b.Box({-0.5f, 1.34f, 1.4f}, {0.55f, 0.12f, 0.45f}, kDarkArmour);
    b.Mirrored([&] {
        b.Extrude({{-2.68f, 0.88f}, {-2.58f, 1.05f}, {2.52f, 1.05f}, {2.72f, 0.84f}, {2.45f, 0.99f}, {-2.5f, 0.99f}},
                  kTrackInner - 0.02f, 1.6f, kDarkArmour);
        for (const float z : {-1.62f, -0.54f, 0.54f, 1.62f}) b.Box({1.6f, 0.88f, z}, {0.05f, 0.3f, 1.03f}, kArmour);
        b.Cylinder({0.1f, 1.2f, -2.68f}, {0.85f, 1.2f, -2.68f}, 0.22f, kBrick);
        b.Box({1.12f, 1.17f, 2.2f}, {0.26f, 0.2f, 0.2f}, kDarkArmour);
        b.Glow(0.8f).Box({1.12f, 1.18f, 2.3f}, {0.18f, 0.12f, 0.03f}, kCream);
        b.Box({1.25f, 1.14f, -2.55f}, {0.18f, 0.09f, 0.06f}, kRed);
    });
}

void Turret(MeshBuilder& b) {
    // Makes one level outline of the turret: four corners down the right side from front to back,
    // then their mirror images from back to front, so that the eight points run round in a single
    // loop. `front` is scaled too: the top ring's front edge is at z = 0.9 * 0.76 = 0.684.
    const auto ring = [](float y, float scale, float front) {
        std::vector<Vec3> points;
        for (const Vec2 corner : {Vec2{0.5f, front}, {1.1f, 0.35f}, {1.05f, -0.7f}, {0.7f, -1.3f}}) {
            points.emplace_back(corner.x * scale, y, corner.y * scale);
        }
        // The index stays within the first four points while the list grows, and counting down
        // keeps the outline from crossing itself.
        for (int i = 3; i >= 0; --i) points.push_back(points[i] * Vec3{-1, 1, 1});
        return points;
    };
    b.Cylinder(kZero, {0, 0.1f, 0}, 0.85f, kInk, 10);
    // The rings have the same number of points in the same order, so corresponding corners join
    // up. The widest is the middle one, and the armour slopes inwards above and below it.
    b.Loft({ring(0.08f, 0.9f, 1.2f), ring(0.28f, 1, 1.25f), ring(0.74f, 0.76f, 0.9f)}, kArmour);

    // A point on the gun's axis, at the muzzle's height. The parts of the barrel are placed with
    // it, so moving kMuzzle up or down moves the gun as a whole.
    const auto along = [](float z) { return Vec3{0, kMuzzle.y, z}; };
    b.BevelBox(along(1.15f), {0.62f, 0.46f, 0.5f}, 0.08f, kDarkArmour);
    b.Cone(along(1.3f), along(kMuzzle.z - 0.3f), 0.13f, 0.09f, kArmour);
    b.Cylinder(along(2.1f), along(2.55f), 0.15f, kDarkArmour);
    // Starts at z = 3.34, before the barrel ends at 3.4, so no gap shows at the joint.
    b.Cylinder(along(kMuzzle.z - 0.36f), kMuzzle, 0.15f, kCharcoal);
    b.Disc(along(kMuzzle.z + 0.005f), kForward, 0.09f, kBlack, 8);

    b.Cone({0.32f, 0.74f, -0.3f}, {0.32f, 0.92f, -0.3f}, 0.36f, 0.3f, kDarkArmour);
    b.Beam({0.32f, 1, -0.15f}, {0.32f, 1.03f, 0.65f}, {0.05f, 0.05f}, kInk);
    b.Box({0.32f, 0.98f, -0.05f}, {0.12f, 0.14f, 0.34f}, kInk);
    b.Box({-0.42f, 0.8f, 0.25f}, {0.26f, 0.14f, 0.2f}, kDarkArmour);
    b.Beam({-0.5f, 0.7f, -0.8f}, {-0.55f, 2, -0.95f}, {0.02f, 0.02f}, kInk);
    b.Box({0, 0.42f, -1.36f}, {1.2f, 0.36f, 0.36f}, Mix(kSand, kOlive, 0.45f));
    b.Mirrored([&] {
        for (const float z : {-0.3f, -0.12f, 0.06f})
            b.Cylinder({0.9f, 0.45f, z}, {1.12f, 0.66f, z + 0.08f}, 0.055f, kInk, 5);
    });
}

SharedMesh HullMesh() {
    // These bounds are written by hand and must be widened if Hull outgrows them. The exhaust
    // already reaches back to z = -2.68 - 0.22 = -2.9. The body and the wreck share this mesh.
    static const SharedMesh mesh = Mesh::Lazy({{-1.7f, 0, -3}, {1.7f, 1.5f, 2.8f}}, Hull);
    return mesh;
}

/// The hull with its tracks and road wheels, and the turret on top.
TankRotator& AddTankModel(SceneObject& root, Stay stay) {
    static const SharedMesh tracks = Mesh::Lazy(kExtent, Tracks);
    static const SharedMesh wheel = Mesh::Lazy(Bounds::Around(kZero, Vec3(2 * kWheelRadius)), RoadWheel);
    static const SharedMesh turret = Mesh::Lazy({{-1.2f, 0, -1.6f}, {1.2f, 2, kMuzzle.z}}, Turret);

    auto& rotator = root.AddComponent<TankRotator>();
    MeshRenderer& renderer = AddBodywork(root, root, tracks, stay);
    // Part 0 is the track mesh that was passed to AddBodywork. The treads' material goes on it
    // alone, and the hull follows as a second part.
    renderer.parts[0].material = MakeMaterial({.shading = Shading::Treads});
    renderer.parts.push_back({HullMesh()});
    rotator.bodyRenderer = renderer;
    for (const float side : {-kTrackOuter, kTrackOuter}) {
        for (const Vec2& hub : kRoadWheels) {
            // `hub` is (z, y), hence the swap: the first wheel on the left is at {-1.52, 0.6,
            // -2.2}. Centred on the track's outer face, each wheel is half sunk into it.
            rotator.wheelModels.push_back(AddDetail(root, "RoadWheel", {side, hub.y, hub.x}, wheel));
        }
    }
    rotator.rotator = root.AddChild("Turret", kTurretRing);
    // Takes the body's distance so that hull and turret disappear together.
    AddMesh(*rotator.rotator, turret).drawDistance = renderer.drawDistance;
    return rotator;
}

// For each degree of this wheel the road wheels turn a radian, so it is geared down until they no longer strobe. After
// 25 degrees they have made four turns and the tracks have moved by one bar, and nobody sees it start again.
SceneObject& AddDriveWheel(CarController& controller) {
    // An object without a mesh; it exists for its rotation, which the rotator takes as the source
    // for the visible wheels.
    auto& wheel = controller.Object().AddChild("DriveWheel").AddComponent<GearedWheel>();
    wheel.vehicle = controller;
    wheel.degreesPerMetre = 4.5f;
    // In degrees, used up after 25 / 4.5 = 5.6 m of driving. As 25 radians are 3.98 turns, the
    // road wheels are almost back where they began.
    wheel.period = 25;
    return wheel.Object();
}

void BuildTank(SceneObject& root, Stay stay) {
    AddChassis(root, 2400, 900, WreckTemplate(kArmour, HullMesh(), kHull));
    AddSolid(root, kHull);
    // A box for the turret. It belongs to the root, so it does not turn with the turret, and the
    // gun has no collider.
    AddSolid(root, {{-1, 1.36f, -1.3f}, {1, 2.1f, 1}});
    TankRotator& rotator = AddTankModel(root, stay);

    auto& controller = root.AddComponent<CarController>();
    // Four wheels carry the tank in physics, whatever the number of road wheels drawn. Their
    // centres are as high as their radius, 0.4, so they touch the ground at y = 0, beneath the
    // tracks.
    for (const float z : {-1.8f, 1.8f}) {
        for (const float x : {-1.25f, 1.25f}) controller.wheels.push_back({{x, 0.4f, z}, 0.4f});
    }
    rotator.wheelModelSource = AddDriveWheel(controller);
    controller.handling = kHandling;
    controller.engineSound = AddLoop(root, sounds::kTankEngine);
    AddCrashEffects(controller);

    auto& camera = root.AddComponent<CameraConfig>();
    camera.TPSDistance = 8.5f;
    camera.TPSHeight = 3.6f;
    camera.angle = -10;
    // The heading is tied to the turret, not to the hull.
    root.AddComponent<CameraHeading>().part = rotator.rotator;

    auto& tank = root.AddComponent<Tank>();
    tank.carController = controller;
    // The muzzle is a child of the turret, so it turns with it.
    tank.weaponLauncher = AddTankGun(root, rotator.rotator->AddChild("Muzzle", kMuzzle));
    AddWayIn(tank, kExtent, root, {0, 0.6f, 0});
}

}  // namespace

Template TankTemplate(Stay stay) {
    return {"Tank", [stay](SceneObject& root) { BuildTank(root, stay); }};
}

}  // namespace halvex
