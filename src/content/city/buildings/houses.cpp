/*
 * Turns a lot and a random stream into a building: a house over shops, a town house, a villa or a
 * warehouse. Each builder first draws its choices from the caller's stream, then registers boxes
 * and roof hulls with the scenery, and last hands `Place` a closure that models the mesh at the
 * detail asked for. The closure holds copies of the lot and the choices and starts its own streams
 * from a stored seed, so the same building comes out at either detail. Hulls and mesh are set out
 * separately, so a change of size has to be made in both.
 */
#include "content/city/buildings/buildings.h"
#include "content/city/buildings/facade.h"

namespace halvex {
namespace {

using namespace facade;
using namespace palette;

constexpr Color kRenders[]{kBrick,
                           kSand,
                           kPeach,
                           kCream,
                           Mix(kBrick, kCoral, 0.5f),
                           Mix(kMint, kTeal, 0.25f),
                           Mix(kSky, kSteel, 0.3f),
                           Mix(kYellow, kSand, 0.55f),
                           Mix(kPlum, kPink, 0.6f)};
constexpr Color kPlasters[]{kPeach,
                            kCream,
                            Mix(kYellow, kCream, 0.3f),
                            Mix(kCoral, kPeach, 0.3f),
                            kMint,
                            Mix(kPink, kCream, 0.25f),
                            kSky,
                            Mix(kOrange, kSand, 0.5f)};
constexpr Color kWoodwork[]{kTeal, kLeaf, kNavy, kBlue, kWood, kRed};
constexpr Color kTiles[]{kBrick, Mix(kBrick, kOrange, 0.35f), Mix(kBrick, kCoral, 0.5f), Mix(kBrick, kWood, 0.5f)};
constexpr Color kSlates[]{kBrick, Mix(kNavy, kSteel, 0.4f), kAsphalt, Mix(kTeal, kAsphalt, 0.5f),
                          Mix(kRed, kWood, 0.5f)};

Bounds ExtentOf(const Lot& lot, float height) {
    return Standing({lot.size.x + 3.4f, height, lot.size.y + 3.4f});
}

// Sides count as in `EachWall`. Front and back are open whatever the lot says; only left (1) and
// right (3) depend on its flags.
bool IsOpen(const Lot& lot, int side) {
    return side == 1 ? lot.openLeft : (side != 3 || lot.openRight);
}

// `top` is the upper end of the stack, which reaches 3 m down from there so that its foot is
// buried in the slope. On a town house with a rise of 4 and a roof 10 m across, the tiles beside
// the chimney lie about 0.8 m below `eaves + rise`, and the foot 2.1 m below it.
void Chimney(MeshBuilder& b, Detail detail, const Vec3& top) {
    b.Box(top - kUp * 1.5f, {0.9f, 3, 0.7f}, kBrick.Shaded(0.9f));
    if (detail == Detail::Near) b.Box(top, {1.1f, 0.18f, 0.9f}, kCream);
}

/// A ground floor that is lived in: a door in the middle and windows on either side.
void HomeFront(MeshBuilder& b, Detail detail, float width, const Windows& windows, Color door,
               const RandomStream& random) {
    Door(b, detail, 0, door);
    for (const float side : {-1.0f, 1.0f}) {
        // Each half ends at the wall's corner and leaves 1.6 m free in the middle for the door. On
        // a wall 12 m wide the centre is 3.4 and the width 5.2, which spans 0.8 to 6. Both calls
        // copy `random` in the same state, so the two halves draw the same numbers.
        const auto half = b.Push(kRight * (side * (width / 4 + 0.4f)));
        WindowRows(b, detail, width / 2 - 0.8f, 0.1f, 1, windows, random);
    }
}

}  // namespace

void BuildShopHouse(Scenery& scenery, const Lot& lot, RandomStream& random) {
    // Each draw moves the caller's stream on, so adding, dropping or swapping one changes this
    // house and whatever is drawn from the stream afterwards.
    const int floors = random.Range(2, 6);
    const float height = kGroundFloor + static_cast<float>(floors) * kStorey + 0.7f;
    const Color wall = random.Pick(kRenders);
    // Cream trim would not show on a cream wall.
    const Color trim = wall == kCream ? kSand : kCream;
    const float paneWidth = random.Range(1.3f, 2.1f);
    // The pitch grows with the pane, which keeps at least 1.4 m of wall between two windows.
    const Windows windows{
        .size{paneWidth, 1.75f}, .pitch = paneWidth + 1.4f, .frame = trim, .balconies = random.Chance(0.5f) ? 0.4f : 0};
    // Kept in place of a stream, so that the awning boxes and each run of the closure can start
    // again from the same numbers.
    const std::uint32_t seed = random.Next();

    scenery.Mass(lot.pose, Standing({lot.size.x, height, lot.size.y}));
    // Shops are on the front and left only. Stream and width have to match the `ShopFront` call in
    // the closure, or the box would not fit the awning that is modelled. `side % 2` picks the
    // lot's x size for the front and its y size for the left.
    for (int side = 0; side < 2; ++side) {
        if (IsOpen(lot, side))
            ShadeShopFront(scenery, WallFrame(lot.pose, lot.size, side), lot.size[side % 2], RandomStream(seed + side));
    }
    // The tallest thing on a flat roof is the water tank at 4.2 m, so 4.5 covers it.
    scenery.Place(lot.pose, ExtentOf(lot, height + 4.5f), [=](MeshBuilder& b, Detail detail) {
        EachWall(b, lot.size, [&](int side, float width) {
            Wall(b, width, 0, height, wall);
            if (!IsOpen(lot, side)) return;
            const bool onStreet = side < 2;
            // Windows on the back and right stay at far detail however near the viewer is.
            WindowRows(b, onStreet ? detail : Detail::Far, width, kGroundFloor, floors, windows,
                       RandomStream(seed + side));
            onStreet ? ShopFront(b, detail, width, RandomStream(seed + side)) : Door(b, detail, 2, kSteel);
        });
        if (detail == Detail::Near) Band(b, lot.size, kGroundFloor - 0.1f, 0.25f, 0.15f, trim);
        FlatRoof(b, detail, lot.size - 0.02f, height, trim, RandomStream(seed));
    });
}

void BuildTownHouse(Scenery& scenery, const Lot& lot, RandomStream& random) {
    const int floors = random.Range(1, 4);
    const float eaves = kGroundFloor + static_cast<float>(floors) * kStorey + 0.3f;
    const float rise = random.Range(3.2f, 4.6f);
    const Color wall = random.Pick(kPlasters);
    const Color woodwork = random.Pick(kWoodwork);
    const Color tiles = random.Pick(kTiles);
    const bool shop = random.Chance(0.4f);
    const bool gabled = random.Chance(0.45f);
    const Windows windows{.size{1.05f, 1.6f}, .pitch = 2.9f, .shutters = woodwork, .flowerBoxes = 0.35f};
    // A gabled house turns its roof by a quarter, so that a gable faces the street. The sizes are
    // swapped to make up for the turn: a lot 10 by 14 gives a roof 14 along the ridge and 10
    // across, which covers the lot again once turned. Hull and mesh must share `roof` and
    // `ridgeYaw`.
    const Vec2 roof = gabled ? Vec2(lot.size.y, lot.size.x) : lot.size;
    const float ridgeYaw = gabled ? 90 : 0;
    const std::uint32_t seed = random.Next();

    scenery.Mass(lot.pose, Standing({lot.size.x, eaves, lot.size.y}));
    scenery.Solid(Within(lot.pose, kZero, ridgeYaw), PitchedRoofShape(roof, eaves, rise));
    // The bare `seed` is `seed + side` for side 0, the one wall that can have a shop here.
    if (shop && IsOpen(lot, 0))
        ShadeShopFront(scenery, WallFrame(lot.pose, lot.size, 0), lot.size.x, RandomStream(seed));
    scenery.Place(lot.pose, ExtentOf(lot, eaves + rise + 1.2f), [=](MeshBuilder& b, Detail detail) {
        EachWall(b, lot.size, [&](int side, float width) {
            Wall(b, width, 0, eaves, wall);
            if (!IsOpen(lot, side)) return;
            // Callees take copies, so this never advances: the shop front starts from the same
            // state as in `ShadeShopFront`, although the windows are modelled first.
            const RandomStream own(seed + side);
            const Detail shown = side < 2 ? detail : Detail::Far;
            WindowRows(b, shown, width, kGroundFloor - 0.3f, floors, windows, own);
            if (side == 0 && shop) return ShopFront(b, detail, width, own);
            if (detail == Detail::Near) b.Panel({0, 0.35f, -0.03f}, {width, 0.7f}, kConcrete.Shaded(0.85f));
            HomeFront(b, shown, width, windows, woodwork, own);
        });
        const auto ridge = b.Push(kZero, Yaw(ridgeYaw));
        PitchedRoof(b, detail, roof, eaves, rise, tiles, wall);
        Chimney(b, detail, {roof.x * 0.25f, eaves + rise + 0.9f, 1.2f});
        if (detail == Detail::Far) return;
        b.Mirrored([&] {
            b.Disc({roof.x / 2 + 0.03f, eaves + rise * 0.35f, 0}, kRight, 0.65f, kCream);
            // The dark pane lies 0.03 m in front of the cream disc, which would hide it otherwise
            // and now shows as a ring.
            b.Disc({roof.x / 2 + 0.06f, eaves + rise * 0.35f, 0}, kRight, 0.48f, kNavy);
        });
    });
}

void BuildVilla(Scenery& scenery, const Lot& lot, RandomStream& random) {
    const int floors = random.Range(1, 3);
    // The ground floor is an ordinary storey here, not `kGroundFloor` high: two floors put the
    // eaves at 6.9.
    const float eaves = static_cast<float>(floors) * kStorey + 0.5f;
    const float rise = random.Range(2.4f, 3.4f);
    const Color wall = Mix(random.Pick(kPlasters), kCream, 0.3f);
    const Color woodwork = random.Pick(kWoodwork);
    const Color tiles = random.Pick(kSlates);
    const Windows windows{
        .size{1.2f, 1.4f}, .pitch = 3.4f, .frame = kWhite.Shaded(0.96f), .shutters = woodwork, .flowerBoxes = 0.3f};
    // Half the garage's width of 3.8 m beyond the right wall, so that it stands flush against the
    // house.
    const Vec3 garage{lot.size.x / 2 + 1.9f, 0, 0.5f};
    const std::uint32_t seed = random.Next();

    scenery.Mass(lot.pose, Standing({lot.size.x, eaves, lot.size.y}));
    scenery.Solid(lot.pose, Standing({3.8f, 2.9f, 6}, garage));
    scenery.Solid(lot.pose, PitchedRoofShape(lot.size, eaves, rise));
    // `ExtentOf` would be too small: the garage roof reaches 4.05 m past the right wall and the
    // porch roof 2.05 m past the front, where this box allows 4.2 and 2.5.
    scenery.Place(
        lot.pose, Standing({lot.size.x + 8.4f, eaves + rise + 1, lot.size.y + 5}), [=](MeshBuilder& b, Detail detail) {
            EachWall(b, lot.size, [&](int side, float width) {
                const RandomStream own(seed + side);
                // The rows start one storey up on the front, whose ground floor `HomeFront` fills,
                // and on the right, where the garage stands. A villa of one floor gets no rows on
                // these walls.
                const int first = side == 0 || side == 3 ? 1 : 0;
                Wall(b, width, 0, eaves, wall);
                WindowRows(b, detail, width, static_cast<float>(first) * kStorey + 0.1f, floors - first, windows, own);
                if (side == 0) HomeFront(b, detail, width, windows, woodwork, own);
            });
            PitchedRoof(b, detail, lot.size, eaves, rise, tiles, wall);
            Chimney(b, detail, {-lot.size.x * 0.3f, eaves + rise + 0.7f, 0.8f});

            b.Box(garage + kUp * 1.4f, {3.8f, 2.8f, 6}, wall.Shaded(0.95f));
            // The top is shifted 1.1 m towards the house, so that the roof falls mainly away from
            // it.
            b.TaperedBox(garage + kUp * 3.2f, {4.3f, 0.8f, 6.6f}, {2, 3}, tiles, {-1.1f, 0});
            b.Panel(garage + Vec3(0, 1.15f, -3.08f), {2.9f, 2.3f}, Mix(woodwork, kCream, 0.6f));

            // The quarter turn makes the porch's ridge run out from the front wall.
            const auto porch = b.Push({0, 0, -lot.size.y / 2 - 0.9f}, Yaw(90));
            PitchedRoof(b, Detail::Far, {1.8f, 2.8f}, 2.9f, 0.9f, tiles, kCream);
            if (detail == Detail::Far) return;
            for (const float z : {-1.25f, 1.25f}) b.Box({0.75f, 1.45f, z}, {0.16f, 2.9f, 0.16f}, kCream);
        });
}

void BuildWarehouse(Scenery& scenery, const Lot& lot, RandomStream& random) {
    static constexpr std::string_view kFirms[]{"HALVEX FREIGHT", "COLD STORE",  "PIER 7",
                                               "SHIP REPAIR",    "FISH MARKET", "ROPE + SAIL"};
    static constexpr Color kCladdings[]{kBrick, Mix(kTeal, kSteel, 0.45f), Mix(kBlue, kSteel, 0.5f), kSand,
                                        Mix(kRed, kWood, 0.4f)};
    const float eaves = random.Range(7.5f, 10.0f);
    const Color wall = random.Pick(kCladdings);
    // A view of a literal, which lives as long as the program, so the closure can hold it after
    // this function returns.
    const std::string_view firm = random.Pick(kFirms);
    // Two equal roofs lie side by side, with their ridges along the lot's y size. A lot 30 m wide
    // gives bays 15 across, centred 7.5 either side of the middle.
    const Vec2 bay{lot.size.y, lot.size.x / 2};
    const std::uint32_t seed = random.Next();

    scenery.Mass(lot.pose, Standing({lot.size.x, eaves, lot.size.y}));
    for (const float side : {-0.5f, 0.5f})
        scenery.Solid(Within(lot.pose, kRight * (side * bay.y), 90), PitchedRoofShape(bay, eaves, 3));
    scenery.Place(lot.pose, ExtentOf(lot, eaves + 3.5f), [=](MeshBuilder& b, Detail detail) {
        EachWall(b, lot.size, [&](int side, float width) {
            Wall(b, width, 0, eaves, wall);
            // Counting whole steps of 1.2 m keeps the ribs off the corner: a wall 13 m wide gets
            // 10, the last one centred at 5 where the corner is at 6.5.
            for (int rib = 0; detail == Detail::Near && rib < static_cast<int>(width / 1.2f); ++rib) {
                b.Panel({0.7f + 1.2f * static_cast<float>(rib) - width / 2, eaves / 2, -0.02f}, {0.3f, eaves},
                        wall.Shaded(0.84f));
            }
            b.Panel({0, 0.5f, -0.06f}, {width, 1}, kConcrete);
            if (side % 2 == 1)
                return WindowRows(b, detail, width, eaves - 3.6f, 1, {.size{2.6f, 1.3f}, .pitch = 4},
                                  RandomStream(seed));
            // Smaller z is nearer to the viewer, so each layer lies further out than the one it
            // covers: the board at -0.1 and its lettering at -0.18, the door's frame, shutter and
            // slats at -0.1, -0.18 and -0.2.
            b.Panel({0, eaves - 1.3f, -0.1f}, {width * 0.62f, 1.7f}, kNavy);
            Sign(b, firm, {0, eaves - 1.3f, -0.18f}, {width * 0.56f, 1.1f}, kCream);
            b.Mirrored([&] {
                // A quarter of the width from the middle is also the middle of a roof bay, so each
                // door is centred under a gable.
                b.Panel({width / 4, 2.4f, -0.1f}, {5.6f, 4.8f}, kYellow);
                b.Panel({width / 4, 2.25f, -0.18f}, {5, 4.5f}, kSteel);
                for (int slat = 1; detail == Detail::Near && slat < 8; ++slat) {
                    b.Panel({width / 4, 0.56f * static_cast<float>(slat), -0.2f}, {5, 0.1f}, kSteel.Shaded(0.78f));
                }
            });
        });
        for (const float side : {-0.5f, 0.5f}) {
            const auto span = b.Push(kRight * (side * bay.y), Yaw(90));
            PitchedRoof(b, detail, bay, eaves, 3, Mix(kSteel, kCream, 0.3f), wall);
        }
    });
}

}  // namespace halvex
