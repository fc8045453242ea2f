/*
 * Builds the harbour's contents below one root: the wave surface and water trigger, the walls that
 * hold the craft in, four craft to steer and some loose flotsam. Berths place things relative to
 * the quay, and AddAfloat gives most of them mesh, box and rigidbody. One of two floating
 * behaviours is then added, followed by a controller where there is one. The coaster is put
 * together separately because its axes are turned. Collider boxes take their sizes from the same
 * hull constants as the models.
 */
#include "content/harbour/harbour_craft.h"

#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/boat_models.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "gameplay/boats/boat_controller_script.h"
#include "gameplay/boats/follow_target.h"
#include "gameplay/boats/my.h"
#include "gameplay/boats/object_float_script.h"
#include "gameplay/boats/ship_controller.h"
#include "gameplay/boats/water_boat.h"
#include "gameplay/boats/water_float.h"

namespace halvex {
namespace {

using boat_models::HullSize;
using sites::kHarbourBasin;
using sites::kWaterLevel;

// Cells along each side of the wave mesh; both the mesh's Dimension and its scale come from this,
// so the surface keeps covering the basin when it changes.
constexpr int kWaveCells = 20;
constexpr float kHullFriction = 0.05f;

/// A place on the water.
struct Berth {
    float east;  ///< Metres from the middle of the quay.
    float out;   ///< Metres from the quay.
    float yaw = 0;

