/*
 * Builds templates for short-lived effects out of particle emitters, a sound, a tremor and solid
 * scrap. Each public function fills in an `Effect`, usually from emitter lists sized by `Scaled`
 * or `Pieces`, and `MakeTemplate` turns it into a template whose builder adds the components. The
 * builder also works out how long a copy lives, from the emitters and the sound. Copies are pooled
 * by name, so effects that look different need different names, which `Named` composes from the
 * size and colour.
 */
#include "content/models/effects.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/layers.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "kits/combat/shrapnel.h"
#include "kits/combat/tremor.h"
#include "kits/launcher/pool.h"

namespace halvex::effects {
namespace {

using namespace palette;
using enum ParticleShape;

constexpr Color kWhiteHeat = Color::Hex(0xfff3c4);
constexpr Color kFlame = Color::Hex(0xff7a1f);

/// Solid pieces that bounce and lie on the ground for a moment.
struct Scrap {
    // Zero means the effect has no scrap, and `MakeTemplate` then skips `AddScrap`.
    int count = 0;
    float size = 0;   ///< Metres.
    float speed = 0;  ///< Metres a second.
    Color color;
};

// Adds the pieces as children of the effect, each with its own body and collider. They all start
// within `scrap.size` of its centre and get the effect's own life, so they don't outlast it.
void AddScrap(SceneObject& effect, const Scrap& scrap, float life) {
    // The collider is a flat box: scrap of 0.8 m measures 0.8 by 0.24 by 0.56 m.
    const Vec3 size = Vec3{1, 0.3f, 0.7f} * scrap.size;
    // One mesh serves all the pieces. The lambda holds `scrap` by value because it may run after
    // this function has returned, when the reference would be dangling.
    const SharedMesh shard = Mesh::Lazy(Bounds::Around(kZero, kOne * scrap.size * 1.5f), [scrap](MeshBuilder& b) {
        // From here on the figures are fractions of `scrap.size`, so one shape does for every
        // size.
        const auto scaled = b.Push(kZero, kUnturned, kOne * scrap.size);
        b.TaperedBox({0, -0.07f, 0}, {1, 0.14f, 0.7f}, {0.8f, 0.6f}, Mix(scrap.color, kInk, 0.65f));
        b.TaperedBox({0, 0.08f, 0}, {0.85f, 0.18f, 0.62f}, {0.35f, 0.25f}, scrap.color, {0.25f, -0.15f});
    });
    for (int index = 0; index < scrap.count; ++index) {
        SceneObject& piece = effect.AddChild("Scrap");
        piece.layer = layers::kRagDoll;
        AddMesh(piece.AddChild("Model"), shard);
        piece.AddComponent<Collider>(BoxShape{size});
        piece.AddComponent<Rigidbody>().angularDrag = 1;
        auto& shrapnel = piece.AddComponent<Shrapnel>();
        shrapnel.startRadius = scrap.size;
        shrapnel.speed = scrap.speed;
        shrapnel.life = life;
    }
}

struct Effect {
    std::string name;  ///< The pool tells effects apart by it.
    std::vector<Emitter> emitters;
    const AudioClip* sound = nullptr;
    // An effect made only of bursts can still set this to live longer, since it is part of the
    // life `MakeTemplate` computes.
    float duration = 0.1f;  ///< Seconds for which emitters with a rate go on.
    float tremor = 0;
    Scrap scrap;
    float volume = 1;
};

// The builder keeps a copy of the whole effect, so the argument may be a temporary. Only the sound
// stays a pointer, and its clip must outlive the template.
Template MakeTemplate(const Effect& effect) {
    return {effect.name, [effect](SceneObject& object) {
                object.AddComponent<ParticleEffect>(effect.emitters).duration = effect.duration;
                // A particle born at the very end of `duration` still needs its full life, hence
                // the sum below. A sound counts as at least one second. `Bump` lives 0.1 + 1 = 1.1
                // s although its particles are gone sooner, while the silent `Dust` lives 0.1 +
                // 0.55 = 0.65 s.
                float longestLife = effect.sound ? 1 : 0;
                for (const Emitter& emitter : effect.emitters) longestLife = std::max(longestLife, emitter.life.high);
                const float life = effect.duration + longestLife;
                object.AddComponent<PoolMember>().lifeTime = life;
                if (effect.scrap.count > 0) AddScrap(object, effect.scrap, life);
                if (effect.sound) {
                    auto& source = object.AddComponent<AudioSource>();
                    source.clip = effect.sound;
                    source.volume = effect.volume;
                    source.playOnEnable = true;
                }
                if (effect.tremor > 0) object.AddComponent<Tremor>().strength = effect.tremor;
            }};
}

// A size of 2.5 gives "CannonBlast 2.5" followed by the three channels of white, the default for
// effects without a colour of their own. Channels are rounded to two decimals, so paints that
// agree that far share a name.
std::string Named(std::string_view kind, float size, Color color = kWhite) {
    return fmt::format("{} {} {:.2f} {:.2f} {:.2f}", kind, size, color.r, color.g, color.b);
}

// Scales lengths and speeds but leaves life, growth, gravity, drag and counts alone: a bigger
// effect spreads further in the same time. The list is taken by value, so the caller's own stays
// as it was.
std::vector<Emitter> Scaled(std::vector<Emitter> emitters, float size) {
    for (Emitter& emitter : emitters) {
        emitter.size = {emitter.size.low * size, emitter.size.high * size};
        emitter.speed = {emitter.speed.low * size, emitter.speed.high * size};
        emitter.offset *= size;
        emitter.radius *= size;
    }
    return emitters;
}

// clang-format off
std::vector<Emitter> Fireball() {
    // Smoke, flames, glow, one flash, sparks and chips. The negative gravity makes smoke and fire
    // rise, while sparks and chips fall. The flash has equal ends to its ranges and therefore
    // always looks the same.
    return {
        {.shape = Puff, .burst = 14, .life = {1.4f, 2.4f}, .speed = {2, 6}, .size = {0.7f, 1.1f}, .growth = 4,
         .startColor = kInk.WithAlpha(0.8f), .endColor = kSteel.WithAlpha(0), .spread = 75,
         .offset = {0, 0.8f, 0}, .radius = 0.7f, .gravity = -4, .drag = 2},
        {.shape = Puff, .burst = 16, .life = {0.55f, 1}, .speed = {5, 13}, .size = {1.5f, 2.3f}, .growth = 1.4f,
         .startColor = kFlame, .endColor = kRed.WithAlpha(0), .spread = 100, .offset = {0, 0.7f, 0}, .radius = 0.5f,
         .gravity = -7, .drag = 4.5f},
        {.shape = Glow, .burst = 16, .life = {0.5f, 0.95f}, .speed = {3, 11}, .size = {2, 3}, .growth = 1.2f,
         .startColor = kYellow, .endColor = kFlame.WithAlpha(0), .spread = 100, .offset = {0, 0.7f, 0}, .radius = 0.4f,
         .gravity = -7, .drag = 4.5f},
        {.shape = Glow, .burst = 1, .life = {0.16f, 0.16f}, .speed = {0, 0}, .size = {6, 6}, .growth = 1.5f,
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0), .offset = {0, 0.6f, 0}},
        {.shape = Spark, .burst = 30, .life = {0.5f, 1.2f}, .speed = {8, 19}, .size = {0.07f, 0.13f},
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0), .gravity = 12, .drag = 1.2f},
        {.shape = Chip, .burst = 12, .life = {0.9f, 1.5f}, .speed = {5, 11}, .size = {0.1f, 0.22f},
         .startColor = kInk, .endColor = kCharcoal, .gravity = 15},
    };
}

