/*
 * Holds the figures for eight kinds of car and models the extras that set them apart. Each design
 * overrides some defaults of `CarDesign` and, except for the saloon, names a trim function, which
 * the body modelling calls last through the `trim` pointer. Trim functions place their parts from
 * the design's own measures where they can, so a changed length or roof height carries them along.
 * They come before the designs because the designs take their addresses.
 */
#include "content/models/vehicles/car_design.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace halvex::cars {
namespace {

using namespace palette;

/// Lettering on both flanks, each read from outside.
void Livery(MeshBuilder& b, const CarDesign& car, std::string_view text, float z, float y, float height, Color color) {
    // Text faces -z when unturned, so a yaw of -90 on the right and +90 on the left makes each
    // copy face outwards. The extra 0.006 holds the letters just clear of the paint, where they
    // would otherwise flicker against it.
    for (const float side : {-1.0f, 1.0f}) {
        const auto flank = b.Push({side * (car.Side() + 0.006f), y, z}, Yaw(-90 * side));
        b.Text(text, kZero, height, color);
    }
}

// The colour has no name because this trim does not use the paint, but it must stay in the
// signature to match `CarDesign::trim`.
void TaxiTrim(MeshBuilder& b, const CarDesign& car, Color) {
    const Vec3 sign{0, car.roofHeight + 0.1f, -0.25f};
    b.Glow(0.5f).Box(sign, {0.68f, 0.2f, 0.2f}, kCream);
    // Glow carries over to later shapes, so it is put back to zero before the dark lettering.
    b.Glow(0);
    // The sign is 0.2 deep, so its faces lie 0.1 from the centre, and letters at -0.106 stand 6 mm
    // clear. The half turn puts the same word on the other face.
    for (const float yaw : {0.0f, 180.0f}) {
        const auto face = b.Push(sign, Yaw(yaw));
        b.Text("TAXI", {0, 0, -0.106f}, 0.13f, kInk);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const auto flank = b.Push({side * (car.Side() + 0.006f), 0.78f, car.DoorRear() - 0.28f}, Yaw(-90 * side));
        // Five squares step along the flank by their own width, odd ones low and even ones high,
        // so they meet at the corners. The remainder of -1 is -1, which still counts as true, so
        // the pattern holds on the negative side. With a `DoorRear()` of -0.4 the band runs from
        // -0.905 to -0.455, just behind the door.
        for (int square = -2; square <= 2; ++square) {
            b.Panel({static_cast<float>(square) * 0.09f, square % 2 ? -0.045f : 0.045f, 0}, {0.09f, 0.09f}, kInk);
        }
    }
}

void PoliceTrim(MeshBuilder& b, const CarDesign& car, Color) {
    const Vec3 bar{0, car.roofHeight + 0.07f, -0.15f};
    b.Box(bar - Vec3{0, 0.04f, 0}, {1.15f, 0.06f, 0.26f}, kCharcoal);
    b.Mirrored([&] { b.Box({0.3f, 0.58f, car.Nose() + 0.13f}, {0.07f, 0.5f, 0.1f}, kInk); });
    b.Box({0, 0.74f, car.Nose() + 0.15f}, {0.6f, 0.06f, 0.06f}, kInk);
    b.Glow(0.8f);
    // The two lamps are written out and not mirrored, because red and blue differ from side to
    // side.
    b.TaperedBox(bar + Vec3{-0.33f, 0.05f, 0}, {0.46f, 0.13f, 0.22f}, {0.4f, 0.14f}, kRed);
    b.TaperedBox(bar + Vec3{0.33f, 0.05f, 0}, {0.46f, 0.13f, 0.22f}, {0.4f, 0.14f}, kBlue);
    b.Box(bar + Vec3{0, 0.03f, 0}, {0.18f, 0.09f, 0.18f}, kCream);
    // Needs no turn, as unturned text already faces the rear.
    b.Glow(0).Text("POLICE", {0, car.TailLampHeight(), -car.Nose() - 0.006f}, 0.1f, kCream);
}

void RoadsterTrim(MeshBuilder& b, const CarDesign& car, Color paint) {
    const float wing = -car.Nose() + 0.22f;
    b.BevelBox({0, car.tailHeight + 0.26f, wing}, {car.width - 0.15f, 0.05f, 0.36f}, 0.02f, kInk);
    b.Mirrored([&] {
        // The strut ends 0.25 above the tail, inside the blade, which is 0.05 thick and centred at
        // 0.26, so no gap shows between them.
        b.Beam({0.5f, car.tailHeight, wing + 0.15f}, {0.5f, car.tailHeight + 0.25f, wing}, {0.04f, 0.14f}, kInk);
        b.Box({car.Side() - 0.07f, car.tailHeight + 0.26f, wing}, {0.03f, 0.15f, 0.4f}, paint);
        b.TaperedBox({0.38f, car.beltHeight + 0.11f, car.deck - 0.4f}, {0.46f, 0.2f, 0.8f}, {0.26f, 0.16f}, paint,
                     {0, 0.28f});
        b.Box({car.Side() - 0.01f, 0.58f, car.DoorRear() - 0.18f}, {0.04f, 0.26f, 0.16f}, kInk);
        b.Cylinder({0.32f, 0.3f, -car.Nose() + 0.1f}, {0.32f, 0.3f, -car.Nose() - 0.14f}, 0.06f, kSteel, 6);
    });
    b.Box({0, car.Sill() - 0.02f, car.Nose() - 0.05f}, {car.width - 0.2f, 0.04f, 0.4f}, kInk);
}

void HatchbackTrim(MeshBuilder& b, const CarDesign& car, Color) {
    b.Box({0, car.roofHeight - 0.03f, car.roofRear - 0.12f}, {car.width - 0.56f, 0.04f, 0.22f}, kCharcoal);
    b.Tile({0, car.roofHeight + 0.004f, car.roofFront - 0.5f}, {0.75f, 0.5f}, kCharcoal);
}

void OffRoaderTrim(MeshBuilder& b, const CarDesign& car, Color) {
    const float rack = car.roofHeight + 0.08f;
    // Trims are called with the builder at paint gloss, so parts that are not painted put it back
    // to zero.
    b.Gloss(0).Mirrored([&] {
        b.Beam({0.58f, rack, car.roofRear + 0.1f}, {0.58f, rack, car.roofFront - 0.2f}, {0.05f, 0.05f}, kInk);
        b.Box({car.Side(), car.Sill() - 0.02f, 0}, {0.2f, 0.05f, 1.6f}, kCharcoal);
    });
    for (const float z : {car.roofRear + 0.3f, car.roofFront - 0.4f}) {
        // The bars are 0.08 high and centred 0.04 below the rack, so they stand on the roof and
        // reach up to the rails. At a roof of 1.88 they fill 1.88 to 1.96.
        b.Box({0, rack - 0.04f, z}, {1.2f, 0.08f, 0.06f}, kInk);
    }
    const Vec3 spare{0, car.tailHeight - 0.14f, -car.Nose()};
    b.Cylinder(spare, spare - Vec3{0, 0, 0.22f}, 0.33f, kInk, 12);
    // The hub disc lies 5 mm beyond the end of the tyre, which is 0.22 deep, so it is not hidden
    // inside it.
    b.Disc(spare - Vec3{0, 0, 0.225f}, -kForward, 0.19f, kSteel);
}

void PickupTrim(MeshBuilder& b, const CarDesign& car, Color) {
    // The top of the bed floor that `BehindTheSeats` models: its slab is centred 0.02 above the
    // arches and is 0.04 thick. The load rests on this height, so both must change together.
    const float bed = car.ArchTop() + 0.04f;
    b.Mirrored([&] {
        const Vec3 top{0.62f, car.roofHeight - 0.04f, car.deck - 0.12f};
        b.Beam({0.82f, car.beltHeight, top.z}, top, {0.07f, 0.07f}, kSteel);
        b.Beam({0.86f, car.beltHeight, top.z - 0.7f}, top, {0.06f, 0.06f}, kSteel);
        // Runs from the middle to one side; its mirror image completes the crossbar.
        b.Beam({0, top.y, top.z}, top, {0.07f, 0.07f}, kSteel);
    });
    b.Gloss(0).Box({0.3f, bed + 0.22f, -1.3f}, {0.62f, 0.44f, 0.62f}, Mix(kWood, kSand, 0.45f));
    b.Cylinder({-0.4f, bed, -1.75f}, {-0.4f, bed + 0.55f, -1.75f}, 0.24f, kBlue);
}

void VanTrim(MeshBuilder& b, const CarDesign& car, Color) {
    // The z places of the lettering and the roof vent are fixed figures, so they do not follow a
    // change in the van's length.
    Livery(b, car, "PARCELS", -0.3f - 0.55f, 1.02f, 0.15f, kNavy);
    b.Panel({0, 0.9f, -car.Nose() - 0.004f}, {0.025f, 0.6f}, kCharcoal);
    b.Cylinder({0, car.roofHeight, -1.2f}, {0, car.roofHeight + 0.08f, -1.2f}, 0.2f, kSteel);
}

}  // namespace

