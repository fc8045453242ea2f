/*
 * Models a car's body, doors and glass from the measurements in a CarDesign, with z running
 * towards the nose and x to the right. StationAt turns a place along the car into a cross-section,
 * Stations sorts the places where the outline changes, and EachStretch walks the gaps between them
 * for both Body and Door, so that their panels meet along the same edges. Above the belt, OnBelt
 * and UnderRoof supply the corners that pillars, walls and panes have in common. Shapes are
 * written into the caller's MeshBuilder, and nothing is kept between calls.
 */
#include "content/models/vehicles/car_shell.h"

#include <algorithm>

#include "content/models/vehicles/vehicle_shapes.h"
#include "content/palette.h"

namespace halvex::car_shell {
namespace {

using namespace palette;
using namespace vehicle_shapes;

constexpr float kShoulder = 0.09f;     ///< The chamfer along the top of each flank.
constexpr float kWall = 0.15f;         ///< From a flank to the inside of the cabin.
constexpr float kCorner = 0.4f;        ///< Over this length the nose and the tail draw in,
constexpr float kCornerInset = 0.14f;  ///< by this much on each side.
constexpr float kCrown = 0.04f;        ///< How far the bonnet bulges.
constexpr float kRoofInset = 0.27f;
constexpr float kRoofThickness = 0.06f;

/// The body's right half, cut across at one place.
struct Station {
    float z = 0;
    float side = 0;
    float bottom = 0;
    float top = 0;     ///< Of the flank, which rises over a wheel where it has to.
    float middle = 0;  ///< Of the lid between the flanks.

