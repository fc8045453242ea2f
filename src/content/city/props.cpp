/*
 * Places a loose prop in the scene with its mesh, a solid collider, a wider trigger and a
 * kinematic body, plus a damager for the kinds that can be shot apart. AddProp takes what differs
 * between kinds from the kDesigns row that `spot.kind` indexes. The row's modelling function
 * builds upwards from a base at the origin, and props of one kind share the mesh that it fills.
 */
#include "content/city/props.h"

#include "content/city/buildings/facade.h"
#include "content/models/effects.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/weapons/damager.h"

namespace halvex {
namespace {

using namespace palette;

// Used by the crate and by its debris, so that the pieces match what broke.
constexpr Color kPlanks = Mix(kWood, kSand, 0.55f);

void ModelBin(MeshBuilder& b) {
    b.Lathe(kZero, kUp, {{0.24f, 0}, {0.3f, 0.8f}, {0.34f, 0.82f}, {0.2f, 0.98f}}, kLeaf.Shaded(0.8f), 7);
    b.Disc(kUp * 0.99f, kUp, 0.15f, kInk, 7);
}

void ModelHydrant(MeshBuilder& b) {
    b.Lathe(kZero, kUp, {{0.2f, 0}, {0.13f, 0.1f}, {0.13f, 0.58f}, {0.19f, 0.62f}, {0, 0.82f}}, kRed, 6);
    b.Cylinder({-0.24f, 0.45f, 0}, {0.24f, 0.45f, 0}, 0.07f, kCream, 5);
}

void ModelPostbox(MeshBuilder& b) {
    b.Box(kUp * 0.25f, {0.2f, 0.5f, 0.2f}, kCharcoal);
    b.Extrude({{-0.22f, 0.5f}, {0.22f, 0.5f}, {0.22f, 1.1f}, {0.1f, 1.25f}, {-0.1f, 1.25f}, {-0.22f, 1.1f}}, -0.27f,
              0.27f, kYellow);
    b.Box(kUp * 1.0f, {0.36f, 0.05f, 0.46f}, kInk);
}

void ModelCone(MeshBuilder& b) {
    b.Box(kUp * 0.025f, {0.45f, 0.05f, 0.45f}, kOrange.Shaded(0.8f));
    b.Cone(kZero, kUp * 0.75f, 0.18f, 0.03f, kOrange, 6);
    // The band must be wider than the cone to be seen: at height 0.35 the cone's radius is 0.18 -
    // 0.15 * 0.35 / 0.75 = 0.11, the band's 0.12.
    b.Cone(kUp * 0.35f, kUp * 0.5f, 0.12f, 0.09f, kCream, 6);
}

void ModelNewsBox(MeshBuilder& b) {
    b.Box(kUp * 0.15f, {0.35f, 0.3f, 0.3f}, kCharcoal);
    b.Box(kUp * 0.68f, {0.55f, 0.76f, 0.45f}, kBlue);
    b.Box(kUp * 0.78f, {0.4f, 0.38f, 0.48f}, kCream);
}

void ModelCrate(MeshBuilder& b) {
    b.Box(kUp * 0.55f, Vec3(1.1f), kPlanks.Shaded(0.8f));
    b.Tile(kUp * 1.11f, {0.85f, 0.85f}, kPlanks);
    facade::EachWall(b, {1.1f, 1.1f}, [&](int, float) {
        // Panel and diagonal lie 1 and 2 cm out from the wall, so that no two faces share a plane
        // and flicker.
        b.Panel({0, 0.55f, -0.01f}, {0.85f, 0.85f}, kPlanks);
        b.Quad({-0.43f, 0.12f, -0.02f}, {-0.43f, 0.3f, -0.02f}, {0.43f, 0.98f, -0.02f}, {0.43f, 0.8f, -0.02f},
               kPlanks.Shaded(0.8f));
    });
}

void ModelBarrel(MeshBuilder& b) {
    b.Gloss(0.35f).Cylinder(kZero, kUp * 1.05f, 0.37f, kRed);
    b.Cylinder(kUp * 0.38f, kUp * 0.67f, 0.385f, kYellow);
}

struct Design {
    const char* name;
    void (*model)(MeshBuilder&);
    // Full extents of the collider, which stands on the origin.
    Vec3 size;
    float mass;
    float hitPoints = 0;  ///< 0 for what weapons cannot destroy.
    // A function, so that the table can be constexpr and the effect is made only when a prop needs
    // it.
    Template (*effect)() = nullptr;
};

/// In the order of `Prop`.
constexpr Design kDesigns[]{
    {"Bin", ModelBin, {0.55f, 0.98f, 0.55f}, 14},
    {"Hydrant", ModelHydrant, {0.36f, 0.8f, 0.36f}, 30},
    {"Postbox", ModelPostbox, {0.5f, 1.25f, 0.44f}, 25},
    {"TrafficCone", ModelCone, {0.36f, 0.75f, 0.36f}, 4},
    {"NewsBox", ModelNewsBox, {0.55f, 1.06f, 0.45f}, 18, 40, [] { return effects::Debris(kBlue, 0.8f); }},
    {"Crate", ModelCrate, {1.1f, 1.1f, 1.1f}, 15, 25, [] { return effects::Debris(kPlanks, 1.1f); }},
    {"Barrel", ModelBarrel, {0.7f, 1.05f, 0.7f}, 20, 60, [] { return effects::Explosion(0.7f); }},
};

}  // namespace

void AddProp(SceneObject& parent, const PropSpot& spot) {
    // Metres by which the trigger is wider than the prop on each side: enough to loosen it a step before a fast car
    // hits.
    constexpr float kReach = 0.75f;
    static std::array<SharedMesh, std::size(kDesigns)> meshes;
    const auto index = static_cast<std::size_t>(spot.kind);
    const Design& design = kDesigns[index];
    // The padding covers what reaches past the collider: the hydrant's arms span 0.48 m, its size
    // is 0.36 m and its bounds 0.51 m.
    if (!meshes[index]) meshes[index] = Mesh::Lazy(Standing(design.size + 0.15f), design.model);

    SceneObject& prop = parent.AddChild(design.name, spot.pose.position, spot.pose.rotation);
    prop.tag = "Metal";
    prop.layer = layers::kMetal;
    // Taller props show from further off: 67.5 m for the cone, 112.5 m for the postbox.
    AddMesh(prop, meshes[index]).drawDistance = 90 * design.size.y;

    const Vec3 middle = kUp * (design.size.y / 2);
    prop.AddComponent<Collider>(BoxShape{design.size}, middle);
    prop.AddComponent<Collider>(BoxShape{design.size + Vec3(2 * kReach, 0, 2 * kReach)}, middle).isTrigger = true;
    auto& body = prop.AddComponent<Rigidbody>();
    body.mass = design.mass;
    // Half the height up, because the prop's origin is at its base.
    body.centreOfMass = middle;
    body.SetKinematic(true);
    if (!design.effect) return;

    auto& damager = prop.AddComponent<Damager>();
    damager.HP = design.hitPoints;
    damager.Effect = design.effect();
}

}  // namespace halvex
