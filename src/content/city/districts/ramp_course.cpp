// A circuit: north over two jumps, round a banked turn, and south over the mega ramp. The infield is for playing.
#include "content/city/buildings/facade.h"
#include "content/city/buildings/landmarks.h"
#include "content/city/districts/districts.h"
#include "content/city/plants.h"
#include "content/city/ramp.h"
#include "content/city/sites.h"
#include "content/city/surfaces.h"

namespace halvex {
namespace {

using namespace palette;
using namespace sites;
using namespace surfaces;

// The outward lane follows the starting pose, and the ramps, hoops and paint placed relative to it
// move along.
constexpr float kOutLane = kStuntStart.position.x;
constexpr float kHomeLane = 380;
constexpr float kTurn = 146;    // Where the lanes end in the north.
constexpr float kApron = -168;  // Where they meet the asphalt in the south.
constexpr float kLaneWidth = 20;
constexpr Color kDirt = Mix(kSand, kPeach, 0.3f).Shaded(0.9f);

Pose Out(float z) {
    return {{kOutLane, 0, z}};
}

// Turned to face south, so distances along a ramp count down in z: a point 80 m along Home(140) is
// at z = 60.
Pose Home(float z) {
    return {{kHomeLane, 0, z}, Yaw(180)};
}

void PaintGround(MeshBuilder& b) {
    const Plot& ground = kStuntGround;
    // Three strips of dirt beside and between the lanes, which are left out because they get their
    // own asphalt below.
    for (const Vec2& strip : {Vec2(ground.minX, kOutLane - kLaneWidth / 2),
                              Vec2(kOutLane, kHomeLane) + Vec2(kLaneWidth, -kLaneWidth) / 2.0f,
                              Vec2(kHomeLane + kLaneWidth / 2, ground.maxX)}) {
        Mottle(b, {strip.x, kApron, strip.y, kTurn}, kDirt, 16);
    }
    Mottle(b, {ground.minX, kTurn, ground.maxX, ground.maxZ}, kDirt, 16);
    Fill(b, {ground.minX, ground.minZ, ground.maxX, kApron}, kRoad);
    for (const float x : {kOutLane, kHomeLane}) {
        const auto lane = b.Push(kRight * x);
        Fill(b, {-kLaneWidth / 2, kApron, kLaneWidth / 2, kTurn}, kRoad);
        // Tiles 6 m long, centred from -165 to 141, so the kerbs run from the apron at -168 to
        // 144, 2 m short of the turn.
        for (int i = 0; i < 52; ++i) {
            const float z = -165 + 6 * static_cast<float>(i);
            b.Mirrored([&] { b.Tile({kLaneWidth / 2, Coat(2), z}, {1, 6}, i % 2 == 0 ? kRed : kCream); });
        }
    }
    // Every second square of a grid 19 wide. The odd width shifts alternate rows and so makes a
    // chequer: square 18 ends the first row and 20 is the second place of the next. An even width
    // would give stripes.
    for (int square = 0; square < 3 * 19; square += 2) {
        const int row = square / 19;
        b.Tile({kOutLane - 9 + static_cast<float>(square % 19), Coat(2), -161 + static_cast<float>(row)}, {1, 1},
               kRoadPaint);
    }
    for (const float z : {-150.0f, -132.0f, -25.0f, 128.0f}) Arrow(b, {kOutLane, Coat(2), z}, {4, 9}, kYellow);
}

// `words` is a view that the model keeps, so the text has to outlive it; the callers pass
// literals.
void BuildGantry(Scenery& scenery, const Pose& pose, std::string_view words, Color paint) {
    constexpr float kHalfSpan = kLaneWidth / 2 + 2;
    // Only the legs are solid, each centred 2 m outside the lane's edge. The beam and sign
    // overhead stop nothing.
    for (const float x : {-kHalfSpan, kHalfSpan}) scenery.Solid(pose, Standing({1.2f, 11, 1.2f}, kRight * x));
    scenery.Place(pose, Standing({2 * kHalfSpan + 6, 15, 2}), [=](MeshBuilder& b, Detail) {
        b.Mirrored([&] {
            b.TaperedBox({kHalfSpan, 5.5f, 0}, {1.5f, 11, 1.5f}, {0.9f, 0.9f}, kCream);
            b.Box({kHalfSpan, 12.5f, 0}, {0.1f, 3, 0.1f}, kSteel);
            b.Cone({kHalfSpan, 13.3f, 0}, {kHalfSpan + 2.6f, 13.2f, 0}, 0.6f, 0, kYellow, 3);
        });
        b.Box(kUp * 9.3f, {2 * kHalfSpan, 3, 1.3f}, paint);
        for (const float yaw : {0.0f, 180.0f}) {
            const auto face = b.Push(kZero, Yaw(yaw));
            facade::Sign(b, words, {0, 9.3f, -0.75f}, {20, 1.9f}, kCream);
        }
    });
}

/// To fly through; nothing can hit it.
void HangHoop(Scenery& scenery, const Pose& pose, float height, float radius) {
    // A hoop may dip below ground, so the extent follows it: height 5.5 with radius 9 goes down to
    // -4.5, while height 11 with radius 9.5 stays at 0.
    const Bounds extent{{-radius - 2, std::min(height - radius - 1, 0.0f), -1}, {radius + 2, height + radius + 1, 1}};
    scenery.Place(pose, extent, [=](MeshBuilder& b, Detail) {
        b.Mirrored([&] { b.Beam({radius + 1.5f, 0, 0}, {radius, height, 0}, {0.35f, 0.35f}, kCream); });
        b.Glow(0.6f).Torus(kUp * height, kForward, radius, 0.5f, kYellow, 18);
    });
}

void BuildStand(Scenery& scenery, const Pose& pose) {
    constexpr int kTiers = 6;
    static constexpr float kRoofPosts[]{-19.5f, -6.5f, 6.5f, 19.5f};
    // Shared by the colliders and the model, so the two cannot drift apart. Tiers stand on the
    // ground and rise by 0.8 m, from 0.8 to 4.8.
    const auto tier = [](int i) {
        return Standing({40, 0.8f * static_cast<float>(i + 1), 1.5f}, kForward * (1.5f * static_cast<float>(i)));
    };
    for (int i = 0; i < kTiers; ++i) scenery.Solid(pose, tier(i));
    for (const float x : kRoofPosts) scenery.Solid(pose, Standing({0.35f, 9.6f, 0.35f}, {x, 0, 8.3f}), layers::kProp);
    scenery.Solid(pose, {{-20.5f, 8.3f, 0.6f}, {20.5f, 9.8f, 8.7f}}, layers::kCanopy);
    scenery.Place(pose, {{-21, 0, -2}, {21, 10, 10}}, [=](MeshBuilder& b, Detail detail) {
        for (int i = 0; i < kTiers; ++i) {
            b.Box(tier(i).Centre(), tier(i).Size(), kConcrete);
            for (const float x : {-13.0f, 0.0f, 13.0f}) {
                b.Box({x, tier(i).max.y + 0.15f, tier(i).Centre().z}, {11.5f, 0.3f, 0.6f}, x == 0 ? kYellow : kTeal);
            }
        }
        for (const float x : kRoofPosts) b.Box({x, 4.8f, 8.3f}, {0.35f, 9.6f, 0.35f}, kCream);
        const auto canopy = b.Push({0, 9.7f, 8.6f}, kUnturned, {4, 2.5f, 6});
        facade::Awning(b, detail, kZero, 10.2f, kRed);
    });
}

void RaiseFlag(Scenery& scenery, const Vec3& foot, Color color) {
    // The pole stops whoever runs or drives into it; the cloth keeps only the cameras out.
    scenery.Solid({foot}, Standing({0.2f, 7.8f, 0.2f}), layers::kProp);
    // Has the same turn, reach of 1.4 and heights of 2.6 to 7.7 as the banner below; change them
    // together.
    scenery.Solid({foot, Yaw(90)}, {{0, 2.6f, -0.05f}, {1.4f, 7.7f, 0.05f}}, layers::kCanopy);
    scenery.Place({foot}, Standing({3.4f, 8, 1}), [=](MeshBuilder& b, Detail) {
        b.Cone(kZero, kUp * 7.8f, 0.1f, 0.05f, kCream, 4);
        const auto banner = b.Push(kZero, Yaw(90));
        b.Extrude({{0, 2.6f}, {1.1f, 3.2f}, {1.4f, 6.4f}, {0, 7.7f}}, 0, 0.02f, color);
    });
}

void StackTyres(Scenery& scenery, const Pose& pose) {
    scenery.Solid(pose, Standing({5.4f, 1, 1}), layers::kProp);
    scenery.Place(pose, Standing({5.6f, 1.1f, 1.2f}), [](MeshBuilder& b, Detail) {
        for (int i = -2; i <= 2; ++i) {
            // Spaced at twice the radius, so that neighbouring stacks touch.
            const Vec3 foot = kRight * (1.1f * static_cast<float>(i));
            b.Cylinder(foot, foot + kUp, 0.55f, i % 2 == 0 ? kRed : kCream, 7);
            b.Disc(foot + kUp * 1.02f, kUp, 0.33f, kInk, 7);
        }
    });
}

/// Flags, tyres and palms, all well clear of the lanes.
void DressTrackside(Site& site) {
    constexpr Color kFlags[]{kYellow, kTeal, kRed, kCream};
    for (int i = 0; i < 12; ++i) {
        const float z = -120 + 23 * static_cast<float>(i);
        // 13 m from the middle of a lane 20 m wide leaves 3 m between its edge and the poles.
        for (const float x : {kOutLane - 13, kHomeLane + 13})
            RaiseFlag(site.scenery, {x, 0, z}, kFlags[i % std::size(kFlags)]);
        PlantTree(site.scenery, {kStuntGround.minX + 4, 0, z}, Tree::Palm);
        if (i % 2 == 0) StackTyres(site.scenery, {{kStuntGround.minX + 12, 0, z + 9}, Yaw(90)});
    }
}

void PileCrates(Site& site, const Pose& pose) {
    for (int level = 0; level < 3; ++level) {
        for (int i = 0; i < 4 - level; ++i) {
            // Centres each level over the one below: x runs from -1.8 to 1.8 for four crates, -1.2
            // to 1.2 for three, and -0.6 to 0.6 for two.
            const float x = (static_cast<float>(i) + static_cast<float>(level - 3) / 2) * 1.2f;
            site.Drop(Prop::Crate, Within(pose, {x, 1.1f * static_cast<float>(level), 0}));
        }
    }
}

}  // namespace

void BuildRampCourse(Site& site) {
    Scenery& scenery = site.scenery;
    scenery.Lay(Over(kStuntGround, 0, 0.1f), [](MeshBuilder& b, Detail) { PaintGround(b); });
    BuildGantry(scenery, Out(-160), "MEGA RAMP", kRed);
    BuildGantry(scenery, Home(-166), "FINISH", kTeal);
    DressTrackside(site);
    BuildStand(scenery, {{kOutLane - 22, 0, -85}, Yaw(270)});

    // Every landing has a gentle back, so that a jump that falls short is a bump and not a wall.
    BuildRamp(scenery, StraightRibs(Out(-112), 14, {{0, 0, 0}, {18, 2.6f, 0.27f}}), kOrange);
    // The take-off ends at z = -94, 2.6 m up, and this landing starts at -84, so the gap is 10 m.
    // It rises to 2.2 m at -64 and runs out at -26.
    BuildRamp(scenery, StraightRibs(Out(-84), 18, {{0, 0, 0}, {20, 2.2f, 0}, {58, 0, 0}}), kTeal);
    // Hangs over the gap, just before the landing begins.
    HangHoop(scenery, Out(-88), 5.5f, 9);

    // The lip is at z = 24, 4.4 m up, and the landing starts at 38. The containers below fill the
    // 14 m between, so moving either ramp means moving them too.
    BuildRamp(scenery, StraightRibs(Out(0), 14, {{0, 0, 0}, {24, 4.4f, 0.33f}}), kOrange);
    for (const float z : {27.0f, 29.8f, 32.6f, 35.4f}) {
        for (const float x : {-4.6f, 4.6f}) StackContainers(scenery, Within(Out(z), kRight * x, 90), 1);
    }
    BuildRamp(scenery, StraightRibs(Out(38), 18, {{0, 0, 0.1f}, {28, 3.6f, 0}, {80, 0, 0}}), kTeal);

    // Half the distance between the lanes, so the turn's middle line meets both. At 11 m either
    // way it is 1 m wider than the lanes on each side.
    const float radius = (kHomeLane - kOutLane) / 2;
    BuildRamp(scenery, BankedTurnRibs({kOutLane + radius, 0, kTurn}, radius - 11, radius + 11, 8), kBlue);

    // Climbs to 17 m at z = 60, drops to 3.5 m at -5 and kicks up to 7.5 m at -28. The landing
    // starts at -44, which leaves 16 m to clear, and ends at -149, before the finish at -166.
    BuildRamp(scenery, StraightRibs(Home(140), 16, {{0, 0, 0}, {80, 17, 0}, {145, 3.5f, 0}, {168, 7.5f, 0.34f}}),
              kCoral, true);
    // One hoop is just short of the landing and the next is above its rising part.
    HangHoop(scenery, Home(-42), 11, 9.5f);
    HangHoop(scenery, Home(-62), 13, 11);
    BuildRamp(scenery, StraightRibs(Home(-44), 20, {{0, 0, 0}, {38, 5, 0}, {105, 0, 0}}), kTeal);
    PileCrates(site, Home(-176));

    // Midway between the lanes, which keeps these ramps off the circuit.
    constexpr float kInfield = (kOutLane + kHomeLane) / 2;
    // Two bumps of 1.1 m, 24 m apart, with level ground between them.
    BuildRamp(
        scenery,
        StraightRibs({{kInfield, 0, -140}}, 12, {{0, 0, 0}, {12, 1.1f, 0}, {24, 0, 0}, {36, 1.1f, 0}, {48, 0, 0}}),
        kYellow);
    // Two kickers that face each other: this one ends at z = -33 heading north, the other at 88
    // heading south.
    BuildRamp(scenery, StraightRibs({{kInfield, 0, -45}}, 10, {{0, 0, 0}, {12, 2.2f, 0.33f}}), kPlum);
    BuildRamp(scenery, StraightRibs({{kInfield + 14, 0, 100}, Yaw(180)}, 10, {{0, 0, 0}, {12, 2.2f, 0.33f}}), kPlum);
    PileCrates(site, {{kInfield, 0, 40}});
    // Pairs from z = -154 to -119, which end before the first ramp at -112. At 8 m from the middle
    // they stand inside the lane's edges.
    for (int i = 0; i < 6; ++i) {
        for (const float x : {-8.0f, 8.0f})
            site.Drop(Prop::Cone, Within(Out(-154 + 7 * static_cast<float>(i)), kRight * x));
    }
    // 14 m to the right is 4 m beyond the lane's edge, so the cargo lies on the infield side and
    // not in the way.
    for (const float z : {-130.0f, -10.0f, 110.0f}) site.DropCargo(Within(Out(z), kRight * 14.0f));
}

}  // namespace halvex