// Defaults throughout, and a null `trim`. These constants can be used from other files because the
// header declares them `extern` first; a `constexpr` variable alone would be local to this file.
constexpr CarDesign kSaloon{.name = "Saloon"};

// Designated initialisers must keep the order of the fields in `CarDesign`, and a field left out
// keeps its default.
constexpr CarDesign kHatchback{.name = "Hatchback",
                               .length = 3.75f,
                               .width = 1.8f,
                               .wheelBase = 2.4f,
                               .wheelRadius = 0.34f,
                               .noseHeight = 0.76f,
                               .tailHeight = 1,
                               .roofHeight = 1.62f,
                               .cowl = 0.9f,
                               .roofFront = 0.35f,
                               .roofRear = -1.32f,
                               .deck = -1.74f,
                               .trim = HatchbackTrim,
                               .mass = 1350,
                               .topSpeed = 32};

constexpr CarDesign kTaxi{.name = "Taxi", .length = 4.6f, .noseHeight = 0.86f, .trim = TaxiTrim};

constexpr CarDesign kPolice{.name = "Police",
                            .length = 4.6f,
                            .whiteDoors = true,
                            .trim = PoliceTrim,
                            .mass = 1600,
                            .topSpeed = 38,
                            .acceleration = 11.5f,
                            .cornering = 20};