// Chips for something of the given size, already scaled, so they are appended after `Scaled` and
// not passed through it.
Emitter Pieces(Color color, int count, float size) {
    // Gravity is the same for every size, and the height of a throw grows with the square of its
    // speed. The root thus makes the height grow in step with the size: size 4 doubles the speeds
    // to 5 and 13, for four times the height.
    const float throwing = std::sqrt(size);
    return {.shape = Chip, .burst = count, .life = {0.9f, 1.6f}, .speed = {2.5f * throwing, 6.5f * throwing},
            .size = {0.1f * size, 0.26f * size}, .startColor = color, .endColor = color.Shaded(0.8f), .spread = 65,
            .offset = {0, 0.4f * size, 0}, .radius = 0.35f * size, .gravity = 14};
}

// Everything here points along the forward axis, with the glow set a little ahead of the origin.
// `CannonBlast` adds the smoke and scales the whole.
std::vector<Emitter> Flash() {
    return {
        {.shape = Glow, .burst = 1, .life = {0.07f, 0.07f}, .speed = {0, 0}, .size = {0.55f, 0.7f},
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0.3f), .offset = {0, 0, 0.12f}},
        {.shape = Spark, .burst = 5, .life = {0.05f, 0.1f}, .speed = {5, 11}, .size = {0.03f, 0.05f},
         .startColor = kWhiteHeat, .endColor = kFlame, .direction = kForward, .spread = 28},
    };
}

}  // namespace

