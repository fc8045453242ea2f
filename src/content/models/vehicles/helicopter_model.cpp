#include "content/models/vehicles/helicopter_model.h"

#include <array>

#include "content/models/people/human.h"
#include "content/models/vehicles/vehicle_shapes.h"

namespace halvex::helicopter_model {
namespace {

using namespace palette;
using namespace vehicle_shapes;

constexpr float kRotorRadius = 4.1f;
constexpr Bounds kWhole{{-1.7f, 0, -5}, {1.7f, 3, 2.8f}};
constexpr Bounds kLeaf{{-0.2f, 0.6f, -1.4f}, {0.3f, 2.1f, 0}};

/// The fuselage's right half, cut across at one place.
struct Rib {
    float z;
    float side;
    float bottom;
    float waist;
    float top;

    /// Counts round from the keel, 0, to the spine, 6.
    Vec3 Point(int index) const {
        const std::array<Vec2, 7> outline{{{0, bottom},
                                           {0.62f, bottom},
                                           {1, Lerp(bottom, waist, 0.55f)},
                                           {1, waist},
                                           {0.86f, Lerp(waist, top, 0.74f)},
                                           {0.45f, top},
                                           {0, top}}};
        return {outline.at(index).x * side, outline.at(index).y, z};
    }
};

constexpr Rib kRibs[] = {{2.75f, 0.2f, 0.92f, 1.08f, 1.14f},  {2.4f, 0.56f, 0.64f, 1.1f, 1.62f},
                         {1.6f, 0.84f, 0.5f, 1.12f, 2.14f},   {0.3f, 0.9f, 0.48f, 1.12f, 2.26f},
                         {-0.9f, 0.82f, 0.56f, 1.22f, 2.26f}, {-1.8f, 0.3f, 1.35f, 1.7f, 2.08f},
                         {-4.7f, 0.1f, 1.8f, 1.94f, 2.04f}};
constexpr int kDoorBay = 2;  ///< Bays count from the nose; this is the cockpit's last.
constexpr int kStripeBand = 2;
constexpr int kWindowBand = 3;

/// The skin between two ribs and two of their points.
struct Plate {
    int bay;
    int band;

