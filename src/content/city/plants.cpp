/*
 * Models trees and flower beds from simple shapes, with fewer of them at Detail::Far. PlantTree
 * sets a tree in the scenery, and its painter hands the spot to ModelTree, which seeds its
 * variations from that spot and then draws the kind, in part through Broadleaf, Palm and Crown.
 * Nothing is stored, yet the same spot gives the same tree at either detail. ModelFlowers stands
 * apart and draws no random numbers.
 */
#include "content/city/plants.h"

#include "content/palette.h"
#include "engine/core/random.h"

namespace halvex {
namespace {

using namespace palette;

/// A faceted ball whose rings are staggered, which looks rounder than its few triangles are.
void Crown(MeshBuilder& b, const Vec3& centre, const Vec2& radii, Color color, int sides) {
    // Counts in half steps: with 6 sides, one is 30 degrees. The upper ring takes the even ones
    // and the lower ring the odd ones. Indices past 2 * sides wrap round as angles, which closes
    // the ball.
    const auto point = [&](int half, float height) {
        const Vec3 out = Yaw(180.0f * static_cast<float>(half) / static_cast<float>(sides)) * kForward;
        return centre + out * (radii.x * 0.95f) + kUp * (radii.y * height);
    };
    for (int i = 0; i < 2 * sides; i += 2) {
        const Vec3 a = point(i, 0.45f), c = point(i + 2, 0.45f), d = point(i + 1, -0.42f), e = point(i + 3, -0.42f);
        b.Triangle(centre + kUp * radii.y, a, c, color.Shaded(1.08f));
        b.Triangle(a, d, c, color);
        b.Triangle(c, d, e, color.Shaded(0.95f));
        b.Triangle(centre - kUp * (radii.y * 0.8f), e, d, color.Shaded(0.82f));
    }
}

void Broadleaf(MeshBuilder& b, Detail detail, Color color) {
    if (detail == Detail::Far) {
        b.Cone(kZero, kUp * 5.0f, 0.3f, 0, kWood, 3);
        return Crown(b, {0, 4.9f, 0}, {2.2f, 1.9f}, color, 5);
    }
    b.Cone(kZero, kUp * 4.0f, 0.22f, 0.12f, kWood, 5);
    b.Cone({0, 2.3f, 0}, {1.1f, 3.9f, 0.4f}, 0.11f, 0, kWood, 3);
    b.Cone({0, 2.6f, 0}, {-0.9f, 4, -0.6f}, 0.1f, 0, kWood, 3);
    Crown(b, {0, 5.2f, 0}, {1.8f, 1.7f}, color, 6);
    Crown(b, {1.25f, 4.2f, 0.45f}, {1.2f, 1.05f}, color.Shaded(1.08f), 5);
    Crown(b, {-1.05f, 4.3f, -0.75f}, {1.25f, 1.1f}, color.Shaded(0.92f), 5);
}

void Palm(MeshBuilder& b, Detail detail, Color color) {
    const bool near = detail == Detail::Near;
    const auto spine = [](float t) { return Vec3(0.9f * t * t, 7.6f * t, 0); };
    const int joints = near ? 5 : 1;
    for (int i = 0; i < joints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(joints);
        // Each piece widens upwards, the lowest from 0.2 to 0.23 m, which gives the trunk its
        // steps. The extra 2% of length runs into the next piece and hides the crack.
        b.Cone(spine(t), spine(t + 1.02f / static_cast<float>(joints)), 0.2f - t * 0.08f, 0.23f - t * 0.08f,
               Mix(kWood, kSand, i % 2 == 0 ? 0.3f : 0.42f), near ? 5 : 3);
    }
    const int fronds = near ? 10 : 6;
    for (int i = 0; i < fronds; ++i) {
        const auto frond = b.Push(spine(1), Euler(i % 2 == 0 ? -22.0f : 10.0f,
                                                  360.0f * static_cast<float>(i) / static_cast<float>(fronds), 0));
        const Color shade = color.Shaded(i % 2 == 0 ? 1.08f : 0.9f);
        const Vec3 bend{0, 0.5f, 1.6f}, tip{0, -0.6f, 3.3f}, edge{0.55f, 0.15f, 1.7f};
        b.Mirrored([&] {
            b.Triangle(kZero, bend, edge, shade);
            b.Triangle(bend, tip, edge, shade);
            b.Triangle(kZero, edge, bend, shade);
            b.Triangle(bend, edge, tip, shade);
        });
    }
}

}  // namespace

void ModelTree(MeshBuilder& b, Detail detail, const Vec3& position, Tree kind, float scale) {
    // Makes a whole number of x and z: 11 and -100 give 2353. The abs is needed, since turning a
    // negative float into an unsigned integer is undefined. The draws below share this stream, so
    // their order is part of how a tree looks.
    RandomStream random(static_cast<std::uint64_t>(std::abs(position.x * 977 + position.z * 131)));
    const float yaw = random.Range(0.0f, 360.0f);
    const auto frame = b.Push(position, Yaw(yaw), Vec3(scale * random.Range(0.88f, 1.18f)));
    const Color green = Mix(kLeaf, kGrass, random.Range(0.1f, 0.8f));
    const int sides = detail == Detail::Near ? 7 : 5;
    switch (kind) {
        case Tree::Round: return Broadleaf(b, detail, random.Chance(0.12f) ? Mix(kYellow, kGrass, 0.35f) : green);
        case Tree::Blossom: return Broadleaf(b, detail, Mix(kPink, kCream, random.Range(0.0f, 0.3f)));
        case Tree::Palm: return Palm(b, detail, green);
        case Tree::Cypress:
            b.Cone(kZero, kUp * 3.0f, 0.18f, 0, kWood, 4);
            return b.Lathe(kZero, kUp, {{0, 1.5f}, {0.85f, 2.6f}, {0.7f, 4.8f}, {0, 7.6f}},
                           Mix(green, kLeaf.Shaded(0.75f), 0.7f), sides);
        case Tree::Pine:
            if (detail == Detail::Far) return b.Cone(kUp * 0.5f, kUp * 8.5f, 2.3f, 0, kLeaf.Shaded(0.85f), sides);
            b.Cone(kZero, kUp * 4.0f, 0.28f, 0, kWood, 5);
            // The tiers span 1.8 to 5.2, 3.6 to 6.85 and 5.4 to 8.5 m, so each covers the tip of
            // the one below, and the last ends as high as the Far cone.
            for (const float tier : {0.0f, 1.0f, 2.0f}) {
                b.Cone(kUp * (1.8f + tier * 1.8f), kUp * (5.2f + tier * 1.65f), 2.3f - tier * 0.55f, 0,
                       kLeaf.Shaded(0.78f + tier * 0.07f), sides);
            }
    }
}

void PlantTree(Scenery& scenery, const Vec3& position, Tree kind) {
    // The pose stays at the origin and the position goes to ModelTree, which needs it for its
    // seed; from a local zero, all trees of a kind would look the same. Only the trunk is solid,
    // up to 3 m.
    scenery.Place({}, Standing({9, 11.5f, 9}, position),
                  [=](MeshBuilder& b, Detail detail) { ModelTree(b, detail, position, kind); });
    scenery.Solid({position}, Standing({0.4f, 3, 0.4f}));
}

void ModelFlowers(MeshBuilder& b, Detail detail, const Vec3& centre, float length, Color bloom) {
    b.TaperedBox(centre + kUp * 0.2f, {length, 0.4f, 1}, {length - 0.3f, 0.7f},
                 Mix(kLeaf, bloom, detail == Detail::Far ? 0.5f : 0));
    if (detail == Detail::Far) return;
    // A 5 m planter asks for 4.85 m and gets 6 bushes. Under 0.8 m there are none, and the
    // division in the loop is never reached.
    const int bushes = static_cast<int>(length / 0.8f);
    for (int i = 0; i < bushes; ++i) {
        const auto at = static_cast<float>(i);
        const auto bush =
            b.Push(centre + Vec3(((at + 0.5f) / static_cast<float>(bushes) - 0.5f) * length, 0.32f, 0), Yaw(at * 77));
        b.Lathe(kZero, kUp, {{0.52f, 0}, {0.38f, 0.26f}, {0, 0.38f}}, Mix(kLeaf, kGrass, i % 2 == 0 ? 0.2f : 0.5f), 5);
        for (int flower = 0; flower < 6; ++flower) {
            // Steps of 60 degrees, steep and shallow by turns. This direction gives both the way
            // the flower faces and, flattened to the bush's shape, its place.
            const Vec3 out = Euler(flower % 2 == 0 ? -52.0f : -24.0f, 60 * static_cast<float>(flower), 0) * kForward;
            b.Disc(out * Vec3(0.52f, 0.46f, 0.52f), out, 0.11f, flower == 3 ? kCream : bloom, 5);
        }
    }
}

}  // namespace halvex
