/*
 * Models the parts of a building's outside: walls, bands, windows, doors and shop fronts. The
 * parts work in a wall's own frame, with x along the wall from its middle, y up from the ground
 * and negative z out towards the street; EachWall sets that frame up for the four sides. Flat
 * layers are kept apart by small steps in z so that they do not flicker through each other.
 * Functions that take a RandomStream by value replay the caller's draws without advancing them,
 * which keeps near and far models and the awning's solid in agreement.
 */
#include "content/city/buildings/facade.h"

namespace halvex::facade {
namespace {

using namespace palette;

struct Shop {
    std::string_view sign;
    Color paint;
    Color lettering = kCream;
};

constexpr Shop kShops[]{
    {"BAKERY", kWood},
    {"CAFE LUNA", kTeal},
    {"PIZZA", kRed},
    {"BOOKS", kNavy, kYellow},
    {"FLOWERS", kLeaf},
    {"BARBER", kBlue},
    {"GELATO", kPink, kPlum},
    {"MARKET", kOrange},
    {"RECORDS", kInk, kCoral},
    {"DINER", kCoral},
    {"SURF SHOP", kTeal, kYellow},
    {"NOODLES", kRed, kYellow},
    {"TOYS", kYellow, kRed},
    {"PHARMACY", kLeaf},
    {"SHOES", kPlum},
    {"HOTEL", kNavy},
    {"FISH BAR", kBlue},
    {"ARCADE", kPlum, kMint},
    {"TACOS", kOrange, kInk},
    {"LAUNDRY", kSky, kNavy},
    {"TAILOR", kCharcoal, kSand},
    {"DELI", kOlive},
    {"CINEMA", kInk, kYellow},
    {"JUICE", kGrass},
};

constexpr float kAwningTop = 3.2f;  ///< Metres up a shop front.

struct ShopChoice {
    // Refers to an entry of kShops, which lives as long as the program.
    const Shop& shop;
    bool awning;
};

/// The first draws of a shop front, which its awning's solid makes too.
ShopChoice ChooseShop(RandomStream& random) {
    // The shop comes before the awning, in one place, so that equal streams give ShadeShopFront
    // and ShopFront the same answer.
    const Shop& shop = random.Pick(kShops);
    return {shop, random.Chance(0.65f)};
}

/// A slab that juts from a wall: its front, top and underside, which is all that shows.
void Ledge(MeshBuilder& b, const Vec3& centre, const Vec3& size, Color color) {
    // The centre must lie on the wall plane, at z = 0, because the underside is built from there.
    // The ends stay open, so a ledge should be shallow or have its ends covered.
    const float left = centre.x - size.x / 2, right = centre.x + size.x / 2, low = centre.y - size.y / 2;
    b.Panel(centre - kForward * size.z, size, color);
    b.Tile(centre + Vec3(0, size.y / 2, -size.z / 2), {size.x, size.z}, color);
    b.Quad({left, low, 0}, {left, low, -size.z}, {right, low, -size.z}, {right, low, 0}, color.Shaded(0.8f));
}

void Balcony(MeshBuilder& b, const Vec3& foot, float width, Color color) {
    b.Box(foot + Vec3(0, 0, -0.45f), {width, 0.16f, 0.9f}, color);
    b.Panel(foot + Vec3(0, 0.95f, -0.88f), {width, 0.08f}, kCharcoal);
    for (int bar = 0; bar <= 6; ++bar) {
        // The seven bars run from -0.5 to 0.5 of the width less one bar, which keeps the outer
        // ones flush with the slab: at a width of 2 their centres are at -0.97 and 0.97.
        b.Panel(foot + Vec3((static_cast<float>(bar) / 6 - 0.5f) * (width - 0.06f), 0.5f, -0.88f), {0.06f, 0.9f},
                kCharcoal);
    }
    for (const float side : {-0.5f, 0.5f})
        b.Box(foot + Vec3(side * width, 0.95f, -0.45f), {0.05f, 0.08f, 0.9f}, kCharcoal);
}

void WindowTrim(MeshBuilder& b, const Vec3& centre, const Windows& style, bool flowers) {
    const Vec2 size = style.size;
    const Vec3 sill = centre - kUp * (size.y / 2 + 0.12f);
    b.Panel(centre - kForward * 0.09f, {0.08f, size.y}, style.frame);
    b.Panel(centre + Vec3(0, size.y * 0.2f, -0.09f), {size.x, 0.07f}, style.frame);
    Ledge(b, sill, {size.x + 0.45f, flowers ? 0.26f : 0.12f, flowers ? 0.32f : 0.18f}, flowers ? kWood : style.frame);
    // The plants are shallower than their box and start just below its rim, so no gap shows. Their
    // colour depends only on the half of the wall, which takes no draw from the stream.
    if (flowers) Ledge(b, sill + kUp * 0.22f, {size.x + 0.3f, 0.2f, 0.28f}, centre.x > 0 ? kCoral : kPink);
}

}  // namespace

void EachWall(MeshBuilder& b, const Vec2& footprint, const std::function<void(int side, float width)>& model) {
    for (int side = 0; side < 4; ++side) {
        const Pose frame = WallFrame({}, footprint, side);
        const auto wall = b.Push(frame.position, frame.rotation);
        // Even sides are as wide as the footprint's x and odd ones as its y. The pushed frame ends
        // with each pass, so the model function always starts from the building's own frame.
        model(side, footprint[side % 2]);
    }
}

Pose WallFrame(const Pose& pose, const Vec2& footprint, int side) {
    const Quat turn = Yaw(90 * static_cast<float>(side));
    // The distance out is half of the other dimension. For a footprint of 12 by 8, side 0 is 12
    // wide and 4 m from the middle, on the street side, and side 1 is 8 wide and 6 m out.
    return Within(pose, turn * kForward * (-footprint[1 - side % 2] / 2), 90 * static_cast<float>(side));
}

void Wall(MeshBuilder& b, float width, float bottom, float top, Color color) {
    const float x = width / 2;
    b.Quad({-x, bottom, 0}, {-x, top, 0}, {x, top, 0}, {x, bottom, 0}, color.Shaded(0.87f), color);
}

void Band(MeshBuilder& b, const Vec2& footprint, float bottom, float height, float reach, Color color) {
    EachWall(b, footprint, [&](int side, float width) {
        // Two sides run on round the corners, and the others close their ends.
        const Vec3 centre{0, bottom + height / 2, 0};
        // Neighbouring ledges overlap at the corners. Making the odd sides 4 mm lower puts their
        // tops and undersides 2 mm inside the others, so the faces never share a plane there.
        Ledge(b, centre, {width + 2 * reach, height - static_cast<float>(side % 2) * 0.004f, reach}, color);
    });
}

void Pane(MeshBuilder& b, const Vec3& centre, const Vec2& size, RandomStream& random) {
    // One draw decides both whether the pane is lit and how its glass is tinted, so every pane
    // takes the same amount from the stream.
    const float draw = random.Range(0.0f, 1.0f);
    const bool lit = draw < 0.09f;
    const Color glass = lit ? Mix(kYellow, kCream, 0.45f) : Mix(kNavy, kGlass, draw);
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    // Holds the current finish, so that the gloss and glow set here end with this pane.
    const auto finish = b.Push();
    b.Gloss(lit ? 0.3f : 0.75f).Glow(lit ? 0.7f : 0);
    b.Quad(centre - x - y, centre - x + y, centre + x + y, centre + x - y, glass.Shaded(1.15f), glass.Shaded(0.8f));
}

void WindowRows(MeshBuilder& b, Detail detail, float width, float bottom, int floors, const Windows& style,
                RandomStream random) {
    // A margin of 0.8 m is left out, and the columns spread over the rest. A 12 m wall with a
    // pitch of 2.5 has room for 4.48, so it gets 4 columns, 2.8 m apart. A narrow wall still gets
    // one.
    const int columns = std::max(1, static_cast<int>((width - 0.8f) / style.pitch));
    const float step = (width - 0.8f) / static_cast<float>(columns);
    for (int column = 0; column < columns; ++column) {
        // Drawn once per column, so balconies stand above each other on all floors.
        const bool balcony = random.Chance(style.balconies);
        for (int floor = 0; floor < floors; ++floor) {
            const Vec3 foot{(static_cast<float>(column) + 0.5f - static_cast<float>(columns) / 2) * step,
                            bottom + static_cast<float>(floor) * kStorey, 0};
            const Vec3 centre = foot + kUp * 1.7f;
            // Drawn even when it goes unused, at far detail or behind a balcony. Skipping it would
            // shift the later draws, and different windows would be lit near and far.
            const bool flowers = random.Chance(style.flowerBoxes);
            if (detail == Detail::Near) {
                if (style.shutters)
                    b.Panel(centre - kForward * 0.02f, {style.size.x * 2 + 0.1f, style.size.y}, *style.shutters);
                // The frame covers the middle of the shutter panel, so one panel reads as two
                // shutters. A 1.2 m window has a panel of 2.5 m and a frame of 1.46 m, which
                // leaves 0.52 m on each side.
                b.Panel(centre - kForward * 0.04f, style.size + 0.26f, style.frame);
                WindowTrim(b, centre, style, flowers && !balcony);
                if (balcony) Balcony(b, foot + kUp * 0.45f, style.size.x + 0.9f, style.frame);
            }
            // Far panes have no frame behind them and stand further off the wall, since depth is
            // resolved more coarsely at a distance.
            Pane(b, centre - kForward * (detail == Detail::Near ? 0.06f : 0.12f), style.size, random);
        }
    }
}

void Door(MeshBuilder& b, Detail detail, float x, Color color) {
    b.Panel({x, 1.15f, -0.12f}, {1.2f, 2.3f}, color);
    if (detail == Detail::Far) return;
    // The surround lies behind the door panel, at 0.1 against 0.12 m, so only its edge shows. The
    // window and the handle lie in front, at 0.14 m.
    b.Panel({x, 1.3f, -0.1f}, {1.6f, 2.6f}, kCream);
    b.Panel({x, 1.7f, -0.14f}, {0.7f, 0.7f}, kNavy);
    b.Panel({x + 0.42f, 1.05f, -0.14f}, {0.09f, 0.14f}, kYellow);
    b.Box({x, 0.06f, -0.25f}, {1.8f, 0.12f, 0.5f}, kConcrete);
    b.TaperedBox({x, 2.8f, -0.25f}, {2, 0.4f, 0.7f}, {0, 0.7f}, color.Shaded(0.8f));
}

void Awning(MeshBuilder& b, Detail detail, const Vec3& top, float width, Color color) {
    // The count is always odd, so both ends carry the shop's colour: a width of 5 m gives 3 * 2 +
    // 1 = 7 stripes. Far off, a single blended one does.
    const int stripes = detail == Detail::Near ? static_cast<int>(width / 1.3f) * 2 + 1 : 1;
    const Vec3 across = kRight * (width / static_cast<float>(stripes));
    const Vec3 out{0, -0.36f, -1.3f}, hem{0, -0.18f, 0};
    for (int i = 0; i < stripes; ++i) {
        const Vec3 a = top - kRight * (width / 2) + across * static_cast<float>(i);
        const Color stripe = detail == Detail::Far ? Mix(color, kCream, 0.4f) : (i % 2 == 0 ? color : kCream);
        b.Quad(a + out, a, a + across, a + out + across, stripe);
        // The same corners in reverse order, for the view from below.
        b.Quad(a + out + across, a + across, a, a + out, stripe);
        if (detail == Detail::Near) b.Quad(a + out + hem, a + out, a + out + across, a + out + across + hem, stripe);
    }
}

void Sign(MeshBuilder& b, std::string_view text, const Vec3& centre, const Vec2& room, Color color) {
    const auto lit = b.Push();
    // Text grows in proportion to its height, so the room divided by the width at height 1 is the
    // tallest that fits. In a room of 4 by 0.62, a text 8 wide at height 1 comes out 0.5 high, and
    // one 5 wide is held to 0.62.
    b.Glow(0.75f).Text(text, centre, std::min(room.y, room.x / MeshBuilder::TextWidth(text, 1)), color);
}

// Needs the stream in the same state as the matching ShopFront call, or the solid may hang where
// no awning is drawn.
void ShadeShopFront(Scenery& scenery, const Pose& wall, float width, RandomStream random) {
    if (!ChooseShop(random).awning) return;
    const float span = width - 1.2f;
    // The box encloses the whole awning, which reaches 1.4 m from the wall and whose hem hangs
    // down to 2.66 m.
    scenery.Solid(wall, {{-span / 2, kAwningTop - 0.6f, -1.45f}, {span / 2, kAwningTop + 0.05f, -0.1f}},
                  layers::kCanopy);
}

void ShopFront(MeshBuilder& b, Detail detail, float width, RandomStream random) {
    // Must stay the first use of the stream here, to match ShadeShopFront.
    const auto [shop, awning] = ChooseShop(random);
    const float span = width - 1.2f;
    b.Panel({0, 1.6f, -0.08f}, {span, 3.2f}, shop.paint.Shaded(0.8f));
    if (awning) Awning(b, detail, {0, kAwningTop, -0.1f}, span, shop.paint);
    if (detail == Detail::Far) {
        b.Panel({0, 3.7f, -0.16f}, {span, 0.95f}, shop.paint);
        // A plain strip as wide as the sign's text would be at a height of 0.6, in a blend of both
        // colours, stands in for the letters.
        b.Panel({0, 3.7f, -0.24f}, {MeshBuilder::TextWidth(shop.sign, 0.6f), 0.45f},
                Mix(shop.paint, shop.lettering, 0.6f));
        for (const float bay : {-1.0f, 0.0f, 1.0f})
            Pane(b, {bay * span * 0.32f, 1.75f, -0.18f}, {span * 0.28f, 2.3f}, random);
        return;
    }
    b.Box({0, 3.7f, -0.13f}, {span, 0.95f, 0.26f}, shop.paint);
    Sign(b, shop.sign, {0, 3.7f, -0.28f}, {span - 1, 0.62f}, shop.lettering);

    // At least three bays, so a narrow shop still has windows besides its door. A span of 10.8 m
    // gives 4 bays, each 2.625 m wide.
    const int bays = std::max(3, static_cast<int>(span / 2.3f));
    const int door = random.Range(0, bays);
    const float step = (span - 0.3f) / static_cast<float>(bays);
    for (int bay = 0; bay < bays; ++bay) {
        const float x = (static_cast<float>(bay) + 0.5f - static_cast<float>(bays) / 2) * step;
        if (bay == door) {
            b.Panel({x, 1.3f, -0.1f}, {1.4f, 2.6f}, kCream);
            b.Panel({x + 0.35f, 1.1f, -0.15f}, {0.06f, 0.45f}, kCream);
            Pane(b, {x, 1.35f, -0.12f}, {1.1f, 2.2f}, random);
            continue;
        }
        Pane(b, {x, 1.8f, -0.1f}, {step - 0.25f, 2.3f}, random);
        for (const float place : {-0.27f, 0.0f, 0.27f}) {
            // The goods on display stand on the window's lower edge, at 1.8 - 1.15 = 0.65 m, and
            // lie just in front of the glass so that it does not hide them.
            const float height = random.Range(0.25f, 0.8f);
            b.Panel({x + place * step, 0.65f + height / 2, -0.12f}, {step * 0.19f, height},
                    Mix(random.Pick(kShops).paint, kCream, 0.3f));
        }
    }
}

}  // namespace halvex::facade
