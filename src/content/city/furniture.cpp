/*
 * Puts each piece of street furniture in the scenery as two halves on the same spot: Solid boxes
 * that stand for it in collisions, and a Place painter that draws it within given bounds. Neither
 * half is worked out from the other, so a change of shape has to be made in both. Low props go on
 * layers::kProp, and roofs, awning and parasol on layers::kCanopy, while the kiosk's body and the
 * fountain name no layer. The painters are given a Detail, and small parts are left out at Far.
 */
#include "content/city/furniture.h"

#include "content/city/buildings/facade.h"
#include "content/city/plants.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace palette;

constexpr Color kIron = Mix(kCharcoal, kNavy, 0.4f);
constexpr Color kLamplight = Mix(kCream, kYellow, 0.35f);

}  // namespace

void PlaceStreetLamp(Scenery& scenery, const Pose& pose) {
    scenery.Solid(pose, Standing({0.22f, 7, 0.22f}), layers::kProp);
    // The arm over the road: nothing is put down under it, and a helicopter bumps into it.
    scenery.Solid(pose, {{-0.2f, 6.65f, -2.7f}, {0.2f, 7.45f, 0}}, layers::kProp);
    scenery.Place(pose, {{-0.6f, 0, -2.8f}, {0.6f, 7.6f, 0.6f}}, [](MeshBuilder& b, Detail detail) {
        // Two three-sided cones do at a distance. Cone returns nothing, so returning its call only
        // ends the painter early.
        if (detail == Detail::Far) {
            b.Cone(kZero, kUp * 7.5f, 0.16f, 0, kIron, 3);
            return b.Cone({0, 7.3f, -2.6f}, {0, 6.8f, 0}, 0.2f, 0, kIron, 3);
        }
        // The pairs are radius and height, from the foot up: 0.17 m at the ground, 0.06 m at 6.8
        // m.
        b.Lathe(kZero, kUp, {{0.17f, 0}, {0.15f, 0.9f}, {0.09f, 1}, {0.06f, 6.8f}}, kIron, 5);
        b.Beam({0, 6.7f, 0}, {0, 7.3f, -1.8f}, {0.08f, 0.08f}, kIron);
        b.TaperedBox({0, 7.33f, -2.15f}, {0.4f, 0.16f, 1}, {0.22f, 0.8f}, kIron);
        b.Box({0, 5, 0.3f}, {0.03f, 1.3f, 0.55f}, kCoral);
        b.Glow(1).Box({0, 7.22f, -2.2f}, {0.28f, 0.07f, 0.7f}, kLamplight);
    });
}

void PlaceLantern(Scenery& scenery, const Pose& pose) {
    scenery.Solid(pose, Standing({0.2f, 4, 0.2f}), layers::kProp);
    scenery.Place(pose, Standing({0.8f, 4.6f, 0.8f}), [](MeshBuilder& b, Detail detail) {
        if (detail == Detail::Far) return b.Cone(kZero, kUp * 4.5f, 0.14f, 0, kIron, 3);
        b.Lathe(kZero, kUp, {{0.17f, 0}, {0.11f, 0.8f}, {0.055f, 0.95f}, {0.045f, 3.5f}, {0.15f, 3.62f}}, kIron, 5);
        b.TaperedBox({0, 4.3f, 0}, {0.56f, 0.32f, 0.56f}, {0, 0}, kIron);
        // Fits between post and roof: 3.88 m less and plus 0.26 gives 3.62, the top of the post,
        // and 4.14, the underside of the roof.
        b.Glow(1).TaperedBox({0, 3.88f, 0}, {0.24f, 0.52f, 0.24f}, {0.42f, 0.42f}, kLamplight);
    });
}

void PlaceBench(Scenery& scenery, const Pose& pose) {
    scenery.Solid(pose, Standing({1.8f, 0.6f, 0.55f}), layers::kProp);
    scenery.Place(pose, Standing({2, 1, 0.8f}), [](MeshBuilder& b, Detail detail) {
        // Nothing is drawn at Far, though the solid stays.
        if (detail == Detail::Far) return;
        const Color slats = Mix(kWood, kOrange, 0.3f);
        b.Box({0, 0.45f, -0.03f}, {1.8f, 0.06f, 0.46f}, slats);
        for (const float y : {0.64f, 0.84f}) b.Box({0, y, 0.25f}, {1.8f, 0.15f, 0.05f}, slats);
        b.Mirrored([&] {
            b.Extrude({{-0.25f, 0}, {0.34f, 0}, {0.31f, 0.9f}, {0.22f, 0.42f}, {-0.22f, 0.42f}}, 0.68f, 0.75f, kIron);
        });
    });
}