    // An inset of 0 lies on the flank, a positive one towards the middle and a negative one
    // outside the skin.
    Vec3 At(float inset, float height) const { return {side - inset, height, z}; }
    Vec3 Ridge(float fraction) const { return {side * fraction, middle + kCrown, z}; }
};

Station StationAt(const CarDesign& car, float z) {
    // Runs from 0 at 0.4 m from an end to 1 at the end itself, and is squared below to round the
    // corner: 0.2 m from the end it is 0.5, and the side draws in by 0.14 * 0.25 = 0.035 m. The
    // middle of the car relies on InverseLerp stopping at 0.
    const float corner = InverseLerp(kCorner, 0, car.Nose() - std::abs(z));
    const float fromAxle = std::abs(std::abs(z) - car.wheelBase / 2);
    const float arch = car.ArchRadius();
    // Inside the arch this is a circle about the hub, and outside it the sill. The millimetre of
    // tolerance puts stations at the very edge of the arch on the sill despite rounding; there the
    // value is Sill() itself, which WheelWell compares exactly.
    const float bottom =
        fromAxle < arch - 1e-3f ? car.wheelRadius + std::sqrt(arch * arch - fromAxle * fromAxle) : car.Sill();
    // 0 at the cowl or deck, 1 at the bumper. The cubic blend holds the lid high at first and
    // drops it towards the end: halfway along it is 0.125 * 0.7 + 0.5 * 0.3 = 0.2375, under a
    // quarter of the fall.
    const float end = z > 0 ? InverseLerp(car.cowl, car.Nose(), z) : InverseLerp(car.deck, -car.Nose(), z);
    const float top =
        Lerp(car.beltHeight, z > 0 ? car.noseHeight : car.tailHeight, end * end * end * 0.7f + end * 0.3f);
    // Over a wheel the flank is lifted until the 0.05 m skirt and the shoulder fit above the arch,
    // or its painted band would turn upside down. The lid's own height stays unlifted in `middle`.
    return {z, car.Side() - kCornerInset * corner * corner, bottom, std::max(top, bottom + 0.05f + kShoulder), top};
}

/// Where the cabin, or a pickup's bed, stops being open from above.
float OpeningRear(const CarDesign& car) {
    return car.cabin == Cabin::Pickup ? -car.Nose() + 0.12f : car.deck;
}

/// From tail to nose, wherever the outline bends or a panel ends.
std::vector<Station> Stations(const CarDesign& car) {
    // The door's two ends and the opening's edge must be stations themselves, or a stretch would
    // straddle them and be counted wholly to one side.
    std::vector<float> places{car.cowl, car.DoorRear(), OpeningRear(car)};
    for (const float end : {-1.0f, 1.0f}) {
        for (const float fromEnd : {0.0f, 0.12f, kCorner}) places.push_back(end * (car.Nose() - fromEnd));
        for (const float along : {-1.0f, -0.88f, -0.55f, 0.0f, 0.55f, 0.88f, 1.0f}) {
            places.push_back(end * car.wheelBase / 2 + along * car.ArchRadius());
        }
    }
    std::sort(places.begin(), places.end());
    std::vector<Station> stations;
    for (const float z : places) stations.push_back(StationAt(car, z));
    return stations;
}

/// Hands `model` each stretch of the body between two stations, and tells it whether that is part of the door.
template <class Model>
void EachStretch(const CarDesign& car, Model model) {
    const std::vector<Station> stations = Stations(car);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        // Testing the midpoint avoids comparing the shared end stations with the very limits they
        // were made from.
        const float middle = (stations[i - 1].z + stations[i].z) / 2;
        model(stations[i - 1], stations[i], middle > car.DoorRear() && middle < car.cowl);
    }
}

void Flank(MeshBuilder& b, const Station& s, const Station& t, Color paint) {
    const auto band = [&](float fromInset, float sFrom, float tFrom, float toInset, float sTo, float tTo, Color color) {
        Facing(b, kRight, {s.At(fromInset, sFrom), t.At(fromInset, tFrom), t.At(toInset, tTo), s.At(toInset, sTo)},
               color);
    };
    band(-0.015f, s.bottom, t.bottom, 0, s.bottom + 0.05f, t.bottom + 0.05f, kCharcoal);
    band(0, s.bottom + 0.05f, t.bottom + 0.05f, 0, s.top - kShoulder, t.top - kShoulder, paint);
    band(0, s.top - kShoulder, t.top - kShoulder, kShoulder, s.top, t.top, paint);
}

// The rail on top of the wall, 0.06 m wide, and the wall's inner face. It takes the lid's place
// where the body is open above, starting at the chamfer's edge so that no gap shows.
void Lining(MeshBuilder& b, const Station& s, const Station& t, Color paint) {
    Facing(b, kUp, {s.At(kShoulder, s.top), t.At(kShoulder, t.top), t.At(kWall, t.top), s.At(kWall, s.top)}, paint);
    Facing(b, -kRight, {s.At(kWall, s.top), t.At(kWall, t.top), t.At(kWall, t.bottom), s.At(kWall, s.bottom)},
           kCharcoal);
}

/// The back of a wheel arch, where the stretch has one.
void WheelWell(MeshBuilder& b, const Station& s, const Station& t, float sill) {
    constexpr float kDepth = 0.25f;
    if (s.bottom == sill && t.bottom == sill) return;
    Facing(b, kRight,
           {s.At(kDepth, sill - 0.01f), t.At(kDepth, sill - 0.01f), t.At(kDepth, t.bottom), s.At(kDepth, s.bottom)},
           kInk);
    Facing(b, -kUp, {s.At(0, s.bottom), t.At(0, t.bottom), t.At(kDepth, t.bottom), s.At(kDepth, s.bottom)}, kInk);
}

void Lid(MeshBuilder& b, const Station& s, const Station& t, Color paint, Color middle) {
    constexpr float kRidge = 0.42f;
    Facing(b, kUp, {s.At(kShoulder, s.top), t.At(kShoulder, t.top), t.Ridge(kRidge), s.Ridge(kRidge)}, paint);
    Facing(b, kUp, {s.Ridge(kRidge), t.Ridge(kRidge), t.Ridge(0), s.Ridge(0)}, middle);
}

/// Closes the body at a station, from `low` up to the lid.
void Bulkhead(MeshBuilder& b, const Station& s, float low, const Vec3& outward, Color color) {
    // Follows the lid's edge point for point. The 0.42 has to equal Lid's kRidge, or a sliver
    // opens between them.
    Facing(
        b, outward,
        {{0, low, s.z}, s.At(0, low), s.At(0, s.top - kShoulder), s.At(kShoulder, s.top), s.Ridge(0.42f), s.Ridge(0)},
        color);
}

/// The cabin's right-hand side above the belt: the points on the belt and under the roof at some z.
Vec3 OnBelt(const CarDesign& car, float z) {
    // An inset of 0.12 m lies on Lining's rail, which runs from 0.09 to 0.15. Taking the belt's
    // height rather than the station's keeps the foot of the windows level where a wheel lifts the
    // flank.
    return StationAt(car, z).At(kShoulder + 0.03f, car.beltHeight);
}

Vec3 UnderRoof(const CarDesign& car, float z) {
    const float inset = car.cabin == Cabin::Panelled ? kRoofInset * 0.75f : kRoofInset;
    return {car.Side() - inset, car.roofHeight - kRoofThickness, z};
}

/// A stretch of the cabin's side; its ends lean from the first places on the belt to the second under the roof.
std::vector<Vec3> SidePane(const CarDesign& car, float beltRear, float beltFront, float roofRear, float roofFront) {
    // Pillars counts on this order: 0 and 3 are the foot and head of the rear edge.
    return {OnBelt(car, beltRear), OnBelt(car, beltFront), UnderRoof(car, roofFront), UnderRoof(car, roofRear)};
}

/// A pane right across the car.
std::vector<Vec3> CrossPane(const CarDesign& car, float belt, float roof) {
    const Vec3 low = OnBelt(car, belt);
    const Vec3 high = UnderRoof(car, roof);
    return {low, high, {-high.x, high.y, high.z}, {-low.x, low.y, low.z}};
}

/// Where the rear side window ends and the solid quarter begins, on the belt and under the roof.
Vec2 Quarter(const CarDesign& car) {
    if (car.cabin != Cabin::Glazed) return {car.DoorRear(), car.DoorRear()};
    return {car.deck + 0.32f, car.roofRear + 0.18f};
}

void Pillars(MeshBuilder& b, const CarDesign& car, Color paint) {
    const bool roofed = car.cabin != Cabin::Roadster;
    b.Beam(OnBelt(car, car.cowl), UnderRoof(car, car.roofFront), {0.07f, 0.07f}, roofed ? paint : kInk);
    if (!roofed) return;
    const Vec2 quarter = Quarter(car);
    const std::vector<Vec3> panel = SidePane(car, car.deck, quarter.x, car.roofRear, quarter.y);
    Facing(b, kRight, panel, paint);
    Facing(b, -kRight, panel, kCharcoal);
    b.Beam(panel[0] - 0.03f * kRight, panel[3] - 0.03f * kRight, {0.08f, 0.05f}, paint);
    if (car.cabin == Cabin::Glazed) {
        b.Beam(OnBelt(car, car.DoorRear()), UnderRoof(car, car.DoorRear()), {0.09f, 0.05f}, kCharcoal);
    }
}

void Roof(MeshBuilder& b, const CarDesign& car, Color paint) {
    const Vec3 front = UnderRoof(car, car.roofFront);
    if (car.cabin == Cabin::Roadster) return b.Box({0, front.y, front.z}, {2 * front.x + 0.06f, 0.05f, 0.06f}, kInk);
    // The slab overhangs the window heads by 0.04 m a side and 0.05 m at each end. It is 0.08 m
    // thick and they stop 0.06 m below its top, so they reach 0.02 m into it.
    const Vec2 size{2 * front.x + 0.08f, car.roofFront - car.roofRear + 0.1f};
    b.TaperedBox({0, car.roofHeight - 0.04f, (car.roofFront + car.roofRear) / 2}, {size.x, 0.08f, size.y},
                 size - Vec2{0.18f, 0.26f}, car.whiteDoors ? kCream : paint);
}

// Shuts off the space behind the door: a rear wall, a partition seen from the seats, and a sheet
// at belt height over the opening that Body leaves between deck and door.
void LoadSpace(MeshBuilder& b, const CarDesign& car, Color paint) {
    Facing(b, -kForward, CrossPane(car, car.deck, car.roofRear), paint);
    Facing(b, kForward, CrossPane(car, car.DoorRear(), car.DoorRear()), kCharcoal);
    b.Tile({0, car.beltHeight - 0.005f, (car.deck + car.DoorRear()) / 2},
           {car.width - 2 * kWall, car.DoorRear() - car.deck}, paint);
    b.Gloss(kGlassGloss).Mirrored([&] {
        const auto corner = [&](float x, float up) {
            // Interpolates z along with the height so that the glass leans with the rear wall,
            // 0.012 m behind it to stay clear of its surface.
            return Vec3{x, Lerp(car.beltHeight, car.roofHeight, up), Lerp(car.deck, car.roofRear, up) - 0.012f};
        };
        Facing(b, -kForward, {corner(0.06f, 0.2f), corner(0.66f, 0.2f), corner(0.62f, 0.75f), corner(0.06f, 0.75f)},
               kGlass);
    });
}

}  // namespace