    bool IsGlass() const { return bay < kDoorBay ? band >= kWindowBand : bay == kDoorBay && band == kWindowBand; }
    bool IsDoor() const { return bay == kDoorBay && (band == kStripeBand || band == kWindowBand); }
};

void Skin(MeshBuilder& b, Plate plate) {
    const Rib& front = kRibs[plate.bay];
    const Rib& rear = kRibs[plate.bay + 1];
    const std::vector<Vec3> corners{front.Point(plate.band), front.Point(plate.band + 1), rear.Point(plate.band + 1),
                                    rear.Point(plate.band)};
    const Vec3 outward = (corners[0] + corners[1]) / 2.0f - Vec3{0, (front.bottom + front.top) / 2, front.z};
    const auto scope = b.Push();
    if (plate.IsGlass()) return Facing(b.Gloss(kGlassGloss), outward, corners, kWindow);
    if (plate.bay <= kDoorBay) Facing(b, -outward, corners, kCharcoal);
    Facing(b.Gloss(kPaintGloss), outward, corners, plate.band == kStripeBand ? kCream : kPaint);
}

/// All the glass plates or all the others, but for those of the pilot's door.
void Hull(MeshBuilder& b, bool glass) {
    for (const float side : {-1.0f, 1.0f}) {
        const auto half = b.Push(kZero, kUnturned, {side, 1, 1});
        for (int bay = 0; bay + 1 < static_cast<int>(std::size(kRibs)); ++bay) {
            for (int band = 0; band < 6; ++band) {
                const Plate plate{bay, band};
                if (plate.IsGlass() == glass && !(plate.IsDoor() && side < 0)) Skin(b, plate);
            }
        }
    }
}

void Bulkhead(MeshBuilder& b, const Rib& rib, Color color) {
    std::vector<Vec3> corners;
    for (int point = 0; point <= 6; ++point) corners.push_back(rib.Point(point));
    Facing(b, kForward, corners, color);
}

void Cockpit(MeshBuilder& b) {
    constexpr Vec2 kFrame{0.05f, 0.05f};
    Bulkhead(b, kRibs[0], kPaint);
    Bulkhead(b, kRibs[kDoorBay + 1], kCharcoal);
    for (int point = kWindowBand; point < 6; ++point)
        b.Beam(kRibs[2].Point(point), kRibs[2].Point(point + 1), kFrame, kPaint);
    for (const int rib : {0, 1}) b.Beam(kRibs[rib].Point(6), kRibs[rib + 1].Point(6), {0.04f, 0.04f}, kPaint);
    b.Tile({0.36f, kSitPoint.y, 1.05f}, {0.72f, 1.5f}, kInk);
    b.Box({0.26f, 1.08f, 1.85f}, {0.52f, 0.4f, 0.3f}, kInk);
    Seat(b, kSitPoint, human::kHelicopterSeat.cushion, kWood);
    const Vec3 yoke = kSitPoint + human::kHelicopterSeat.hand * Vec3{0, 1, 1};
    b.Beam(yoke + Vec3{0, -0.58f, 0.15f}, yoke, {0.035f, 0.035f}, kInk);
    b.Box(yoke, {0.3f, 0.035f, 0.035f}, kInk);
}

void Skid(MeshBuilder& b) {
    b.Cylinder({1, 0.05f, -1.1f}, {1, 0.05f, 1.7f}, 0.05f, kCharcoal, 6);
    b.Cylinder({1, 0.05f, 1.68f}, {1, 0.25f, 2.1f}, 0.05f, kCharcoal, 6);
    for (const float z : {-0.6f, 1.25f}) b.Beam({1, 0.05f, z}, {0.6f, 0.6f, z}, {0.07f, 0.07f}, kCharcoal);
}

void RocketPod(MeshBuilder& b) {
    b.Box({1.15f, 1.17f, -0.45f}, {0.75f, 0.07f, 0.55f}, kPaint);
    b.Cylinder(kMuzzle - Vec3{0, 0, 1.25f}, kMuzzle, 0.22f, kCharcoal);
    for (float angle = 45; angle < 360; angle += 90) {
        const Vec3 tube = kMuzzle + AngleAxis(angle, kForward) * kUp * 0.11f;
        b.Cone(tube, tube + Vec3{0, 0, 0.2f}, 0.06f, 0, kYellow, 5);
    }
}

void Tail(MeshBuilder& b) {
    b.Extrude({{-4.05f, 1.95f}, {-4.7f, 2.95f}, {-5, 2.95f}, {-4.75f, 1.92f}, {-4.9f, 1.35f}, {-4.7f, 1.35f}}, -0.05f,
              0.05f, kPaint);
    b.Box({0, 1.88f, -3.3f}, {1.7f, 0.05f, 0.42f}, kCream);
    b.Mirrored([&] { b.Box({0.85f, 1.92f, -3.33f}, {0.04f, 0.36f, 0.44f}, kPaint); });
    b.Glow(1).Box({0, 3, -4.85f}, {0.09f, 0.09f, 0.09f}, kYellow);
}

void Airframe(MeshBuilder& b) {
    Hull(b, false);
    b.Mirrored([&] {
        Cockpit(b);
        Skid(b);
        RocketPod(b);
        b.Cylinder({0.22f, 2.36f, -1.3f}, {0.28f, 2.42f, -1.85f}, 0.12f, kCharcoal, 6);
    });
    b.Cylinder({0, 2.5f, 0}, kMainHub, 0.08f, kSteel, 6);
    b.Gloss(kPaintGloss);
    b.LoftZ({{{0, 2.26f, -1.6f}, {0.5f, 0.4f}},
             {{0, 2.36f, -0.8f}, {0.95f, 0.6f}},
             {{0, 2.36f, 0.3f}, {0.85f, 0.55f}},
             {{0, 2.22f, 1}, {0.4f, 0.12f}}},
            kCream, 8, 0.4f);
    Tail(b);
}

SharedMesh DoorPlate(int band) {
    return Mesh::Lazy(kLeaf, [band](MeshBuilder& b) {
        const auto hinged = b.Push(-kDoorHinge, kUnturned, {-1, 1, 1});
        Skin(b, {kDoorBay, band});
        if (band == kWindowBand) return;
        const Rib& rear = kRibs[kDoorBay + 1];
        b.Beam(rear.Point(kWindowBand), rear.Point(kWindowBand + 1), {0.05f, 0.04f}, kPaint);
        b.Beam(kRibs[kDoorBay].Point(kWindowBand + 1), rear.Point(kWindowBand + 1), {0.04f, 0.05f}, kPaint);
    });
}

}  // namespace

SharedMesh Fuselage() {
    static const SharedMesh mesh = Mesh::Lazy(kWhole, Airframe);
    return mesh;
}

SharedMesh Canopy() {
    static const SharedMesh mesh = Mesh::Lazy(kWhole, [](MeshBuilder& b) { Hull(b, true); });
    return mesh;
}

SharedMesh Door() {
    static const SharedMesh mesh = DoorPlate(kStripeBand);
    return mesh;
}

SharedMesh DoorGlass() {
    static const SharedMesh mesh = DoorPlate(kWindowBand);
    return mesh;
}

SharedMesh MainRotor() {
    static const SharedMesh mesh =
        Mesh::Lazy(Bounds::Around(kZero, {2 * kRotorRadius, 0.4f, 2 * kRotorRadius}), [](MeshBuilder& b) {
            b.Cone({0, -0.08f, 0}, {0, 0.12f, 0}, 0.26f, 0.12f, kSteel);
            for (float yaw = 45; yaw < 360; yaw += 90) {
                const auto blade = b.Push(kZero, Euler(0, yaw, 6));
                b.Box({0, 0, 0.35f}, {0.08f, 0.05f, 0.4f}, kSteel);
                b.Box({0, 0, kRotorRadius / 2 + 0.1f}, {0.26f, 0.035f, kRotorRadius - 0.9f}, kCharcoal);
                b.Box({0, 0, kRotorRadius - 0.175f}, {0.26f, 0.035f, 0.35f}, kYellow);
            }
        });
    return mesh;
}

SharedMesh TailRotor() {
    static const SharedMesh mesh = Mesh::Lazy(Bounds::Around(kZero, Vec3(1.4f)), [](MeshBuilder& b) {
        b.Cylinder({-0.05f, 0, 0}, {0.14f, 0, 0}, 0.07f, kSteel, 6);
        b.Box(kZero, {0.025f, 1.3f, 0.13f}, kCharcoal);
        b.Box(kZero, {0.025f, 0.13f, 1.3f}, kCharcoal);
    });
    return mesh;
}

}  // namespace halvex::helicopter_model
