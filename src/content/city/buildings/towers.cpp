/*
 * Builds a tower as a podium with shops, one or more glass tiers that shrink as they rise, and a
 * crown. `BuildTower` settles the tiers and the crown first, because solids, bounds and mesh all
 * depend on them. Its closure then models the podium, wraps each tier in a curtain wall, roofs it
 * and sets the crown on the last. One stored seed, with small offsets, feeds the separate streams,
 * so that each part can be made again on its own.
 */
#include "content/city/buildings/buildings.h"
#include "content/city/buildings/facade.h"

namespace halvex {
namespace {

using namespace facade;
using namespace palette;

constexpr float kFloor = 3.6f;
// Comes to 8.4 m, and is where the first tier starts.
constexpr float kPodium = kGroundFloor + kStorey + 0.8f;

/// How wide the strips are that cross a tower's glass, which is what tells one kind of tower from another.
struct Cladding {
    Color glass;
    Color frame;
    float spandrel;  ///< Metres of wall between one floor's glass and the next one's.
    float pier;      ///< Metres of wall between two bays.
    // The width aimed at; `CurtainWall` stretches it until a whole number of bays fits.
    float bay;
};

// The values go by position, in the order of the fields. A pier of more than 1 m also turns the
// flat strips into boxes when seen from near.
constexpr Cladding kCladdings[]{
    {Mix(kBlue, kTeal, 0.35f), Mix(kSky, kCream, 0.5f), 0.35f, 0.22f, 2.8f},
    {kTeal, kCream, 1.5f, 0.15f, 4},
    {kNavy, kSand, 0.7f, 1.3f, 3},
    {kGlass, Mix(kCoral, kBrick, 0.45f), 1.3f, 1.2f, 3.2f},
    {Mix(kNavy, kBlue, 0.55f), kNavy, 0.5f, 0.3f, 3.4f},
    {kGlass, kCream, 0.4f, 1.1f, 2.6f},
    {Mix(kGlass, kTeal, 0.4f), kPeach, 1.6f, 0.5f, 5},
};

struct Tier {
    Vec2 footprint;
    float bottom;
    int floors;