Template Explosion(float size) {
    // The size reaches the emitters only; the tremor stays at 0.9 and the sound at full volume.
    return MakeTemplate({Named("Explosion", size), Scaled(Fireball(), size), &sounds::kExplosion, 0.1f, 0.9f});
}

Template VehicleExplosion(Color paint) {
    std::vector<Emitter> emitters = Scaled(Fireball(), 1.45f);
    // Paint and charcoal chips bring their own sizes, 2.6 and 2, on top of a fireball enlarged by
    // 1.45.
    emitters.push_back(Pieces(paint, 12, 2.6f));
    emitters.push_back(Pieces(kCharcoal, 10, 2));
    // This and the next emitter have a rate instead of a burst, so they run for the effect's 3
    // seconds: about 30 puffs of smoke here and about 100 flames after it.
    emitters.push_back({.shape = Puff, .rate = 10, .life = {1.8f, 2.8f}, .speed = {1.5f, 3}, .size = {0.9f, 1.4f},
                        .growth = 2.6f, .startColor = kInk.WithAlpha(0.7f), .endColor = kSteel.WithAlpha(0),
                        .spread = 15, .offset = {0, 0.8f, 0}, .radius = 0.7f, .gravity = -0.6f});
    emitters.push_back({.shape = Glow, .rate = 34, .life = {0.4f, 0.8f}, .speed = {1, 2.5f}, .size = {0.8f, 1.4f},
                        .growth = 0.3f, .startColor = kFlame, .endColor = kRed.WithAlpha(0), .spread = 15,
                        .offset = {0, 0.3f, 0}, .radius = 0.9f});
    // Only the paint varies, so the size in the name is a constant 1. The copy lives 3 + 2.8 = 5.8
    // s, until the last smoke has faded, and its seven 0.8 m pieces of scrap lie about for as
    // long.
    return MakeTemplate({Named("Wreck", 1, paint), emitters, &sounds::kExplosion, 3, 1, {7, 0.8f, 8, paint}});
}

