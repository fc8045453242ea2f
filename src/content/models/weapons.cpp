/*
 * Models four weapons and hangs them below a hand, after a bare entry for the fists. A
 * `WeaponDesign` ties a modelling function to its muzzle point, report and handling, and
 * `AddFirearm` turns that and a projectile template into a `ShooterWeapon` with mesh and flash.
 * The muzzle points are typed in by hand to match the ends of the modelled barrels, so a change to
 * a barrel needs the same change in its design.
 */
#include "content/models/weapons.h"

#include "content/models/projectiles.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "kits/character/shooter_weapon.h"

// A weapon's origin is the middle of its pistol grip and its barrel runs along +z. All are a little stouter than life,
// so that they read on a small screen.
namespace halvex {
namespace {

using namespace palette;
using character_animation::Hold;

constexpr Color kGunmetal = Mix(kCharcoal, kSteel, 0.25f);
constexpr Color kVarnish = Mix(kWood, kOrange, 0.3f);

void ModelGrip(MeshBuilder& b, Color color) {
    // Outline points are z and y, and the two numbers after them the extent in x. The beam and the
    // box that follow are the bottom and the front of the trigger guard.
    b.Extrude({{-0.05f, -0.07f}, {0.005f, -0.07f}, {0.035f, 0.05f}, {-0.02f, 0.05f}}, -0.018f, 0.018f, color);
    b.Beam({0, 0.005f, 0.02f}, {0, 0.005f, 0.085f}, {0.012f, 0.008f}, kInk);
    b.Box({0, 0.028f, 0.085f}, {0.012f, 0.05f, 0.008f}, kInk);
}

void ModelHandGun(MeshBuilder& b) {
    ModelGrip(b, kInk);
    b.Box({0, 0.052f, 0.07f}, {0.036f, 0.022f, 0.2f}, kInk);
    b.Gloss(0.5f).BevelBox({0, 0.082f, 0.075f}, {0.042f, 0.045f, 0.25f}, 0.008f, kSteel.Shaded(1.25f));
    // The slide ends at z = 0.075 + 0.125 = 0.2, so 0.012 of the barrel shows. The design puts the
    // muzzle at 0.21, just inside its tip.
    b.Cylinder({0, 0.082f, 0.2f}, {0, 0.082f, 0.212f}, 0.012f, kInk, 6);
    // The slide's top is at 0.082 + 0.0225 = 0.1045, and both sights start slightly below that, so
    // no gap shows under them.
    b.Box({0, 0.11f, 0.185f}, {0.008f, 0.014f, 0.016f}, kOrange);
    b.Box({0, 0.11f, -0.035f}, {0.03f, 0.012f, 0.012f}, kInk);
}

void ModelAssaultRifle(MeshBuilder& b) {
    ModelGrip(b, kVarnish);
    b.Extrude({{-0.27f, -0.045f}, {-0.27f, 0.075f}, {-0.06f, 0.095f}, {-0.06f, 0.045f}}, -0.022f, 0.022f, kVarnish);
    b.Box({0, 0.015f, -0.275f}, {0.048f, 0.125f, 0.012f}, kInk);
    b.BevelBox({0, 0.062f, 0.28f}, {0.056f, 0.06f, 0.18f}, 0.012f, kVarnish);
    b.Cylinder({0, 0.108f, 0.2f}, {0, 0.108f, 0.34f}, 0.02f, kVarnish, 6);

    b.Gloss(0.35f).BevelBox({0, 0.082f, 0.065f}, {0.052f, 0.078f, 0.27f}, 0.012f, kGunmetal);
    // The magazine bends forward as it goes down: from z = 0.1 to 0.17 at the top to 0.18 to 0.24
    // at the foot.
    b.Extrude({{0.1f, 0.05f}, {0.17f, 0.05f}, {0.185f, -0.04f}, {0.24f, -0.125f}, {0.18f, -0.17f}, {0.118f, -0.07f}},
              -0.016f, 0.016f, kInk);
    b.Cylinder({0, 0.075f, 0.35f}, {0, 0.075f, 0.6f}, 0.013f, kGunmetal, 6);
    b.Cylinder({0, 0.108f, 0.34f}, {0, 0.108f, 0.44f}, 0.011f, kGunmetal, 6);
    // Joins the upper tube, at height 0.11, to the barrel at 0.075.
    b.Beam({0, 0.11f, 0.43f}, {0, 0.075f, 0.47f}, {0.02f, 0.02f}, kGunmetal);
    b.TaperedBox({0, 0.112f, 0.56f}, {0.018f, 0.06f, 0.03f}, {0.01f, 0.01f}, kInk);
    // Ends at z = 0.63, which is the muzzle in `kAk47`.
    b.Cylinder({0, 0.075f, 0.59f}, {0, 0.075f, 0.63f}, 0.018f, kInk, 6);
}

void ModelSniperRifle(MeshBuilder& b) {
    ModelGrip(b, kOlive);
    // Butt, grip bridge and fore end are one outline, walked along the top to z = 0.44 and back
    // underneath.
    b.Extrude({{-0.27f, -0.05f},
               {-0.27f, 0.09f},
               {-0.12f, 0.1f},
               {-0.08f, 0.07f},
               {0.44f, 0.07f},
               {0.44f, 0.04f},
               {0.1f, 0.025f},
               {-0.08f, 0.03f},
               {-0.16f, -0.03f}},
              -0.025f, 0.025f, kOlive);
    b.Box({0, 0.02f, -0.277f}, {0.054f, 0.145f, 0.016f}, kInk);
    b.Box({0, 0, 0.135f}, {0.034f, 0.06f, 0.075f}, kInk);

    b.Gloss(0.35f).Cylinder({0, 0.083f, -0.05f}, {0, 0.083f, 0.2f}, 0.024f, kGunmetal);
    b.Cone({0, 0.083f, 0.2f}, {0, 0.083f, 0.82f}, 0.018f, 0.012f, kGunmetal, 6);
    // Reaches from z = 0.81 to 0.89: it overlaps the end of the barrel, and its front is the
    // muzzle in `kSniperRifle`.
    b.BevelBox({0, 0.083f, 0.85f}, {0.05f, 0.034f, 0.08f}, 0.008f, kInk);
    b.Cylinder({0.02f, 0.09f, 0}, {0.065f, 0.065f, 0}, 0.008f, kSteel, 5);
    // The legs of a bipod, folded forward along the barrel; one is written and the other mirrored.
    b.Mirrored([&] { b.Cylinder({0.02f, 0.04f, 0.42f}, {0.026f, 0.04f, 0.64f}, 0.007f, kInk, 4); });

    // Profile points are a radius and a distance along the axis, counted from z = -0.07. The first
    // point closes the back, while the front stays open at radius 0.036 and z = 0.26, where the
    // bright disc covers it.
    b.Lathe({0, 0.15f, -0.07f}, kForward,
            {{0, 0}, {0.028f, 0}, {0.028f, 0.06f}, {0.018f, 0.08f}, {0.018f, 0.21f}, {0.036f, 0.26f}, {0.036f, 0.33f}},
            kInk);
    // The mounts reach from y = 0.1 to 0.14, and so sink into both the receiver, whose top is at
    // 0.107, and the scope, whose underside is at 0.132.
    for (const float z : {0.025f, 0.125f}) b.Box({0, 0.12f, z}, {0.02f, 0.04f, 0.02f}, kSteel);
    b.Glow(0.5f).Disc({0, 0.15f, 0.261f}, kForward, 0.034f, kSky, 8);
    b.Disc({0, 0.15f, -0.071f}, -kForward, 0.02f, kTeal, 8);
}

void ModelRocketLauncher(MeshBuilder& b) {
    // The tube's centre line. The muzzle in `kRocketLauncher` repeats its height of 0.14, so the
    // two must move together.
    constexpr Vec3 kAxis{0, 0.14f, 0};
    ModelGrip(b, kInk);
    b.Box({0, 0.07f, 0.03f}, {0.03f, 0.06f, 0.14f}, kInk);
    b.BevelBox({0, 0.02f, 0.2f}, {0.036f, 0.16f, 0.045f}, 0.008f, kInk);
    b.Cylinder(kAxis + kForward * -0.36f, kAxis + kForward * -0.04f, 0.058f, kVarnish);

    b.Gloss(0.3f).Cylinder(kAxis + kForward * -0.5f, kAxis + kForward * 0.42f, 0.044f, kOlive.Shaded(0.8f));
    // The tail widens backwards from the tube's own radius. The dark disc behind it is smaller
    // than the opening, which leaves a rim of metal.
    b.Cone(kAxis + kForward * -0.66f, kAxis + kForward * -0.5f, 0.085f, 0.044f, kGunmetal);
    b.Disc(kAxis + kForward * -0.661f, -kForward, 0.07f, kInk, 8);
    // The first two bands cover the ends of the wooden sleeve, at -0.36 and -0.04, and the third
    // goes round the mouth. At radius 0.062 they stand just proud of the sleeve's 0.058.
    for (const float z : {-0.38f, -0.05f, 0.39f}) {
        b.Cylinder(kAxis + kForward * z, kAxis + kForward * (z + 0.035f), 0.062f, kGunmetal);
    }
    b.BevelBox({-0.06f, 0.2f, 0.12f}, {0.04f, 0.06f, 0.11f}, 0.008f, kInk);
}

/// A star of flame, along +z.
void ModelMuzzleFlash(MeshBuilder& b) {
    b.Glow(1).Lathe(kZero, kForward, {{0, 0}, {0.055f, 0.08f}, {0, 0.36f}}, kCream, 5);
    for (int petal = 0; petal < 5; ++petal) {
        // Held until the end of the pass, so that each petal is turned from the same start, by 0,
        // 72, 144, 216 and 288 degrees.
        const auto turned = b.Push(kZero, Euler(0, 0, 72.0f * static_cast<float>(petal)));
        b.Lathe(kZero, Normalized({0, 1, 0.6f}), {{0, 0}, {0.02f, 0.04f}, {0, 0.13f}}, kYellow, 4);
    }
}

// What sets one firearm apart from another. `muzzle` is in the weapon's own space, and `flashSize`
// scales both the star and its glow.
struct WeaponDesign {
    const char* name;
    void (*model)(MeshBuilder&);
    Vec3 muzzle;
    float flashSize;
    const AudioClip* report;
    WeaponHandling handling;
};

constexpr WeaponDesign kHandGun{
    "HandGun",          ModelHandGun,
    {0, 0.082f, 0.21f}, 0.8f,
    &sounds::kPistol,   {.hold = Hold::Pistol, .interval = 0.24f, .spread = 0.6f, .kick = 1.1f, .shake = 0.2f}};
constexpr WeaponDesign kAk47{
    "AK47", ModelAssaultRifle, {0, 0.075f, 0.63f},
    1.1f,   &sounds::kRifle,   {.hold = Hold::Rifle, .interval = 0.1f, .spread = 1.2f, .kick = 0.6f, .shake = 0.17f}};
// Names no spread, so the default of `WeaponHandling` stands, as it does for the launcher.
constexpr WeaponDesign kSniperRifle{"SniperRifle",
                                    ModelSniperRifle,
                                    {0, 0.083f, 0.89f},
                                    1.4f,
                                    &sounds::kSniper,
                                    {.hold = Hold::Rifle,
                                     .interval = 0.95f,
                                     .kick = 3,
                                     .shake = 0.45f,
                                     .sights = {.fieldOfView = 13, .distance = 0, .side = 0.45f, .height = 1.8f},
                                     .scoped = true}};
constexpr WeaponDesign kRocketLauncher{
    "RocketLauncher",
    ModelRocketLauncher,
    {0, 0.14f, 0.43f},
    1.8f,
    &sounds::kRocket,
    {.hold = Hold::Launcher,
     .interval = 1.2f,
     .kick = 2.5f,
     .shake = 0.5f,
     .sights = {.fieldOfView = 48, .distance = 2.8f, .side = 0.85f, .height = 1.8f}}};

SceneObject& AddMuzzleFlash(SceneObject& weapon, const WeaponDesign& design) {
    // One mesh serves every weapon, since the flashes differ just in the scale of their objects.
    static const SharedMesh star = Mesh::Lazy(Bounds::Around(kZero, kOne), ModelMuzzleFlash);
    SceneObject& flash = weapon.AddChild("MuzzleFlash", design.muzzle);
    flash.SetLocalScale(kOne * design.flashSize);
    AddMesh(flash, star).castsShadow = false;
    flash.AddComponent<ParticleEffect>(
        std::vector<Emitter>{{.shape = ParticleShape::Glow,
                              .burst = 1,
                              .life = {0.1f, 0.1f},
                              .speed = {0, 0},
                              .size = {0.3f * design.flashSize, 0.45f * design.flashSize},
                              .startColor = kOrange,
                              .endColor = kOrange.WithAlpha(0),
                              .offset = {0, 0, 0.1f}}});
    flash.SetActive(false);
    return flash;
}

// The fists are made by this alone, so they have a `ShooterWeapon` but no mesh, projectile, sound
// or flash set here.
ShooterWeapon& AddHiddenWeapon(SceneObject& hand, const char* name) {
    SceneObject& object = hand.AddChild(name);
    object.SetActive(false);
    return object.AddComponent<ShooterWeapon>();
}

ShooterWeapon& AddFirearm(SceneObject& hand, const WeaponDesign& design, Template projectile) {
    ShooterWeapon& weapon = AddHiddenWeapon(hand, design.name);
    // The bounds are stated and not measured, so they must hold every design. The farthest reach
    // from the grip is the sniper rifle's muzzle, at z = 0.89.
    AddMesh(weapon.Object(), Mesh::Lazy(Bounds::Around(kZero, {0.3f, 0.6f, 1.8f}), design.model));
    weapon.handling = design.handling;
    weapon.projectile = std::move(projectile);
    weapon.shotSound = design.report;
    weapon.muzzleFlash = AddMuzzleFlash(weapon.Object(), design);
    return weapon;
}

ShooterWeapon& AddRocketLauncher(SceneObject& hand) {
    ShooterWeapon& launcher = AddFirearm(hand, kRocketLauncher, RocketTemplate());
    // The round in the tube is an object of its own at the muzzle, so it can be shown or hidden
    // apart from the launcher.
    launcher.loadedRound = launcher.Object().AddChild("Warhead", kRocketLauncher.muzzle);
    AddMesh(*launcher.loadedRound, Mesh::Lazy(Bounds::Around(kZero, kOne), ModelWarhead));
    return launcher;
}

}  // namespace

std::vector<Ref<ShooterWeapon>> AddWeapons(SceneObject& hand) {
    // A braced list is evaluated from left to right, so the hand's children are created in the
    // same order as the result: fists 0, hand gun 1, AK47 2, sniper rifle 3, launcher 4.
    return {AddHiddenWeapon(hand, "Fists"), AddFirearm(hand, kHandGun, BulletTemplate(35, 200)),
            AddFirearm(hand, kAk47, BulletTemplate(26, 230)), AddFirearm(hand, kSniperRifle, BulletTemplate(150, 500)),
            AddRocketLauncher(hand)};
}

}  // namespace halvex
