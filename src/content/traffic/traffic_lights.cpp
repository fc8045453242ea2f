#include "content/traffic/traffic_lights.h"

#include <map>

#include "content/city/street_plan.h"
#include "content/layers.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "traffic/junction.h"

// Each arm is modelled as the northern one: its cars come down along -z, on the -x side.
namespace halvex {
namespace {

using Arms = std::array<bool, 4>;

constexpr Vec3 kMast{-StreetPlan::kFurnitureLine, 0, StreetPlan::kStopLine - 0.7f};
constexpr Vec3 kPost{-kMast.x, 0, kMast.z};
constexpr float kMastHeight = 5.6f;
/// Over the lane, for drivers who are far off, and on the mast, for the one who waits at the line.
constexpr std::array kHeads{Vec3{-StreetPlan::kLaneOffset, kMastHeight - 0.3f, kMast.z + 0.2f},
                            kMast + Vec3{0, 3.4f, 0.25f}};
constexpr float kLampSpacing = 0.38f;
constexpr float kWalkLampHeight = 2.3f;
constexpr std::array kLampColors{Color::Hex(0xff4032), Color::Hex(0xffb62e), Color::Hex(0x3dff8a)};
const Bounds kBounds{{-15, 0, -15}, {15, 6.2f, 15}};

/// Walkers cross an arm when there is a block on both sides of it.
bool HasCrossing(const Arms& arms, int arm) {
    return arms[(arm + 1) % 4] && arms[(arm + 3) % 4];
}

Quat TurnTo(int arm) {
    return Yaw(90.0f * static_cast<float>(arm));
}

void ForEachArm(MeshBuilder& b, const Arms& arms, const std::function<void(int arm)>& model) {
    for (int arm = 0; arm < 4; ++arm) {
        const auto turned = b.Push(kZero, TurnTo(arm));
        if (arms[arm]) model(arm);
    }
}

/// `lamp` counts from the top; `proud` lifts a lit lens off the dark one.
void Lens(MeshBuilder& b, const Vec3& head, int lamp, float proud, Color color) {
    b.Disc(head + Vec3(0, static_cast<float>(1 - lamp) * kLampSpacing, 0.15f + proud), kForward, 0.14f + proud, color,
           8);
}

void ModelMasts(MeshBuilder& b, const Arms& arms) {
    ForEachArm(b, arms, [&](int arm) {
        b.Cone(kMast, kMast + kUp * kMastHeight, 0.13f, 0.08f, palette::kCharcoal, 5);
        b.Beam(kMast + kUp * (kMastHeight - 0.1f), {kHeads[0].x + 0.3f, kMastHeight, kMast.z}, {0.1f, 0.1f},
               palette::kCharcoal);
        for (const Vec3& head : kHeads) {
            b.Box(head, {0.42f, 1.22f, 0.28f}, palette::kYellow.Shaded(0.9f));
            for (int lamp = 0; lamp < 3; ++lamp) Lens(b, head, lamp, 0, Mix(palette::kInk, kLampColors[lamp], 0.15f));
        }
        if (!HasCrossing(arms, arm)) return;
        b.Cylinder(kPost, kPost + kUp * kWalkLampHeight, 0.07f, palette::kCharcoal, 5);
        b.Mirrored([&] { b.Box(kPost + Vec3(-0.12f, kWalkLampHeight, 0), {0.2f, 0.5f, 0.34f}, palette::kInk); });
    });
}

/// A little person, standing or striding.
void ModelWalkLamp(MeshBuilder& b, bool walk) {
    const auto face = b.Push(kPost + Vec3(-0.235f, kWalkLampHeight, 0), Yaw(90));
    const Color color = kLampColors[walk ? 2 : 0];
    b.Panel({0, 0.16f, 0}, {0.08f, 0.08f}, color);
    b.Panel({0, 0.03f, 0}, {0.12f, 0.15f}, color);
    b.Mirrored([&] {
        const auto hip = b.Push({0.03f, -0.04f, 0}, Euler(0, 0, walk ? 25 : 0));
        b.Panel({0, -0.08f, 0}, {0.045f, 0.17f}, color);
    });
}

void ModelLitLamps(MeshBuilder& b, const Arms& arms, Signals signals) {
    b.Glow(1);
    ForEachArm(b, arms, [&](int arm) {
        const int lamp = signals.IsGreen(arm) ? 2 : signals.IsAmber(arm) ? 1 : 0;
        for (const Vec3& head : kHeads) Lens(b, head, lamp, 0.025f, kLampColors[lamp]);
        if (HasCrossing(arms, arm)) b.Mirrored([&] { ModelWalkLamp(b, signals.IsWalk(arm)); });
    });
}

SharedMesh Masts(const Arms& arms) {
    static std::map<Arms, SharedMesh> meshes;
    SharedMesh& mesh = meshes[arms];
    if (!mesh) mesh = Mesh::Lazy(kBounds, [arms](MeshBuilder& b) { ModelMasts(b, arms); });
    return mesh;
}

SharedMesh LitLamps(const Arms& arms, Signals signals) {
    static std::map<std::tuple<Arms, int, Signals::Stage>, SharedMesh> meshes;
    SharedMesh& mesh = meshes[{arms, signals.street, signals.stage}];
    if (!mesh) mesh = Mesh::Lazy(kBounds, [arms, signals](MeshBuilder& b) { ModelLitLamps(b, arms, signals); });
    return mesh;
}

/// A box in an arm's frame, as a collider of an object that is not turned.
void AddBox(SceneObject& object, int arm, const Bounds& box) {
    const Vec3 size = glm::abs(TurnTo(arm) * box.Size());
    object.AddComponent<Collider>(BoxShape{size}, TurnTo(arm) * box.Centre());
}

/// The beam over the lane and the lights that hang from it. Vehicles pass below, but a delivered one must not be put
/// where it cannot climb away, and a flying one bumps into them.
void AddOverhead(SceneObject& junction, const Arms& arms) {
    SceneObject& overhead = junction.AddChild("Overhead");
    overhead.layer = layers::kProp;
    constexpr Vec3 kHead{0.42f, 1.22f, 0.28f};
    constexpr float kBeam = 0.1f;
    for (int arm = 0; arm < 4; ++arm) {
        if (!arms[arm]) continue;
        AddBox(overhead, arm,
               {{kMast.x, kMastHeight - kBeam, kMast.z - kBeam},
                {kHeads[0].x + 0.3f, kMastHeight + kBeam, kMast.z + kBeam}});
        AddBox(overhead, arm, Bounds::Around(kHeads[0], kHead));
    }
}

}  // namespace

void AddTrafficLights(Junction& junction, const Arms& arms) {
    constexpr float kDrawDistance = 130;
    SceneObject& masts = junction.Object().AddChild("Masts");
    masts.layer = layers::kBuilding;
    MeshRenderer& still = AddMesh(masts, Masts(arms));
    still.isStatic = true;
    still.drawDistance = kDrawDistance;
    for (int arm = 0; arm < 4; ++arm) {
        if (arms[arm]) masts.AddComponent<Collider>(BoxShape{{0.24f, 4, 0.24f}}, TurnTo(arm) * kMast + kUp * 2.0f);
    }
    AddOverhead(junction.Object(), arms);

    MeshRenderer& lamps = AddMesh(junction.Object().AddChild("Lamps"), LitLamps(arms, {}));
    lamps.castsShadow = false;
    lamps.drawDistance = kDrawDistance;
    junction.changed.Subscribe(&lamps,
                               [&lamps, arms](Signals signals) { lamps.parts[0].mesh = LitLamps(arms, signals); });
}

}  // namespace halvex
