/*
 * Assembles a helicopter on an empty scene object when its template is run. The airframe comes
 * first: chassis, colliders and bodywork. The flight controller follows and is handed the rotors,
 * the looping sound and the dust effect, which are made as children or components of the same
 * root. The vehicle component comes last, with its door, way in and grips.
 */
#include "content/city/sites.h"
#include "content/layers.h"
#include "content/models/launchers.h"
#include "content/models/vehicles/helicopter_model.h"
#include "content/models/vehicles/vehicle_shapes.h"
#include "content/models/vehicles/vehicle_templates.h"
#include "content/sounds/sounds.h"
#include "engine/render/particle_effect.h"
#include "gameplay/vehicles/helicopter.h"
#include "kits/helicopter/helicopter_controller.h"

namespace halvex {
namespace {

using namespace helicopter_model;
using namespace vehicle_fittings;

/// Round the cabin and the skids: the way in, and what is left of it as a wreck.
constexpr Bounds kCabin{{-1.05f, 0, -1.5f}, {1.05f, 2.5f, 2.4f}};
constexpr float kPodDip = 12;  ///< Degrees, so that rockets land on what the camera looks at.

// The rate is for the whole ring of dust; AddDownwash divides it among its jets.
constexpr Emitter kDust{.rate = 45,
                        .life = {0.6f, 1.1f},
                        .speed = {4, 8},
                        .size = {0.6f, 1},
                        .growth = 2.5f,
                        .startColor = palette::kSand.WithAlpha(0.28f),
                        .endColor = palette::kSand.WithAlpha(0),
                        .spread = 20,
                        .radius = 0.6f,
                        .drag = 1.5f};

// Spreads the dust over eight jets 45 degrees apart, each with a rate of 45 / 8 = 5.625, so
// changing kJets leaves the total as it is. Each jet starts 2 m out along its own direction, which
// leaves the middle of the ring clear.
ParticleEffect& AddDownwash(SceneObject& root) {
    constexpr int kJets = 8;
    auto& effect = root.AddChild("Downwash").AddComponent<ParticleEffect>();
    for (int jet = 0; jet < kJets; ++jet) {
        Emitter& dust = effect.emitters.emplace_back(kDust);
        dust.rate /= kJets;
        dust.direction = Euler(-8, 360.0f * static_cast<float>(jet) / kJets, 0) * kForward;
        dust.offset = dust.direction * 2.0f;
    }
    effect.looping = true;
    // It does not start by itself; the controller is given the effect in BuildHelicopter.
    effect.playOnEnable = false;
    return effect;
}

SceneObject& AddRotor(SceneObject& root, std::string name, const Vec3& hub, SharedMesh mesh) {
    SceneObject& rotor = root.AddChild(std::move(name), hub);
    // The same distance as AddBodywork gives the airframe, so the rotors do not vanish before it
    // as AddDetail's parts would.
    AddMesh(rotor, std::move(mesh)).drawDistance = 320;
    return rotor;
}

void BuildHelicopter(SceneObject& root, Stay stay) {
    AddChassis(root, 1400, 300, WreckTemplate(kPaint, Fuselage(), kCabin));
    // One collider for each hull, because the parts are convex one by one and a single hull round
    // them would fill the gaps between them.
    for (const std::vector<Vec3>& hull : Solid().hulls) root.AddComponent<Collider>(HullShape(hull));
    for (const Bounds& box : Solid().boxes) AddSolid(root, box);
    AddBodywork(root, root, Fuselage(), stay).parts.push_back({Canopy(), vehicle_shapes::GlassMaterial()});

    auto& controller = root.AddComponent<HelicopterController>();
    controller.ground = layers::kFooting;
    const Plot air = sites::kWorld.Inset(sites::kEdgeInset);
    controller.airspace = {{air.minX, sites::kHarbourFloor, air.minZ}, {air.maxX, sites::kCeiling, air.maxZ}};
    controller.mainRotor = AddRotor(root, "MainRotor", kMainHub, MainRotor());
    controller.tailRotor = AddRotor(root, "TailRotor", kTailHub, TailRotor());
    controller.rotorSound = AddLoop(root, sounds::kRotor);
    controller.downwash = AddDownwash(root);

    const Quat dip = Euler(kPodDip, 0, 0);
    // kMuzzle is the right pod's, and negating x gives the left one at -1.4. Both get the same
    // dip, as a turn about the x axis is the same on either side.
    AddRocketPods(root,
                  {root.AddChild("LeftPod", kMuzzle * Vec3{-1, 1, 1}, dip), root.AddChild("RightPod", kMuzzle, dip)});

    auto& helicopter = root.AddComponent<Helicopter>();
    helicopter.enterTrigger = TriggerNames::HelicopterEnter;
    helicopter.exitTrigger = TriggerNames::HelicopterExit;
    helicopter.doorAnimator = AddDoor(root, kDoorHinge, Door(), DoorGlass());
    // Must come before AddGrips, which hangs the grips on the sit point that is made here.
    AddWayIn(helicopter, kCabin, root, kSitPoint);
    AddGrips(helicopter, human::kHelicopterSeat);
}

}  // namespace

Template HelicopterTemplate(Stay stay) {
    return {"Helicopter", [stay](SceneObject& root) { BuildHelicopter(root, stay); }};
}

}  // namespace halvex