void PlaceBusStop(Scenery& scenery, const Pose& pose) {
    scenery.Solid(pose, Standing({4, 2.5f, 0.3f}, {0, 0, 0.55f}), layers::kProp);
    scenery.Solid(pose, Standing({4.4f, 0.2f, 1.6f}, {0, 2.5f, 0.1f}), layers::kCanopy);
    scenery.Place(pose, Standing({6, 3.3f, 2}), [](MeshBuilder& b, Detail detail) {
        b.Box({0, 2.6f, 0.1f}, {4.4f, 0.14f, 1.6f}, kTeal);
        if (detail == Detail::Far) return;
        b.Mirrored([&] { b.Box({2, 1.3f, 0.65f}, {0.1f, 2.6f, 0.1f}, kIron); });
        b.Box({-0.6f, 0.48f, 0.38f}, {2.4f, 0.07f, 0.42f}, kWood);
        b.Box({2.6f, 1.5f, -0.2f}, {0.06f, 3, 0.06f}, kSteel);
        b.Box({2.6f, 2.95f, -0.2f}, {0.8f, 0.45f, 0.08f}, kBlue);
        b.Text("BUS", {2.6f, 2.95f, -0.26f}, 0.26f, kCream);
        b.Box({1.35f, 1.4f, 0.65f}, {1.1f, 1.9f, 0.12f}, kYellow);
        // The yellow panel's face is at z = 0.59; the disc stands 2 cm before it, so that the two
        // don't flicker.
        b.Disc({1.35f, 1.65f, 0.57f}, -kForward, 0.36f, kCoral);
        b.Gloss(0.9f).Box({-0.6f, 1.4f, 0.65f}, {2.7f, 1.9f, 0.04f}, kSky);
    });
}

void PlacePlanter(Scenery& scenery, const Pose& pose, float length, Color bloom) {
    scenery.Solid(pose, Standing({length, 0.6f, 1.2f}), layers::kProp);
    scenery.Place(pose, Standing({length + 0.2f, 1.2f, 1.4f}), [=](MeshBuilder& b, Detail detail) {
        b.TaperedBox(kUp * 0.23f, {length - 0.1f, 0.46f, 1.1f}, {length + 0.1f, 1.3f}, kCream.Shaded(0.9f));
        // Starts at 0.4 m, below the trough's rim at 0.46, and is a little shorter than the
        // trough, so the underside of the bed stays hidden.
        ModelFlowers(b, detail, kUp * 0.4f, length - 0.15f, bloom);
    });
}

void PlaceCafeTable(Scenery& scenery, const Vec3& position, Color color) {
    scenery.Solid({position}, Standing({0.9f, 0.8f, 0.9f}), layers::kProp);
    scenery.Solid({position}, Standing({0.1f, 2.9f, 0.1f}), layers::kCanopy);
    // Two square boxes, one of them turned by 45 degrees, follow the eight-sided parasol more
    // closely than one could.
    for (const float yaw : {0.0f, 45.0f})
        scenery.Solid({position, Yaw(yaw)}, Standing({3.1f, 0.65f, 3.1f}, kUp * 2.28f), layers::kCanopy);
    scenery.Place({position}, Standing({3.4f, 3, 3.4f}), [=](MeshBuilder& b, Detail detail) {
        for (int i = 0; i < 8; ++i) {
            const auto gore = b.Push(kZero, Yaw(45 * static_cast<float>(i)));
            // 0.62 is 1.5 times the tangent of 22.5 degrees, so eight gores in steps of 45 degrees
            // meet at their edges. Each is drawn with both windings, to be seen from above and
            // from below.
            const Vec3 top{0, 2.9f, 0}, left{-0.62f, 2.3f, 1.5f}, right{0.62f, 2.3f, 1.5f};
            b.Triangle(top, left, right, i % 2 == 0 ? color : kCream);
            b.Triangle(top, right, left, i % 2 == 0 ? color : kCream);
        }
        if (detail == Detail::Far) return;
        b.Cylinder(kZero, kUp * 2.8f, 0.035f, kCream, 4);
        b.Cylinder(kUp * 0.72f, kUp * 0.77f, 0.55f, kCream);
        b.Mirrored([&] { b.Cone({0.95f, 0, 0}, {0.95f, 0.45f, 0}, 0.13f, 0.23f, color, 6); });
    });
}

