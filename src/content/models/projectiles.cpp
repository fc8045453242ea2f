/*
 * Makes the templates for bullets, rockets and shells. Each template stores a small function that
 * fits out an object when it is run: `AddProjectile` gives it the pooled, moving base, and the
 * caller then sets damage and effects. Missiles share one path, `MissileTemplate`, which takes its
 * numbers from a `MissileDesign` and adds a smoke trail and a blast. Meshes are static, so
 * projectiles of a kind share one.
 */
#include "content/models/projectiles.h"

#include "content/models/effects.h"
#include "content/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "kits/combat/blast.h"
#include "kits/launcher/pool.h"
#include "kits/launcher/projectile.h"

namespace halvex {
namespace {

using namespace palette;

struct MissileDesign {
    const char* name;
    float speed;       ///< Metres a second.
    int directDamage;  ///< To what it strikes, before the blast.
    int blastDamage;
    float radius;  ///< Of its blast, in metres.
    float scale;   ///< Of its model and its explosion.
};

// The fields are speed, direct damage, blast damage, blast radius and scale, in that order. The
// rocket deals 100 to what it strikes and 220 by its blast, while the other two have no direct
// damage and rely on the blast alone.
constexpr MissileDesign kRocket{"Rocket", 42, 100, 220, 6, 1};
constexpr MissileDesign kTankShell{"Shell", 95, 0, 400, 7.5f, 1.35f};
constexpr MissileDesign kPodRocket{"PodRocket", 70, 0, 220, 7, 1.2f};

// The tip lies at the origin and the tail at z = -1, so the streak trails behind the projectile's
// position.
SharedMesh TracerMesh() {
    static const SharedMesh mesh = Mesh::Lazy(Bounds::Around(kZero, {0.1f, 0.1f, 2}), [](MeshBuilder& b) {
        b.Glow(1).Cone({0, 0, -1}, {0, 0, -0.15f}, 0.006f, 0.03f, kYellow, 4);
        b.Cone({0, 0, -0.15f}, kZero, 0.03f, 0, kCream, 4);
    });
    return mesh;
}

SharedMesh MissileMesh() {
    static const SharedMesh mesh = Mesh::Lazy(Bounds::Around(kZero, {0.4f, 0.4f, 2.4f}), [](MeshBuilder& b) {
        ModelWarhead(b);
        b.Cylinder({0, 0, -0.35f}, kZero, 0.025f, kSteel, 6);
        b.Box({0, 0, -0.3f}, {0.2f, 0.01f, 0.1f}, kCharcoal);
        b.Box({0, 0, -0.3f}, {0.01f, 0.2f, 0.1f}, kCharcoal);
        // Profile points are a radius and a distance along the axis. The flame starts in a point
        // at z = -1.1, is widest at -0.55 and ends at -0.35, where the cylinder of the body
        // begins.
        b.Glow(1).Lathe({0, 0, -1.1f}, kForward, {{0, 0}, {0.09f, 0.55f}, {0.03f, 0.75f}}, kYellow, 6);
    });
    return mesh;
}

// Sets up what bullets and missiles have in common. Damage and impact effect are left for the
// caller to set on the returned projectile. The mesh sits on a child, so that a caller can scale
// the model without scaling the root.
Projectile& AddProjectile(SceneObject& object, SharedMesh mesh, float speed) {
    object.AddComponent<PoolMember>();
    auto& projectile = object.AddComponent<Projectile>();
    projectile.speed = speed;
    projectile.layers = kPlayerTargets;
    projectile.model = object.AddChild("Model");
    AddMesh(*projectile.model, std::move(mesh)).castsShadow = false;
    return projectile;
}

void AddSmokeTrail(SceneObject& object, float scale) {
    const Emitter smoke{.rate = 70,
                        .life = {0.6f, 1.1f},
                        .speed = {0.1f, 0.6f},
                        .size = {0.25f * scale, 0.35f * scale},
                        .growth = 3,
                        .startColor = kCream.WithAlpha(0.6f),
                        .endColor = kSteel.WithAlpha(0),
                        .offset = {0, 0, -0.5f},
                        .gravity = -0.4f};
    const Emitter flame{.shape = ParticleShape::Glow,
                        .rate = 60,
                        .life = {0.06f, 0.12f},
                        .size = {0.5f * scale, 0.7f * scale},
                        .startColor = kYellow,
                        .endColor = kOrange.WithAlpha(0),
                        .offset = {0, 0, -0.4f}};
    object.AddComponent<ParticleEffect>(std::vector{smoke, flame}).looping = true;
}

// `Warhead` must derive from `Blast`, since the new component is handled through a `Blast&`. The
// design is captured by value, so the template does not depend on the argument's lifetime.
template <class Warhead>
Template MissileTemplate(const MissileDesign& design) {
    return {design.name, [design](SceneObject& object) {
                Projectile& projectile = AddProjectile(object, MissileMesh(), design.speed);
                projectile.damage = design.directDamage;
                // Scales the model child alone. The trail sits on the root and takes the scale
                // through its particle sizes: a shell at 1.35 starts its smoke at about 0.34 to
                // 0.47.
                projectile.model->SetLocalScale(kOne * design.scale);
                projectile.impactEffect = effects::Explosion(design.scale);
                // The same figure as the longest life of a smoke particle in `AddSmokeTrail`.
                projectile.linger = 1.1f;
                AddSmokeTrail(object, design.scale);

                Blast& blast = object.AddComponent<Warhead>();
                blast.damage = design.blastDamage;
                blast.radius = design.radius;
                blast.uprooted = {layers::kMetal};
                blast.layers = {layers::kProp,  layers::kPlayer,  layers::kFightTrigger, layers::kRagDoll,
                                layers::kEnemy, layers::kVehicle, layers::kMetal,        layers::kBoat};
            }};
}

}  // namespace

// Three lathed bands that share their edges: olive up to 0.15, yellow to 0.17 and red to the tip
// at 0.35. Moving one edge means moving its neighbour's too, or a gap opens.
void ModelWarhead(MeshBuilder& b) {
    b.Lathe(kZero, kForward, {{0.025f, 0}, {0.06f, 0.09f}, {0.06f, 0.15f}}, kOlive);
    b.Lathe(kZero, kForward, {{0.06f, 0.15f}, {0.06f, 0.17f}}, kYellow);
    b.Lathe(kZero, kForward, {{0.06f, 0.17f}, {0.016f, 0.31f}, {0, 0.35f}}, kRed);
}

Template BulletTemplate(int damage, float speed) {
    // The name holds the damage but not the speed: a damage of 25 gives "Bullet 25" whatever the
    // speed.
    return {"Bullet " + std::to_string(damage), [damage, speed](SceneObject& object) {
                Projectile& projectile = AddProjectile(object, TracerMesh(), speed);
                projectile.damage = damage;
                projectile.streakLength = 5;
                projectile.impactEffect = effects::Sparks();
                projectile.figureEffect = effects::BodyHit(true);
            }};
}

Template RocketTemplate() {
    return MissileTemplate<Explosive>(kRocket);
}

Template TankShellTemplate() {
    return MissileTemplate<LauncherExplosion>(kTankShell);
}

Template HelicopterRocketTemplate() {
    return MissileTemplate<LauncherExplosion>(kPodRocket);
}

}  // namespace halvex