void Body(MeshBuilder& b, const CarDesign& car, Color paint) {
    const auto scope = b.Push();
    const Color stripe = car.cabin == Cabin::Roadster ? kCream : paint;
    b.Gloss(kPaintGloss).Mirrored([&] {
        EachStretch(car, [&](const Station& s, const Station& t, bool door) {
            // Comes before the door is skipped, so the arch's lining stays with the body even
            // where it reaches into the door's stretch.
            WheelWell(b, s, t, car.Sill());
            if (door) return;
            const float middle = (s.z + t.z) / 2;
            Flank(b, s, t, paint);
            if (middle > OpeningRear(car) && middle < car.cowl) {
                Lining(b, s, t, paint);
            } else {
                Lid(b, s, t, paint, stripe);
            }
        });
        Bulkhead(b, StationAt(car, car.Nose()), car.Sill(), kForward, paint);
        Bulkhead(b, StationAt(car, -car.Nose()), car.Sill(), -kForward, paint);
        Bulkhead(b, StationAt(car, OpeningRear(car)), car.ArchTop(), kForward, kCharcoal);
        const Station cowl = StationAt(car, car.cowl);
        Bulkhead(b, cowl, cowl.bottom, -kForward, kCharcoal);
        Pillars(b, car, paint);
    });
    // Outside Mirrored, so it fills the right-hand side alone and leaves the driver's side open.
    Door(b, car, paint);
    Roof(b, car, paint);
    if (car.cabin == Cabin::Pickup) {
        b.Box({0, (car.beltHeight + car.Sill()) / 2 + 0.02f, car.deck},
              {car.width - 2 * kWall, car.beltHeight - car.Sill(), 0.08f}, paint);
    }
    if (car.cabin == Cabin::Panelled) LoadSpace(b, car, paint);
}