void PlaceKiosk(Scenery& scenery, const Pose& pose, std::string_view sign, Color color) {
    scenery.Solid(pose, Standing({4.4f, 3.4f, 3}));
    scenery.Solid(pose, Standing({5.2f, 1, 3.8f}, kUp * 3.4f), layers::kCanopy);
    scenery.Solid(pose, {{-2.15f, 2.15f, -2.85f}, {2.15f, 2.8f, -1.5f}}, layers::kCanopy);
    // The copied sign is only a view: its text must live as long as this painter, as a string
    // literal does.
    scenery.Place(pose, Standing({5.4f, 4.6f, 6.4f}), [=](MeshBuilder& b, Detail detail) {
        b.Box(kUp * 1.7f, {4.4f, 3.4f, 3}, kCream);
        b.Box(kUp * 0.5f, {4.5f, 1, 3.1f}, color);
        b.TaperedBox(kUp * 3.9f, {5.2f, 1, 3.8f}, {2, 0.2f}, color);
        // From here on z counts from the front wall, and small negative values lie just before it.
        const auto front = b.Push({0, 0, -1.5f});
        b.Panel({0, 1.75f, -0.04f}, {3.6f, 1.3f}, kCharcoal);
        facade::Awning(b, detail, {0, 2.75f, 0}, 4.2f, color);
        if (detail == Detail::Far) return;
        b.Box({0, 1.05f, -0.2f}, {4, 0.08f, 0.5f}, kWood);
        b.Text(sign, {0, 3.08f, -0.04f}, 0.42f, color.Shaded(0.7f));
    });
}

void PlaceFountain(Scenery& scenery, const Vec3& position) {
    // A square repeats every 90 degrees, so turns of 30 make a ring with twelve corners. Half the
    // diagonal of 5.8 m is 4.1 m, the basin's radius at its foot.
    for (const float yaw : {0.0f, 30.0f, 60.0f}) scenery.Solid({position, Yaw(yaw)}, Standing({5.8f, 0.6f, 5.8f}));
    scenery.Solid({position}, Standing({1.2f, 3, 1.2f}));
    scenery.Place({position}, Standing({9, 5, 9}), [](MeshBuilder& b, Detail detail) {
        const int sides = detail == Detail::Near ? 12 : 8;
        const Color stone = kCream.Shaded(0.92f);
        const Color water = Mix(kTeal, kSky, 0.45f);
        // The profile climbs the outside, crosses the rim and goes down the inside. The water disc
        // below has a radius of 3.75 m, a little more than the inner wall's 3.7, so no gap shows
        // between them.
        b.Lathe(kZero, kUp, {{4.1f, 0}, {4.2f, 0.6f}, {3.7f, 0.6f}, {3.7f, 0.3f}}, stone, sides);
        b.Lathe(kZero, kUp, {{0.9f, 0.3f}, {0.4f, 1.4f}, {1.9f, 2}, {1.9f, 2.15f}}, stone, sides);
        b.Lathe(kZero, kUp, {{0.35f, 2.1f}, {0.2f, 2.9f}, {0.95f, 3.3f}}, stone, sides);
        b.Gloss(0.6f).Disc(kUp * 0.48f, kUp, 3.75f, water, sides);
        b.Disc(kUp * 2.17f, kUp, 1.7f, water, sides);
        b.Glow(0.5f).Lathe(kZero, kUp, {{0.08f, 3.3f}, {0.12f, 4.1f}, {0.4f, 4.2f}, {0, 4.55f}},
                           Mix(kSky, kWhite, 0.6f), 6);
        if (detail == Detail::Far) return;
        for (int i = 0; i < 6; ++i) {
            // Each jet slants from the lower water at 0.48 m up to the edge of the bowl at 2.15 m.
            const auto spout = b.Push(kZero, Yaw(60 * static_cast<float>(i)));
            b.Cone({0, 0.48f, 2.35f}, {0, 2.15f, 1.85f}, 0.16f, 0.06f, Mix(kSky, kWhite, 0.55f), 4);
        }
    });
}

}  // namespace halvex
