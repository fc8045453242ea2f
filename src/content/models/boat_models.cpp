/*
 * Models the harbour's craft and flotsam out of simple shapes, in metres, with the bow along +z
 * and y = 0 at the waterline. Hull lofts a body through a fixed set of cross-sections scaled to a
 * vessel's size, and further helpers add railings, cabins, sails and containers. Each public
 * function returns a lazy mesh, made of bounds and a closure that draws the model later. The
 * fittings have fixed coordinates, so a change to a hull's size does not move them along with it.
 */
#include "content/models/boat_models.h"

#include <array>

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace halvex::boat_models {
namespace {

using namespace palette;

struct HullPaint {
    Color bottom;
    Color sides;
    Color rail;
    Color deck;
};

/// A cut across a hull, as shares of its size.
struct Station {
    // Runs from -0.5 at the stern to 0.5 at the bow, times the length.
    float along;
    float width;
    float sheer;  ///< The height of the deck.
    float rake;   ///< How far the deck reaches beyond the keel.
};

// Kept in order from stern to bow, as the hull and the railing join each station to its neighbour.
// Railing also takes an index into this list, so a station put in or taken out shifts where
// railings begin.
constexpr std::array<Station, 7> kStations{{
    {-0.5f, 0.8f, 1.04f, -0.1f},
    {-0.3f, 0.97f, 1, 0},
    {0.02f, 1, 1, 0},
    {0.2f, 0.9f, 1.05f, 0.1f},
    {0.34f, 0.66f, 1.14f, 0.35f},
    {0.44f, 0.34f, 1.25f, 0.7f},
    {0.5f, 0.03f, 1.34f, 1},
}};

/// A point on the starboard side; `rise` runs from 0 at the keel to 1 at the deck.
Vec3 OnHull(const HullSize& size, const Station& station, float rise, float widthShare) {
    // Nothing at the deck and most at the keel, which gives the bow its slant. On a hull of 10 m
    // the last station's deck edge is at z = 5 and its keel at 3.9. The stern's negative rake
    // moves the keel forwards instead, by 0.11 m.
    const float setBack = station.rake * (1 - rise) * 0.11f * size.length;
    return {size.beam / 2 * station.width * widthShare, Lerp(-size.draught, size.freeboard * station.sheer, rise),
            station.along * size.length - setBack};
}

Vec3 Port(const Vec3& starboard) {
    return {-starboard.x, starboard.y, starboard.z};
}

void Hull(MeshBuilder& b, const HullSize& size, const HullPaint& paint) {
    // Each end of a strake is a pair: the rise, and the share of the station's width at that rise.
    // Neighbouring strakes use the same pair where they meet, so the hull closes without a seam.
    const auto strake = [&](Vec2 low, Vec2 high, Color color) {
        std::vector<std::vector<Vec3>> rings;
        for (const Station& station : kStations) {
            const Vec3 lower = OnHull(size, station, low.x, low.y);
            const Vec3 upper = OnHull(size, station, high.x, high.y);
            // Up the starboard side and down the port side, in the same order at each station, so
            // that the loft joins matching points.
            rings.push_back({lower, upper, Port(upper), Port(lower)});
        }
        b.Loft(rings, color);
    };
    // A scope without a pose, which keeps the changes of gloss from reaching what the caller draws
    // next.
    const auto scope = b.Push();
    b.Gloss(0.25f);
    strake({0, 0.3f}, {0.52f, 0.88f}, paint.bottom);
    strake({0.52f, 0.88f}, {0.9f, 1}, paint.sides);
    strake({0.9f, 1.04f}, {1, 1.04f}, paint.rail);

    b.Gloss(0);
    // Seven stations give five quads, the last one ending at station 5, at 0.44 of the length; the
    // narrow tip beyond it gets none.
    for (std::size_t i = 0; i + 2 < kStations.size(); ++i) {
        const Vec3 aft = OnHull(size, kStations[i], 1.02f, 0.84f);
        const Vec3 fore = OnHull(size, kStations[i + 1], 1.02f, 0.84f);
        b.Quad(Port(aft), Port(fore), fore, aft, paint.deck);
    }
}

/// A guard rail round the deck, forwards from a station.
void Railing(MeshBuilder& b, const HullSize& size, std::size_t from, float height, float thickness) {
    // Posts stand at the stations, and each bar runs back to the post before. From station 3 that
    // makes four posts and three bars on each side.
    b.Mirrored([&] {
        for (std::size_t i = from; i < kStations.size(); ++i) {
            const Vec3 foot = OnHull(size, kStations[i], 1, 0.95f);
            b.Beam(foot, foot + kUp * height, {thickness, thickness}, kCream);
            // The first post has no bar behind it. With `from` at 0, going on would also make i -
            // 1 wrap round to a huge index.
            if (i == from) continue;
            const Vec3 last = OnHull(size, kStations[i - 1], 1, 0.95f);
            b.Beam(last + kUp * height, foot + kUp * height, {thickness, thickness}, kCream);
        }
    });
}

/// A deck house that stands on `base`, with a band of windows and a roof.
void Cabin(MeshBuilder& b, const Vec3& base, const Vec3& size, int panes, Color roof) {
    const auto scope = b.Push(base);
    b.Box({0, size.y / 2, 0}, size, kCream);
    b.BevelBox({0, size.y + 0.07f, 0}, {size.x + 0.4f, 0.16f, size.z + 0.4f}, 0.05f, roof);
    b.Gloss(0.9f);
    // Spaces the panes evenly over the width: three panes on 2.2 m are about 0.73 m apart, centred
    // at -0.73, 0 and 0.73.
    const float pitch = size.x / static_cast<float>(panes);
    for (int i = 0; i < panes; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * pitch - size.x / 2;
        // One box passes through the whole house and stands out 0.03 m at both ends, so it makes
        // the front and the back window together.
        b.Box({x, size.y * 0.68f, 0}, {pitch * 0.74f, size.y * 0.34f, size.z + 0.06f}, kGlass);
    }
    for (const float z : {-0.24f, 0.24f}) {
        b.Box({0, size.y * 0.68f, z * size.z}, {size.x + 0.06f, size.y * 0.34f, size.z * 0.34f}, kGlass);
    }
}

// Draws the triangle in both windings, so that thin cloth shows from either side.
void Cloth(MeshBuilder& b, const Vec3& first, const Vec3& second, const Vec3& third, Color color) {
    b.Triangle(first, second, third, color);
    b.Triangle(first, third, second, color);
}

/// In bellied bands from the foot up, with the second one coloured.
void Sail(MeshBuilder& b, const Vec3& tack, const Vec3& clew, const Vec3& head, Color stripe) {
    // Splits the sail into five bands, each with two halves along the chord, and bends them
    // sideways. The edge from tack to head stays straight, as the belly is zero at chord 0.
    constexpr int kBands = 5;
    const auto at = [&](int band, float chord) {
        const float rise = static_cast<float>(band) / kBands;
        // The first term fills the middle of the sail and fades towards the head; the second
        // pushes out the free edge, most at half height. Both come to nothing at the head, where
        // all chords meet.
        const float belly = std::sin(chord * kPi) * (1 - rise) * 0.45f + chord * std::sin(rise * kPi) * 0.3f;
        return Lerp(Lerp(tack, clew, chord), head, rise) + kRight * belly;
    };
    for (int band = 0; band < kBands; ++band) {
        for (const float chord : {0.0f, 0.5f}) {
            const Color color = band == 1 ? stripe : kCream;
            Cloth(b, at(band, chord), at(band, chord + 0.5f), at(band + 1, chord), color);
            // The topmost band ends in a point, so one triangle for each half is enough; a second
            // would have no area.
            if (band + 1 < kBands)
                Cloth(b, at(band, chord + 0.5f), at(band + 1, chord + 0.5f), at(band + 1, chord), color);
        }
    }
}

void Container(MeshBuilder& b, const Vec3& centre, Color color) {
    b.Box(centre, {2.1f, 2.1f, 5.2f}, color);
    for (const float z : {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f}) {
        // The ribs stand out 0.04 m at the sides, and the end ones 0.02 m past the ends, so that
        // their faces do not coincide with the box's.
        b.Box(centre + kForward * z, {2.18f, 2.18f, 0.24f}, color.Shaded(0.8f));
    }
}

/// Modelled when it is first seen.
SharedMesh Vessel(const HullSize& size, float height, std::function<void(MeshBuilder&)> model) {
    // The bounds are stated before the model exists, with a metre to spare round the beam and
    // length. `height` has to clear the highest fitting: the yacht passes 12.5 for a mast of 12,
    // so a taller mast needs a larger value.
    const Vec3 reach{size.beam / 2 + 1, height, size.length / 2 + 1};
    return Mesh::Lazy({{-reach.x, -size.draught, -reach.z}, reach}, std::move(model));
}

SharedMesh Small(float reach, std::function<void(MeshBuilder&)> model) {
    return Mesh::Lazy({-kOne * reach, kOne * reach}, std::move(model));
}

}  // namespace

SharedMesh Speedboat() {
    return Vessel(kSpeedboat, 2, [](MeshBuilder& b) {
        Hull(b, kSpeedboat, {kCream, kRed, kCream, kWood.Shaded(1.25f)});
        b.Box({0, 0.78f, -1.15f}, {1.6f, 0.06f, 2.7f}, kCharcoal);
        b.BevelBox({0, 0.95f, -2.25f}, {1.55f, 0.42f, 0.45f}, 0.1f, kCream);
        // Outside the mirrored part, because there is just one wheel, in front of the port seat.
        b.Torus({-0.42f, 1.1f, 0.05f}, {0, 0.5f, -1}, 0.15f, 0.025f, kInk, 8);
        b.Mirrored([&] {
            b.BevelBox({0.42f, 0.88f, -0.55f}, {0.58f, 0.2f, 0.55f}, 0.07f, kCream);
            b.BevelBox({0.42f, 1.1f, -0.85f}, {0.58f, 0.6f, 0.16f}, 0.07f, kCream);
            b.Beam({0.88f, 0.8f, -0.4f}, {0.78f, 1.32f, 0.2f}, {0.05f, 0.05f}, kSteel);
        });
        // The top edge is thin and moved back by 0.34, so the front slopes while the back stays
        // almost upright. It meets the tips of the two mirrored struts at a height of 1.32.
        b.Gloss(0.9f).TaperedBox({0, 1.04f, 0.55f}, {1.8f, 0.56f, 0.7f}, {1.55f, 0.06f}, kSky, {0, -0.34f});
    });
}

SharedMesh OutboardMotor() {
    return Small(1, [](MeshBuilder& b) {
        b.Gloss(0.35f).BevelBox({0, 0.95f, -0.1f}, {0.44f, 0.5f, 0.62f}, 0.12f, kInk);
        b.Box({0, 0.9f, -0.1f}, {0.46f, 0.07f, 0.5f}, kYellow);
        b.Box({0, 0.15f, -0.1f}, {0.14f, 1.2f, 0.26f}, kCharcoal);
    });
}

SharedMesh Trawler() {
    return Vessel(kTrawler, 7.5f, [](MeshBuilder& b) {
        Hull(b, kTrawler, {kBrick, kTeal, kCream, kSand});
        Railing(b, kTrawler, 3, 0.6f, 0.06f);
        Cabin(b, {0, 1.2f, 0.8f}, {2.2f, 2.1f, 2.4f}, 3, kCoral);
        b.Cylinder({0.6f, 3.3f, 0}, {0.6f, 4.2f, 0}, 0.16f, kCharcoal, 6);
        b.Torus({0, 2, -0.48f}, kForward, 0.3f, 0.08f, kOrange, 8);

        b.Cone({0, 1.2f, -0.9f}, {0, 7, -0.9f}, 0.11f, 0.06f, kWood, 6);
        b.Beam({-0.9f, 5.6f, -0.9f}, {0.9f, 5.6f, -0.9f}, {0.07f, 0.07f}, kWood);
        b.Beam({0, 2.4f, -0.9f}, {0, 5, -4.4f}, {0.11f, 0.11f}, kWood);
        b.Beam({0, 6.8f, -0.9f}, {0, 5, -4.4f}, {0.03f, 0.03f}, kInk);
        b.Beam({0, 6.8f, -0.9f}, {0, 2.2f, 4.9f}, {0.03f, 0.03f}, kInk);
        b.Beam({0, 5, -4.4f}, {0, 3.6f, -4.4f}, {0.03f, 0.03f}, kInk);
        // Pairs of radius and height above y = 2. The profile ends at 3.7, a little above the
        // lower end of the rope at 3.6, so the net hangs on it without a gap.
        b.Lathe({0, 2, -4.4f}, kUp, {{0, 0}, {0.5f, 0.2f}, {0.58f, 0.65f}, {0.05f, 1.7f}}, kOlive, 7);
        Cloth(b, {0, 7, -0.9f}, {0, 6.55f, -0.9f}, {0.2f, 6.8f, -1.9f}, kYellow);

        b.Box({-0.8f, 1.45f, -2.2f}, {0.9f, 0.45f, 0.7f}, kOrange);
        b.Box({0.7f, 1.45f, -2.9f}, {0.7f, 0.45f, 0.9f}, kBlue);
        b.Mirrored([&] {
            for (const float z : {-2.6f, -1.2f, 0.2f}) b.Torus({1.86f, 0.72f, z}, kRight, 0.26f, 0.11f, kInk, 8);
        });
    });
}

SharedMesh Yacht() {
    return Vessel(kYacht, 12.5f, [](MeshBuilder& b) {
        Hull(b, kYacht, {kNavy, kCream, kBlue, kWood.Shaded(1.35f)});
        Railing(b, kYacht, 4, 0.5f, 0.04f);
        b.TaperedBox({0, 1.15f, 0}, {1.8f, 0.5f, 3.6f}, {1.4f, 2.6f}, kCream, {0, -0.35f});
        b.Box({0, 0.94f, -3}, {1.4f, 0.06f, 1.9f}, kNavy);
        b.Torus({0, 1.5f, -3.2f}, kForward, 0.36f, 0.03f, kSteel, 10);
        b.Box({0, 1.2f, -3.12f}, {0.1f, 0.6f, 0.1f}, kSteel);

        b.Cone({0, 1, 0.9f}, {0, 12, 0.9f}, 0.09f, 0.05f, kSteel, 6);
        b.Beam({0, 2.2f, 0.9f}, {0.7f, 2.2f, -3.7f}, {0.1f, 0.1f}, kSteel);
        b.Beam({0, 11.9f, 0.9f}, {0, 1, -4.45f}, {0.025f, 0.025f}, kInk);
        // Begins 0.05 m behind the mast, and its clew swings out 0.7 m like the end of the boom.
        Sail(b, {0, 2.3f, 0.85f}, {0.7f, 2.3f, -3.6f}, {0, 11.7f, 0.85f}, kCoral);
        Sail(b, {0, 1.5f, 4.3f}, {0.8f, 1.9f, 0.8f}, {0, 10.4f, 1}, kYellow);
        b.Gloss(0.9f);
        // The roof narrows upwards and is about 1.58 m wide at this height, so a pane of 1.66 m
        // shows on both sides.
        for (const float z : {-1.1f, -0.4f, 0.3f}) b.Box({0, 1.18f, z}, {1.66f, 0.14f, 0.45f}, kGlass);
    });
}

SharedMesh Coaster() {
    return Vessel(kCoaster, 14, [](MeshBuilder& b) {
        Hull(b, kCoaster, {kRed.Shaded(0.85f), kNavy, kCream, kLeaf.Shaded(0.85f)});
        Railing(b, kCoaster, 0, 0.9f, 0.08f);
        // Three houses, one upon the other. Each upper base lies within the roof slab below, as at
        // 5.3 in a slab from 5.19 to 5.35, so no gap shows between them.
        Cabin(b, {0, 2.8f, -12.2f}, {5.6f, 2.4f, 6}, 5, kSteel);
        Cabin(b, {0, 5.3f, -11.9f}, {5, 2.2f, 5}, 4, kSteel);
        Cabin(b, {0, 7.6f, -10.8f}, {7, 2, 2.8f}, 7, kCoral);
        b.Cylinder({0, 9.7f, -10.8f}, {0, 13.2f, -10.8f}, 0.1f, kCream, 5);
        b.Box({0, 12, -10.8f}, {2.2f, 0.16f, 0.2f}, kCream);
        // Measured down from kCoasterFunnel, which also places the smoke, so moving that constant
        // moves the funnel's top and the smoke together.
        b.Cone({0, 7.6f, -13.4f}, kCoasterFunnel - kUp * 0.7f, 1.05f, 0.9f, kYellow);
        b.Cylinder(kCoasterFunnel - kUp * 0.7f, kCoasterFunnel, 0.92f, kInk);
        b.Cone({0, 3.2f, 13}, {0, 9, 13}, 0.2f, 0.08f, kCream, 6);
        b.Box({0, 7.6f, 13}, {1.8f, 0.12f, 0.12f}, kCream);

        constexpr std::array kCargo{kCoral, kTeal, kYellow, kBlue, kCream, kBrick, kOrange};
        // How many containers are stacked in each bay and row, thirteen in all. The bays run from
        // aft to fore.
        constexpr std::array<std::array<int, 3>, 3> kTiers{{{2, 2, 1}, {1, 2, 2}, {1, 1, 1}}};
        std::size_t loaded = 0;
        for (std::size_t bay = 0; bay < 3; ++bay) {
            for (std::size_t row = 0; row < 3; ++row) {
                for (int tier = 0; tier < kTiers[bay][row]; ++tier) {
                    const Vec3 slot = Vec3(row, tier, bay) * Vec3{2.25f, 2.2f, 5.5f};
                    // The offset centres the three rows at x = -2.25, 0 and 2.25. `loaded` counts
                    // on through all bays, so the seven colours repeat from the eighth container.
                    Container(b, slot + Vec3{-2.25f, 4, -5.7f}, kCargo[loaded++ % kCargo.size()]);
                }
            }
        }
        // Looped over the sides rather than mirrored, since a mirror image would turn the
        // lettering back to front.
        for (const float side : {-1.0f, 1.0f}) {
            b.Ellipsoid({3.1f * side, 5.9f, -12.6f}, {1.1f, 1.1f, 3.4f}, kOrange, 6);
            // The yaw turns each plate to be read from outside, so the text's small negative z
            // moves it outwards, clear of the hull.
            const auto plate = b.Push({3.96f * side, 1.5f, -3}, Euler(-13, -90 * side, 0));
            b.Text("HALVEX STAR", {0, 0, -0.08f}, 0.85f, kCream);
        }
    });
}

SharedMesh Dinghy(Color paint) {
    // The colour is captured by value because the closure runs after this call has returned.
    return Vessel(kDinghy, 1, [paint](MeshBuilder& b) {
        Hull(b, kDinghy, {kCream, paint, kCream, kWood.Shaded(0.7f)});
        for (const float z : {-1.3f, -0.3f, 0.6f}) b.Box({0, 0.49f, z}, {1.25f, 0.06f, 0.3f}, kSand);
        b.Mirrored([&] {
            b.Beam({0.2f, 0.56f, 0.4f}, {1.1f, 0.5f, -1.1f}, {0.05f, 0.05f}, kWood);
            b.Beam({1.1f, 0.5f, -1.1f}, {1.35f, 0.48f, -1.52f}, {0.17f, 0.03f}, kWood);
        });
    });
}

SharedMesh Buoy(Color paint) {
    return Small(2.6f, [paint](MeshBuilder& b) {
        // The profile ends with radius 0.36 at height 1, where the next cone begins with the same
        // radius; the cone above joins likewise at 1.45.
        b.Lathe(kZero, kUp, {{0, -0.5f}, {0.7f, -0.3f}, {0.75f, 0.3f}, {0.45f, 0.5f}, {0.36f, 1}}, paint);
        b.Cone({0, 1, 0}, {0, 1.45f, 0}, 0.36f, 0.28f, kCream);
        b.Cone({0, 1.45f, 0}, {0, 2.1f, 0}, 0.28f, 0.15f, paint);
        b.Glow(1).Sphere({0, 2.25f, 0}, 0.17f, kYellow, 6);
    });
}

SharedMesh Barrel() {
    return Small(0.8f, [](MeshBuilder& b) {
        b.Cylinder({0, 0, -0.55f}, {0, 0, 0.55f}, 0.38f, kOrange);
        for (const float z : {-0.22f, 0.22f}) b.Cylinder({0, 0, z - 0.03f}, {0, 0, z + 0.03f}, 0.41f, kCharcoal);
    });
}

SharedMesh Crate() {
    return Small(0.8f, [](MeshBuilder& b) {
        b.Box(kZero, kOne, kSand.Shaded(0.85f));
        // The two sets of battens differ in size, 1.06 against 1.04, so their outer faces never
        // share a plane. They stand out from the box by 0.01 to 0.03 m.
        for (const float at : {-0.42f, 0.42f}) {
            b.Box({at, 0, 0}, {0.18f, 1.06f, 1.06f}, kWood);
            b.Box({0, 0, at}, {1.04f, 1.04f, 0.18f}, kWood);
        }
    });
}

SharedMesh Gulls() {
    return Small(7, [](MeshBuilder& b) {
        constexpr std::array<Vec4, 5> kPlacesAndYaws{
            {{0, 0, 0, 20}, {2.8f, 1.2f, -2, -35}, {-3, 2, -1, 60}, {1, 3.2f, 2.5f, 150}, {-1.6f, -0.9f, -4, -10}}};
        for (const Vec4& gull : kPlacesAndYaws) {
            // The roll follows from the sideways place: a gull at x = -3 banks by -21 degrees and
            // the one at 0 flies level. The whole flock is one mesh and moves as one.
            const auto scope = b.Push(Vec3(gull), Euler(0, gull.w, gull.x * 7));
            b.Ellipsoid(kZero, {0.22f, 0.2f, 0.7f}, kWhite, 5);
            b.Cone({0, 0.02f, 0.32f}, {0, 0, 0.46f}, 0.035f, 0, kOrange, 4);
            b.Mirrored([&] {
                b.Beam({0.05f, 0.03f, 0}, {0.45f, 0.22f, 0.06f}, {0.26f, 0.03f}, kWhite);
                b.Beam({0.45f, 0.22f, 0.06f}, {0.9f, 0.12f, -0.08f}, {0.17f, 0.03f}, kSteel);
            });
        }
    });
}

}  // namespace halvex::boat_models