// Dust, chips and scrap grow with the size, but the scrap's speed stays 4.5 m/s. At size 2 its
// pieces measure 0.9 m.
Template Debris(Color color, float size) {
    const Emitter dust{.shape = Puff, .burst = 7, .life = {0.6f, 1.1f}, .speed = {1, 2.5f}, .size = {0.5f, 0.8f},
                       .growth = 2, .startColor = kSand.WithAlpha(0.6f), .endColor = kSand.WithAlpha(0), .spread = 90,
                       .offset = {0, 0.35f, 0}, .radius = 0.3f, .drag = 3};
    std::vector<Emitter> emitters = Scaled({dust}, size);
    emitters.push_back(Pieces(color, 10, size));
    emitters.push_back(Pieces(color.Shaded(0.6f), 8, size));
    // All the emitters are bursts, so the 1.2 s only prolong the copy: with the chips' 1.6 s it
    // lasts 2.8 s, which leaves the scrap time to come to rest.
    return MakeTemplate({Named("Debris", size, color), emitters, &sounds::kBreak, 1.2f, 0,
                         {6, 0.45f * size, 4.5f, color}});
}

Template Sparks() {
    // Puff and sparks leave along the forward axis, which has to point away from the surface that
    // was hit. With no size or colour to vary, a fixed name is enough.
    return MakeTemplate({"Sparks", {
        {.shape = Puff, .burst = 3, .life = {0.4f, 0.7f}, .speed = {0.6f, 2}, .size = {0.2f, 0.3f}, .growth = 2.6f,
         .startColor = kCream.WithAlpha(0.7f), .endColor = kConcrete.WithAlpha(0), .direction = kForward,
         .spread = 35, .drag = 3},
        {.shape = Glow, .burst = 1, .life = {0.08f, 0.08f}, .speed = {0, 0}, .size = {0.45f, 0.45f},
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0)},
        {.shape = Spark, .burst = 8, .life = {0.15f, 0.4f}, .speed = {3, 8}, .size = {0.025f, 0.045f},
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0), .direction = kForward, .spread = 65, .gravity = 10},
    }, &sounds::kImpact});
}

Template BodyHit(bool shot) {
    // A bullet throws red chips and a blow yellow sparks. The name differs as well, or the pool
    // would hand out one for the other.
    const Color splatter = shot ? kRed : kYellow;
    return MakeTemplate({shot ? "ShotHit" : "BlowHit", {
        {.shape = Glow, .burst = 1, .life = {0.13f, 0.13f}, .speed = {0, 0}, .size = {0.5f, 0.5f}, .growth = 1.8f,
         .startColor = kWhiteHeat, .endColor = splatter.WithAlpha(0)},
        {.shape = shot ? Chip : Spark, .burst = 10, .life = {0.15f, 0.35f}, .speed = {2.5f, 5.5f},
         .size = {0.04f, 0.07f}, .startColor = splatter, .endColor = splatter.WithAlpha(0.3f), .direction = kForward,
         .spread = 110, .gravity = 8},
    }, &sounds::kPunch});
}

// They are thrown up and to the sides, since the camera looks from behind the vehicle that hides the place.
Template Crash(float force) {
    // The force scales emitters, tremor and volume together. At 0.5 the flash is 1.5 across, the
    // tremor 0.45 and the sound at half volume; at 0 there is no tremor at all.
    return MakeTemplate({.name = Named("Crash", force), .emitters = Scaled({
        {.shape = Puff, .burst = 9, .life = {0.6f, 1.2f}, .speed = {2, 6}, .size = {0.7f, 1.1f}, .growth = 2.4f,
         .startColor = kCream.WithAlpha(0.6f), .endColor = kConcrete.WithAlpha(0), .spread = 90, .radius = 0.7f,
         .drag = 3},
        {.shape = Glow, .burst = 1, .life = {0.12f, 0.12f}, .speed = {0, 0}, .size = {3, 3},
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0)},
        {.shape = Spark, .burst = 40, .life = {0.35f, 0.8f}, .speed = {6, 14}, .size = {0.05f, 0.1f},
         .startColor = kWhiteHeat, .endColor = kFlame.WithAlpha(0), .spread = 85, .radius = 0.6f, .gravity = 13},
        {.shape = Chip, .burst = 16, .life = {0.7f, 1.2f}, .speed = {4, 9}, .size = {0.08f, 0.17f},
         .startColor = kSky, .endColor = kWhite, .spread = 60, .radius = 0.6f, .gravity = 15},
    }, force), .sound = &sounds::kCrash, .tremor = 0.9f * force, .volume = force});
}