    float Top() const { return bottom + static_cast<float>(floors) * kFloor; }
};

void CurtainWall(MeshBuilder& b, Detail detail, float width, const Tier& tier, const Cladding& cladding,
                 RandomStream random) {
    // A wall must be at least one bay wide, or the next line divides by zero.
    const int bays = static_cast<int>(width / cladding.bay);
    // Taking one pier off the width makes the outer piers end at the corners. A wall 20 m wide
    // with bays of 3 and piers of 1.3 gets 6 bays of about 3.12; the first pier is centred at
    // -9.35 and reaches -10.
    const float step = (width - cladding.pier) / static_cast<float>(bays);
    const float middle = (tier.bottom + tier.Top()) / 2;
    const float height = tier.Top() - tier.bottom;
    const auto pierAt = [&](int i) { return (static_cast<float>(i) - static_cast<float>(bays) / 2) * step; };
    const auto floorAt = [&](int i) { return tier.bottom + static_cast<float>(i) * kFloor; };
    {
        // Lives only to the end of this block, so that gloss and glow do not carry over to the
        // strips and piers.
        const auto glazing = b.Push();
        Wall(b.Gloss(0.8f), width, tier.bottom, tier.Top(), cladding.glass);
        // Blinds and lit rooms, so that the glass is not one sheet.
        for (int i = 0; i < bays * tier.floors / 7; ++i) {
            const float x = pierAt(random.Range(0, bays)) + step / 2;
            const float y = floorAt(random.Range(0, tier.floors)) + kFloor / 2;
            // Lit panes lie 0.03 m further out, since a blind may land on the same spot. With 6
            // bays and 20 floors there are 17 panes, 4 of them lit. Glow is set for each, so that
            // a blind after a lit pane does not shine.
            const bool lit = i % 5 == 0;
            b.Glow(lit ? 0.5f : 0)
                .Panel({x, y, -0.06f - (lit ? 0.03f : 0)}, {step, kFloor},
                       lit ? kSand : Mix(cladding.glass, kSky, 0.35f));
        }
    }
    for (int i = 0; i < tier.floors; ++i) {
        // The extra 0.16 m at each end equals the distance from the wall, so that strips of
        // adjoining walls meet at the corner. The corner piers do the same with 0.24.
        b.Panel({0, floorAt(i) + cladding.spandrel / 2, -0.16f}, {width + 0.32f, cladding.spandrel},
                cladding.frame.Shaded(0.92f));
    }
    for (int i = 0; i <= bays; ++i) {
        if (detail == Detail::Near && cladding.pier > 1) {
            b.Box({pierAt(i), middle, -0.1f}, {cladding.pier, height, 0.6f}, cladding.frame);
        } else {
            const bool corner = i == 0 || i == bays;
            b.Panel({pierAt(i), middle, -0.24f}, {cladding.pier + (corner ? 0.48f : 0), height}, cladding.frame);
        }
    }
}

// `BuildTower` casts a drawn number to this, so the values must run on from 0 and match the range
// there.
enum class Crown { Spire, Mast, Sign, None };

void MakeCrownSolid(Scenery& scenery, const Pose& pose, Crown crown, const Tier& top) {
    // The sign fills the roof, while spire and mast are stood in for by a box of 0.6 times its
    // size. The thin poles above get no solid.
    const Vec2 size = top.footprint * (crown == Crown::Sign ? 1.0f : 0.6f);
    const float height = crown == Crown::Mast ? 4 : 5;
    if (crown != Crown::None) scenery.Solid(pose, Standing({size.x, height, size.y}, kUp * top.Top()));
}

void ModelCrown(MeshBuilder& b, Crown crown, const Tier& top, const Cladding& cladding, RandomStream random) {
    static constexpr std::string_view kFirms[]{"HALVEX", "NOVA", "MARINA", "ATLAS", "SOL BANK", "ORBIT"};
    const Vec3 roof = kUp * top.Top();
    const Vec2 size = top.footprint;
    switch (crown) {
        case Crown::Spire:
            b.TaperedBox(roof + kUp * 4.5f, {size.x - 1, 9, size.y - 1}, {1, 1}, Mix(kTeal, kMint, 0.5f));
            // Starts 1 m below the tip of the tapered part, so that no gap shows, and ends 19 m
            // above the roof, the height `BuildTower` allows for in its bounds.
            return b.Cone(roof + kUp * 8.0f, roof + kUp * 19.0f, 0.5f, 0, kCream, 4);
        case Crown::Mast:
            b.Box(roof + kUp * 2.0f, {size.x * 0.6f, 4, size.y * 0.6f}, cladding.frame);
            b.Cone(roof + kUp * 4.0f, roof + kUp * 17.0f, 0.4f, 0.1f, kCream, 4);
            b.Glow(1).Box(roof + kUp * 17.0f, Vec3(0.6f), kRed);
            return;
        case Crown::Sign: {
            // Picked before the walls are made, so that all four bear the same name.
            const std::string_view firm = random.Pick(kFirms);
            return EachWall(b, size - 1.0f, [&](int side, float width) {
                b.Panel(roof + kUp * 2.8f, {width, 4.4f}, kNavy);
                // One lid does for the whole box. It is made from the front wall's frame, so it
                // has to move back by half the depth to reach the middle.
                if (side == 0) b.Tile(roof + Vec3(0, 5, size.y / 2 - 0.5f), size - 1.0f, kRoofing);
                Sign(b, firm, roof + Vec3(0, 2.9f, -0.15f), {width - 2, 2.8f}, kYellow);
            });
        }
        case Crown::None: return;
    }
}

}  // namespace

void BuildTower(Scenery& scenery, const Lot& lot, float height, RandomStream& random) {
    const Cladding cladding = random.Pick(kCladdings);
    const Color stone = Mix(cladding.frame, kSand, 0.55f);
    const std::uint32_t seed = random.Next();

    std::vector<Tier> tiers;
    // Rounds down to whole floors: a height of 62 leaves 53.6 m above the podium, which makes 14.
    int floorsLeft = static_cast<int>((height - kPodium) / kFloor);
    Vec2 footprint = lot.size - 3.0f;
    footprint.x -= random.Range(0.0f, 4.0f);
    for (int steps = random.Range(1, height > 55 ? 4 : 3); steps > 0; --steps, footprint -= 4.5f) {
        // Each tier takes two thirds of what is left and the last takes the rest, so no floor is
        // lost. In three steps, 14 floors become 9, 3 and 2.
        const int floors = steps == 1 ? floorsLeft : floorsLeft * 2 / 3;
        tiers.push_back({footprint, tiers.empty() ? kPodium : tiers.back().Top(), floors});
        floorsLeft -= floors;
        // Reaches from the ground to the tier's top, so the boxes of higher tiers stand inside the
        // lower ones.
        scenery.Mass(lot.pose, Standing({footprint.x, tiers.back().Top(), footprint.y}));
    }

    // Drawn from a stream of its own, which leaves the caller's where it was.
    const auto crown = static_cast<Crown>(RandomStream(seed).Range(0, 4));
    MakeCrownSolid(scenery, lot.pose, crown, tiers.back());
    scenery.Mass(lot.pose, Standing({lot.size.x, kPodium, lot.size.y}));
    for (int side = 0; side < 2; ++side) {
        const Pose wall = WallFrame(lot.pose, lot.size, side);
        const float width = lot.size[side % 2];
        for (const int half : {0, 1}) {
            // Two shops share each street wall, centred a quarter of its width either side of the
            // middle. Width and seed must be those of the `ShopFront` call below; `side * 2 +
            // half` gives the four shops the offsets 0 to 3.
            ShadeShopFront(scenery, Within(wall, kRight * ((static_cast<float>(half) - 0.5f) * width / 2)), width / 2,
                           RandomStream(seed + side * 2 + half));
        }
    }
    scenery.Place(lot.pose, Standing({lot.size.x + 3.4f, tiers.back().Top() + 19, lot.size.y + 3.4f}),
                  [=](MeshBuilder& b, Detail detail) {
                      EachWall(b, lot.size, [&](int side, float width) {
                          const Detail shown = side < 2 ? detail : Detail::Far;
                          Wall(b, width, 0, kPodium, stone);
                          WindowRows(b, shown, width, kGroundFloor - 0.2f, 1, {.size{2.6f, 1.9f}, .pitch = 3.6f},
                                     RandomStream(seed + side));
                          if (side >= 2) return Door(b, detail, 0, kSteel);
                          for (const int half : {0, 1}) {
                              const auto shop = b.Push(kRight * ((static_cast<float>(half) - 0.5f) * width / 2));
                              ShopFront(b, detail, width / 2, RandomStream(seed + side * 2 + half));
                          }
                      });
                      // Serves as a ledge and also as the podium's roof. Its top at 8.45 lies just
                      // above the foot of the first tier.
                      b.Box(kUp * (kPodium - 0.2f), {lot.size.x + 0.6f, 0.5f, lot.size.y + 0.6f}, stone.Shaded(1.06f));
                      for (const Tier& tier : tiers) {
                          EachWall(b, tier.footprint, [&](int side, float width) {
                              CurtainWall(b, detail, width, tier, cladding, RandomStream(seed + side));
                          });
                          // The wider footprint puts the parapet 0.45 m outside the glass, beyond
                          // the boxed piers, which stand out by 0.4.
                          FlatRoof(b, detail, tier.footprint + 0.4f, tier.Top(), cladding.frame, RandomStream(seed));
                      }
                      ModelCrown(b, crown, tiers.back(), cladding, RandomStream(seed + 3));
                  });
}

}  // namespace halvex