void Glazing(MeshBuilder& b, const CarDesign& car) {
    const auto scope = b.Push();
    b.Gloss(kGlassGloss);
    Facing(b, kForward, CrossPane(car, car.cowl, car.roofFront), kWindow);
    // With no roof the windscreen is seen from behind as well, so the pane gets a second face.
    if (car.cabin == Cabin::Roadster) return Facing(b, -kForward, CrossPane(car, car.cowl, car.roofFront), kWindow);
    DoorWindow(b, car);
    if (car.cabin == Cabin::Panelled) return;
    Facing(b, -kForward, CrossPane(car, car.deck, car.roofRear), kWindow);
    const Vec2 quarter = Quarter(car);
    b.Mirrored(
        [&] { Facing(b, kRight, SidePane(car, quarter.x, car.DoorRear(), quarter.y, car.DoorRear()), kWindow); });
}

void Door(MeshBuilder& b, const CarDesign& car, Color paint) {
    const auto scope = b.Push();
    const Color skin = car.whiteDoors ? kCream : paint;
    b.Gloss(kPaintGloss);
    EachStretch(car, [&](const Station& s, const Station& t, bool door) {
        if (!door) return;
        Flank(b, s, t, skin);
        Lining(b, s, t, skin);
    });
    // Caps the two ends of the hollow door, each plate centred 0.01 m within its end. A plate is
    // 0.15 m across and stands 0.002 m proud of the flank.
    for (const float z : {car.DoorRear(), car.cowl - 0.02f}) {
        const Station edge = StationAt(car, z + 0.01f);
        const float height = edge.top - kShoulder - edge.bottom;
        b.Box(edge.At(kWall / 2 - 0.002f, edge.bottom + height / 2), {kWall, height, 0.016f}, skin.Shaded(0.55f));
    }
    b.Box({car.Side() + 0.01f, car.beltHeight - 0.19f, car.DoorRear() + 0.2f}, {0.04f, 0.04f, 0.17f}, kChrome);
    b.TaperedBox({car.Side() + 0.03f, car.beltHeight + 0.06f, car.cowl - 0.24f}, {0.24f, 0.13f, 0.1f}, {0.18f, 0.05f},
                 paint, {0.03f, -0.02f});
    if (car.whiteDoors) b.Disc({car.Side() + 0.005f, 0.6f, (car.DoorRear() + car.cowl) / 2}, kRight, 0.17f, kYellow, 6);
}