Template Bump() {
    // Independent of any force, so one name covers it. The duration keeps its default of 0.1 s.
    return MakeTemplate({.name = "Bump", .emitters = {
        {.shape = Glow, .burst = 1, .life = {0.14f, 0.14f}, .speed = {0, 0}, .size = {1.4f, 1.4f}, .growth = 1.6f,
         .startColor = kWhiteHeat, .endColor = kYellow.WithAlpha(0)},
        {.shape = Spark, .burst = 14, .life = {0.25f, 0.5f}, .speed = {5, 10}, .size = {0.05f, 0.09f},
         .startColor = kWhiteHeat, .endColor = kYellow.WithAlpha(0), .spread = 70, .gravity = 10},
        {.shape = Puff, .burst = 5, .life = {0.4f, 0.8f}, .speed = {1.5f, 4}, .size = {0.4f, 0.6f}, .growth = 2.2f,
         .startColor = kCream.WithAlpha(0.5f), .endColor = kCream.WithAlpha(0), .spread = 80, .drag = 3},
    }, .sound = &sounds::kThud, .tremor = 0.5f});
}

Template Dust() {
    // Leaving out the sound adds no audio source and also drops the one-second minimum life, so
    // these frequent copies return to the pool soon.
    return MakeTemplate({"Dust", {
        {.shape = Puff, .burst = 3, .life = {0.3f, 0.55f}, .speed = {0.4f, 1.2f}, .size = {0.2f, 0.3f}, .growth = 2.2f,
         .startColor = kCream.WithAlpha(0.45f), .endColor = kCream.WithAlpha(0), .spread = 85,
         .offset = {0, 0.1f, 0}, .radius = 0.15f, .drag = 3},
    }});
}

Template Splash(float size) {
    // Gravity isn't scaled while speed is, so at size 2 the drops start twice as fast and rise
    // much higher, not merely twice as high.
    return MakeTemplate({Named("Splash", size), Scaled({
        {.shape = Puff, .burst = 14, .life = {0.6f, 1.1f}, .speed = {1.5f, 5}, .size = {0.4f, 0.7f}, .growth = 2,
         .startColor = kWhite.WithAlpha(0.85f), .endColor = kSky.WithAlpha(0), .spread = 35, .radius = 0.4f,
         .gravity = 7},
        {.shape = Chip, .burst = 26, .life = {0.6f, 1.1f}, .speed = {3, 6.5f}, .size = {0.05f, 0.1f},
         .startColor = kWhite, .endColor = kSky, .spread = 40, .radius = 0.3f, .gravity = 11},
    }, size), &sounds::kSplash});
}

// `report` is kept by address, so it must be a clip that outlives the template, such as those in
// `sounds`.
Template CannonBlast(const AudioClip& report, float size) {
    std::vector<Emitter> emitters = Flash();
    emitters.push_back({.shape = Puff, .burst = 7, .life = {0.5f, 1.1f}, .speed = {0.4f, 2}, .size = {0.14f, 0.22f},
                        .growth = 2.5f, .startColor = kCream.WithAlpha(0.6f), .endColor = kSteel.WithAlpha(0),
                        .direction = kForward, .spread = 55, .drag = 4});
    // The flash is scaled along with the smoke: at size 5 its glow sits 0.6 m ahead of the muzzle
    // and the tremor is 0.6. The duration of 1 s only gives the report time, for 1 + 1.1 = 2.1 s
    // in all.
    return MakeTemplate({Named("CannonBlast", size), Scaled(emitters, size), &report, 1, 0.12f * size});
}
// clang-format on

}  // namespace halvex::effects