// There is no roof, yet `roofFront` still matters: it sets the door's rear edge at 0.16 - 0.72 =
// -0.56 and the seat at 0.16 - 0.38 = -0.22.
constexpr CarDesign kRoadster{.name = "Roadster",
                              .width = 2,
                              .noseHeight = 0.58f,
                              .beltHeight = 0.9f,
                              .tailHeight = 0.88f,
                              .roofHeight = 1.32f,
                              .cabin = Cabin::Roadster,
                              .cowl = 0.72f,
                              .roofFront = 0.16f,
                              .deck = -0.66f,
                              .trim = RoadsterTrim,
                              .mass = 1400,
                              .topSpeed = 40,
                              .acceleration = 12.5f,
                              .cornering = 23};

// The large wheels raise what is derived from them: the sill to about 0.29 and the top of the
// arches to 0.95, still below the nose at 1.08.
constexpr CarDesign kOffRoader{.name = "OffRoader",
                               .width = 2,
                               .wheelBase = 2.75f,
                               .wheelRadius = 0.44f,
                               .noseHeight = 1.08f,
                               .beltHeight = 1.22f,
                               .tailHeight = 1.22f,
                               .roofHeight = 1.88f,
                               .cowl = 0.85f,
                               .roofFront = 0.48f,
                               .roofRear = -1.92f,
                               .deck = -2.08f,
                               .trim = OffRoaderTrim,
                               .mass = 1900};

// The cab ends at `deck`, -0.54, and the bed runs back from there to -2.35. The crate and the drum
// in `PickupTrim` have fixed places within that stretch, so check them when changing either end.
constexpr CarDesign kPickup{.name = "Pickup",
                            .length = 4.9f,
                            .width = 2,
                            .wheelBase = 3.1f,
                            .wheelRadius = 0.42f,
                            .noseHeight = 1.05f,
                            .beltHeight = 1.2f,
                            .tailHeight = 1.2f,
                            .roofHeight = 1.84f,
                            .cabin = Cabin::Pickup,
                            .cowl = 1.02f,
                            .roofFront = 0.58f,
                            .roofRear = -0.42f,
                            .deck = -0.54f,
                            .trim = PickupTrim,
                            .mass = 1850,
                            .topSpeed = 32};

// The rear is almost upright: `deck` at -2.32 lies 8 cm ahead of the tail at -2.4.
constexpr CarDesign kVan{.name = "Van",
                         .length = 4.8f,
                         .width = 2,
                         .wheelBase = 3.1f,
                         .wheelRadius = 0.38f,
                         .noseHeight = 0.95f,
                         .beltHeight = 1.25f,
                         .tailHeight = 1.25f,
                         .roofHeight = 2.15f,
                         .cabin = Cabin::Panelled,
                         .cowl = 1.55f,
                         .roofFront = 0.95f,
                         .roofRear = -2.24f,
                         .deck = -2.32f,
                         .trim = VanTrim,
                         .mass = 2000,
                         .topSpeed = 28,
                         .acceleration = 8.5f};

}  // namespace halvex::cars