void DoorWindow(MeshBuilder& b, const CarDesign& car) {
    if (car.cabin == Cabin::Roadster) return;
    const auto scope = b.Push();
    b.Gloss(kGlassGloss);
    Facing(b, kRight, SidePane(car, car.DoorRear(), car.cowl, car.DoorRear(), car.roofFront), kWindow);
}

void Silhouette(MeshBuilder& b, const CarDesign& car, Color paint) {
    const float nose = car.Nose();
    b.Gloss(kPaintGloss);
    b.Extrude({{-nose, car.Sill()},
               {nose, car.Sill()},
               {nose, car.noseHeight},
               {car.cowl, car.beltHeight},
               {-nose, car.tailHeight}},
              -car.Side(), car.Side(), paint);
    const bool roofed = car.cabin != Cabin::Roadster;
    // A roadster's box covers just its windscreen, from the cowl back to roofFront, with a top
    // 0.05 m long.
    const float rear = roofed ? car.deck : car.roofFront;
    const Vec2 roof{2 * UnderRoof(car, 0).x, roofed ? car.roofFront - car.roofRear : 0.05f};
    const float roofMiddle = car.roofFront - roof.y / 2;
    const float middle = (car.cowl + rear) / 2;
    // The top's centre is shifted from that of the base. With a cowl at 1, a deck at -1.6 and a
    // roof from 0.3 back to -1.1, the middles are -0.3 and -0.4, so the top moves back by 0.1.
    b.TaperedBox({0, (car.beltHeight + car.roofHeight) / 2 - 0.03f, middle},
                 {car.width - 2 * kShoulder, car.roofHeight - car.beltHeight - 0.06f, car.cowl - rear}, roof,
                 car.cabin == Cabin::Panelled ? paint : kGlass, {0, roofMiddle - middle});
    if (roofed)
        b.Box({0, car.roofHeight - 0.03f, roofMiddle}, {roof.x, 0.06f, roof.y}, car.whiteDoors ? kCream : paint);
    b.Gloss(0).Mirrored([&] {
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 hub{car.Side() + 0.01f, car.wheelRadius, end * car.wheelBase / 2};
            b.Disc(hub, kRight, car.ArchRadius() - 0.03f, kRubber, 8);
            b.Disc(hub + 0.01f * kRight, kRight, car.wheelRadius * 0.55f, kSteel, 6);
            b.Box({hub.x - 0.16f, car.Sill() / 2, hub.z}, {0.26f, car.Sill(), 0.4f}, kRubber);
        }
        b.Glow(0.5f).Panel({car.Side() - 0.35f, car.TailLampHeight(), -nose - 0.01f}, {0.4f, 0.14f}, kRed.Shaded(0.7f));
        // Half a turn brings the same rearward panel to the nose, facing forward. It also swaps
        // left and right, which the mirrored copy makes up for.
        const auto front = b.Push(kZero, Yaw(180));
        b.Panel({car.Side() - 0.35f, car.noseHeight - 0.14f, -nose - 0.01f}, {0.36f, 0.14f}, kCream);
    });
}

}  // namespace halvex::car_shell