    // The quay is the basin's edge at maxZ, so a larger `out` moves towards smaller z. The height
    // is the still water level, which makes an object's origin its waterline.
    Vec3 Position() const { return {kHarbourBasin.Centre().x + east, kWaterLevel, kHarbourBasin.maxZ - out}; }
};

void AddWater(SceneObject& harbour) {
    SceneObject& surface = harbour.AddChild("Waves", {kHarbourBasin.minX, 0, kHarbourBasin.minZ});
    // Scaled about as much in height as across, so that the mesh's normals hold for the world.
    const Vec3 cell = Vec3{kHarbourBasin.Width(), kHarbourBasin.Width(), kHarbourBasin.Depth()} / float{kWaveCells};
    surface.SetLocalScale(cell);
    auto& waves = surface.AddComponent<Waves>();
    waves.Dimension = kWaveCells;
    waves.material = MakeMaterial({.tint = sites::kSeaColor, .shading = Shading::Water});
    // Heights are in the mesh's own units and get multiplied by the scale, hence the division by
    // cell.y: 0.3f / cell.y comes out as 0.3 m in the world.
    waves.Octaves = {
        // Heights are measured from y = 0, so a still octave at its lowest brings the water down to its level.
        {.height = -kWaterLevel / cell.y, .alternate = true},
        {.speed = {1.3f, 0}, .scale = {11.3f, 9.1f}, .height = 0.3f / cell.y, .alternate = true},
        {.speed = {3, 5}, .scale = {5.3f, 4.7f}, .height = 0.5f / cell.y},
    };

    // The trigger fills the basin from floor to still water level. Its centre lies half the depth
    // below the surface; with the level at -1 and the floor at -7, a box 6 m deep would be centred
    // at -4.
    const float depth = kWaterLevel - sites::kHarbourFloor;
    SceneObject& water = harbour.AddChild("Water", kHarbourBasin.Centre() + kUp * (kWaterLevel - depth / 2));
    water.layer = layers::kWater;
    water.tag = "Water";
    water.AddComponent<Collider>(BoxShape{{kHarbourBasin.Width(), depth, kHarbourBasin.Depth()}}).isTrigger = true;

    for (const float east : {-55.0f, 0.0f, 55.0f}) {
        AddLoop(harbour.AddChild("Lapping", Berth{east, 6}.Position()), sounds::kWaves, 0.7f).playOnEnable = true;
    }
}

// The craft follow the sticks wherever the player is, and press on the walls for as long as those are held. So the
// walls that they meet are far thicker and higher than those that are seen.
void AddBoom(SceneObject& harbour) {
    constexpr float kThickness = 40;
    const Plot inside = kHarbourBasin.Inset(1.5f);
    // Adding one thickness to the reach sets each wall's centre half a thickness outside the inset
    // plot, so its inner face lies just on the edge. For an inside width of 100 m, the centre is
    // at 70 m and the wall runs from 50 to 90 m.
    const Vec3 reach{inside.Width() + kThickness, 0, inside.Depth() + kThickness};
    SceneObject& boom = harbour.AddChild("Boom", inside.Centre());
    boom.layer = layers::kBoom;
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        // Masking out the wall's own axis leaves just the thickness there, while the other axes
        // get their full reach plus 40 m. The walls therefore overlap at the corners and leave no
        // gap.
        const Vec3 size = Vec3{reach.x, 400, reach.z} * (1.0f - glm::abs(side)) + kThickness;
        // Without friction a craft that is pressed against the wall can slide along it.
        boom.AddComponent<Collider>(BoxShape{size}, side * reach / 2.0f).friction = 0;
    }
}

// Gives an object its mesh, box and body, but nothing that holds it up; the caller adds that with
// RideTheWaves or FloatLevel. The box is centred on the origin, which lies at the waterline.
SceneObject& AddAfloat(SceneObject& harbour, std::string name, const Berth& berth, SharedMesh mesh, const Vec3& size) {
    SceneObject& object = harbour.AddChild(std::move(name), berth.Position(), Yaw(berth.yaw));
    object.layer = layers::kBoat;
    // Longer craft are seen from farther off: a crate of 1 m is drawn up to 100 m away, a hull of
    // 8 m up to 380 m.
    AddMesh(object, std::move(mesh)).drawDistance = 60 + 40 * size.z;
    object.AddComponent<Collider>(BoxShape{size}).friction = kHullFriction;
    auto& body = object.AddComponent<Rigidbody>();
    body.drag = 1;
    body.angularDrag = 4;
    return object;
}

// Hangs three points below the object, one at the bow and two further aft, port and starboard.
// Their offsets add up to zero, so they balance about the origin: at a length of 4 m they lie at z
// = 2, -1 and -1.
void RideTheWaves(SceneObject& object, float length, float beam) {
    auto& floating = object.AddComponent<WaterFloat>();
    floating.AirDrag = 1.5f;
    floating.WaterDrag = 2.5f;
    floating.WaterLine = kWaterLevel;
    for (const Vec3& point :
         {Vec3{0, 0, length / 2}, Vec3{-beam / 2, 0, -length / 4}, Vec3{beam / 2, 0, -length / 4}}) {
        floating.FloatPoints.emplace_back(object.AddChild("FloatPoint", point));
    }
}

// The simpler way to float, set by one water level and needing no points on the object. It suits
// the small barrel and crate, and also the ship, whose own z axis points down, so that points laid
// out in its x and z would not lie flat.
void FloatLevel(SceneObject& object) {
    auto& floating = object.AddComponent<ObjectFloatScript>();
    floating.waterLevel = kWaterLevel;
    floating.floatThreshold = 0.8f;
    floating.downForce = 0;
}

SceneObject& AddBoat(SceneObject& harbour, std::string name, const Berth& berth, SharedMesh mesh,
                     const HullSize& hull) {
    // The box reaches as far below the waterline as the freeboard rises above it; the draught
    // plays no part in it.
    SceneObject& boat =
        AddAfloat(harbour, std::move(name), berth, std::move(mesh), {hull.beam, 2 * hull.freeboard, hull.length});
    RideTheWaves(boat, hull.length, hull.beam);
    return boat;
}

void AddSpeedboat(SceneObject& harbour) {
    SceneObject& boat = AddBoat(harbour, "Boat", {9, 13, 110}, boat_models::Speedboat(), boat_models::kSpeedboat);
    // Just behind the stern, and a child of the boat, so that engine sound and spray move with the
    // hull.
    SceneObject& motor = boat.AddChild("Motor", {0, 0, -boat_models::kSpeedboat.length / 2 - 0.2f});
    AddMesh(motor, boat_models::OutboardMotor());
    AddLoop(motor, sounds::kBoatEngine, 0.25f).playOnEnable = true;
    const Emitter spray{.rate = 24,
                        .life = {0.7f, 1.2f},
                        .speed = {1.5f, 3},
                        .growth = 3,
                        .direction = {0, 0.6f, -1},
                        .spread = 30,
                        .gravity = 3};
    auto& wake = motor.AddComponent<ParticleEffect>(std::vector{spray});
    wake.looping = true;
    // Unlike the engine loop, the spray does not start by itself. It sits on the motor object that
    // WaterBoat is given below.
    wake.playOnEnable = false;

    auto& drive = boat.AddComponent<WaterBoat>();
    drive.Motor = motor;
    drive.Power = 16;
    drive.SteerPower = 450;
}

void AddTrawler(SceneObject& harbour) {
    SceneObject& boat = AddBoat(harbour, "Boat", {-6, 21, 290}, boat_models::Trawler(), boat_models::kTrawler);
    auto& drive = boat.AddComponent<BoatControllerScript>();
    drive.speed = 0.06f;
    drive.steerSpeed = 0.4f;
    drive.movementThresold = 2;

    // A child of the harbour rather than of the trawler, so the flock does not pitch and roll with
    // the hull. It starts at the same 10 m above the boat that it is then told to keep, and so has
    // no distance to make up at first.
    SceneObject& gulls = harbour.AddChild("Gulls", boat.Position() + kUp * 10.0f);
    AddMesh(gulls, boat_models::Gulls()).drawDistance = 150;
    auto& follow = gulls.AddComponent<FollowTarget>();
    follow.target = boat;
    follow.offset = kUp * 10.0f;
    follow.followSpeed = 0.4f;
}

void AddYacht(SceneObject& harbour) {
    auto& drive = AddBoat(harbour, "Boat", {26, 26, 120}, boat_models::Yacht(), boat_models::kYacht).AddComponent<My>();
    drive.acceleration = 1.5f;
    drive.maxSpeed = 4.5f;
    drive.turnSpeed = 28;
}

// Its controller thrusts along the object's up, so the object lies on its nose and the hull is turned back.
void AddShip(SceneObject& harbour) {
    constexpr HullSize kHull = boat_models::kCoaster;
    constexpr Berth kBerth{-50, 85, 20};
    SceneObject& ship = harbour.AddChild("Ship", kBerth.Position(), Euler(90, kBerth.yaw, 0));
    ship.layer = layers::kBoat;
    // Cancels the parent's quarter turn, so mesh, box, funnel and rudder can be laid out upright
    // in the hull's axes. The body and the controller stay on the parent, whose up now points to
    // the bow.
    SceneObject& hull = ship.AddChild("Hull", kZero, Euler(-90, 0, 0));
    AddMesh(hull, boat_models::Coaster());
    hull.AddComponent<Collider>(BoxShape{{kHull.beam, 2 * kHull.freeboard, kHull.length}}).friction = kHullFriction;
    const Emitter smoke{.rate = 3,
                        .life = {3, 4.5f},
                        .size = {1, 1.4f},
                        .growth = 3.5f,
                        .startColor = palette::kSteel.WithAlpha(0.5f),
                        .direction = {0.4f, 1, 0},
                        .spread = 12};
    // The model's funnel ends at this same constant, so the smoke rises from its mouth.
    hull.AddChild("Funnel", boat_models::kCoasterFunnel).AddComponent<ParticleEffect>(std::vector{smoke}).looping =
        true;

    auto& body = ship.AddComponent<Rigidbody>();
    body.mass = 200;
    body.locks = Locks::Tilt;
    body.drag = 3;
    body.angularDrag = 0.35f;
    FloatLevel(ship);
    auto& drive = ship.AddComponent<ShipController>();
    drive.oRudder = hull.AddChild("Rudder", {0, 0, -kHull.length / 2});
    drive.throttleRate = 14;
    drive.speedRate = 8;
}

void AddFlotsam(SceneObject& harbour) {
    AddBoat(harbour, "Dinghy", {-12, 9, 70}, boat_models::Dinghy(palette::kYellow), boat_models::kDinghy);
    AddBoat(harbour, "Dinghy", {34, 6, 290}, boat_models::Dinghy(palette::kBlue), boat_models::kDinghy);
    for (const Berth& berth : {Berth{-8, 42}, Berth{14, 48}, Berth{52, 20}}) {
        // The sign of `east` picks the colour: the buoy at -8 is green, those at 14 and 52 are
        // red.
        const Color paint = berth.east < 0 ? palette::kLeaf : palette::kRed;
        RideTheWaves(AddAfloat(harbour, "Buoy", berth, boat_models::Buoy(paint), kOne * 1.4f), 1.4f, 1.4f);
    }
    // The box matches the barrel's model, which lies along z: 0.38 m in radius and 1.1 m long.
    FloatLevel(AddAfloat(harbour, "FloatingBarrel", {17, 4, 40}, boat_models::Barrel(), {0.76f, 0.76f, 1.1f}));
    FloatLevel(AddAfloat(harbour, "FloatingCrate", {-22, 5, 25}, boat_models::Crate(), kOne));
}

}  // namespace

// The steps do not depend on each other's results. Positions are given in the basin's coordinates,
// while the floating scripts hold a fixed water level, so the root should keep the pose it is
// created with.
SceneObject& AddHarbourCraft() {
    SceneObject& harbour = SceneObject::Create("HarbourCraft");
    AddWater(harbour);
    AddBoom(harbour);
    AddSpeedboat(harbour);
    AddTrawler(harbour);
    AddYacht(harbour);
    AddShip(harbour);
    AddFlotsam(harbour);
    return harbour;
}

}  // namespace halvex
