/*
 * Models a helicopter twice over from the same constants: as meshes to draw and as simple solids
 * to collide with. The fuselage is a row of ribs; Skin spans a plate between neighbouring ribs,
 * and Plate decides which are glass or door. Hull sorts the plates so that Fuselage gets the
 * opaque ones and Canopy the glass, while the left door's two go to Door and DoorGlass. Build
 * makes the solids from the ribs, cowling, skids, pods and tail. Each accessor makes its result at
 * the first call and hands out the same one after.
 */
#include "content/models/vehicles/helicopter_model.h"

#include <array>

#include "content/models/people/human.h"
#include "content/models/vehicles/vehicle_shapes.h"

namespace halvex::helicopter_model {
namespace {

using namespace palette;
using namespace vehicle_shapes;

constexpr float kRotorRadius = 4.1f;
// Given by hand to the lazy meshes rather than measured from them, so a shape that grows needs its
// bounds widened here.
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
        // Fractions of the rib's half width, with heights blended between bottom, waist and top.
        // On the third rib, point 2 is at x 0.84 and y 0.5 + 0.62 * 0.55 = 0.841. An index outside
        // 0 to 6 throws.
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

// From nose to tail; seven ribs make six bays. Neighbouring bays share a rib, so moving one
// reshapes the skin on both sides of it, and the solids too.
constexpr Rib kRibs[] = {{2.75f, 0.2f, 0.92f, 1.08f, 1.14f},  {2.4f, 0.56f, 0.64f, 1.1f, 1.62f},
                         {1.6f, 0.84f, 0.5f, 1.12f, 2.14f},   {0.3f, 0.9f, 0.48f, 1.12f, 2.26f},
                         {-0.9f, 0.82f, 0.56f, 1.22f, 2.26f}, {-1.8f, 0.3f, 1.35f, 1.7f, 2.08f},
                         {-4.7f, 0.1f, 1.8f, 1.94f, 2.04f}};
constexpr int kTailRib = 5;  ///< Where the cabin ends and the boom begins.
constexpr int kDoorBay = 2;  ///< Bays count from the nose; this is the cockpit's last.
// Bands count from the keel like the points: this one lies between points 2 and 3, just below the
// waist, and the window's just above it.
constexpr int kStripeBand = 2;
constexpr int kWindowBand = 3;

/// The skin between two ribs and two of their points.
struct Plate {
    int bay;
    int band;

    // Ahead of the door bay everything from the waist up to the spine is glass; in the door bay
    // just the window band is.
    bool IsGlass() const { return bay < kDoorBay ? band >= kWindowBand : bay == kDoorBay && band == kWindowBand; }
    bool IsDoor() const { return bay == kDoorBay && (band == kStripeBand || band == kWindowBand); }
};

void Skin(MeshBuilder& b, Plate plate) {
    const Rib& front = kRibs[plate.bay];
    const Rib& rear = kRibs[plate.bay + 1];
    const std::vector<Vec3> corners{front.Point(plate.band), front.Point(plate.band + 1), rear.Point(plate.band + 1),
                                    rear.Point(plate.band)};
    // From the middle of the rib's centre line to the plate's front edge, which is enough to tell
    // outside from inside.
    const Vec3 outward = (corners[0] + corners[1]) / 2.0f - Vec3{0, (front.bottom + front.top) / 2, front.z};
    const auto scope = b.Push();
    if (plate.IsGlass()) return Facing(b.Gloss(kGlassGloss), outward, corners, kWindow);
    // The lining stops at the door bay, where Cockpit's rear wall closes off the view. It is drawn
    // before the paint's gloss is set, so as not to take it on.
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
                // The calls for glass and for the rest split the plates without overlap, and
                // neither draws the left door's, which DoorPlate models as a moving leaf.
                if (plate.IsGlass() == glass && !(plate.IsDoor() && side < 0)) Skin(b, plate);
            }
        }
    }
}

void Bulkhead(MeshBuilder& b, const Rib& rib, Color color) {
    // Half a rib's outline, closed along the centre line; the caller's Mirrored supplies the other
    // half.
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
    // Drops the hand's sideways offset, so the yoke sits midway between both hands.
    const Vec3 yoke = kSitPoint + human::kHelicopterSeat.hand * Vec3{0, 1, 1};
    b.Beam(yoke + Vec3{0, -0.58f, 0.15f}, yoke, {0.035f, 0.035f}, kInk);
    b.Box(yoke, {0.3f, 0.035f, 0.035f}, kInk);
}

// The right skid: a tube along the ground that bends up at the front, and struts up to the belly.
constexpr float kSkidRadius = 0.05f;
constexpr Vec3 kSkidHeel{1, 0.05f, -1.1f};
constexpr Vec3 kSkidBend{1, 0.05f, 1.7f};
constexpr Vec3 kSkidToe{1, 0.25f, 2.1f};
constexpr float kStruts[] = {-0.6f, 1.25f};  ///< Metres along it.
constexpr Vec2 kStrutTop{0.6f, 0.6f};        ///< Across and up.
constexpr float kStrutWidth = 0.07f;

// The right rocket pod, on a plate out from the cabin's side.
constexpr Bounds kPodPlate{{0.775f, 1.135f, -0.725f}, {1.525f, 1.205f, -0.175f}};
constexpr float kPodRadius = 0.22f;
constexpr float kPodLength = 1.25f;
constexpr float kRocketTip = 0.2f;  ///< Metres that the rockets' noses stand out of its mouth.

// The tail: a fin, seen from the side as (z, y) in two convex halves, and a tailplane with an end plate each side.
constexpr float kFinThickness = 0.1f;
constexpr Vec2 kFinTop[] = {{-4.05f, 1.95f}, {-4.7f, 2.95f}, {-5, 2.95f}, {-4.75f, 1.92f}};
constexpr Vec2 kFinFoot[] = {{-4.75f, 1.92f}, {-4.9f, 1.35f}, {-4.7f, 1.35f}, {-4.05f, 1.95f}};
constexpr Bounds kTailplane{{-0.85f, 1.855f, -3.51f}, {0.85f, 1.905f, -3.09f}};
constexpr Bounds kEndPlate{{0.83f, 1.74f, -3.55f}, {0.87f, 2.1f, -3.11f}};  ///< The right one.

/// The engine's cowling on the cabin's roof, from the back.
constexpr std::array<Section, 4> kCowling{{{{0, 2.26f, -1.6f}, {0.5f, 0.4f}},
                                           {{0, 2.36f, -0.8f}, {0.95f, 0.6f}},
                                           {{0, 2.36f, 0.3f}, {0.85f, 0.55f}},
                                           {{0, 2.22f, 1}, {0.4f, 0.12f}}}};

void Skid(MeshBuilder& b) {
    b.Cylinder(kSkidHeel, kSkidBend, kSkidRadius, kCharcoal, 6);
    // Starts 0.02 m back inside the first tube, to close the outer side of the bend.
    b.Cylinder(kSkidBend - Vec3{0, 0, 0.02f}, kSkidToe, kSkidRadius, kCharcoal, 6);
    for (const float z : kStruts) {
        b.Beam({kSkidHeel.x, kSkidHeel.y, z}, {kStrutTop.x, kStrutTop.y, z}, {kStrutWidth, kStrutWidth}, kCharcoal);
    }
}

void RocketPod(MeshBuilder& b) {
    b.Box(kPodPlate.Centre(), kPodPlate.Size(), kPaint);
    b.Cylinder(kMuzzle - Vec3{0, 0, kPodLength}, kMuzzle, kPodRadius, kCharcoal);
    for (float angle = 45; angle < 360; angle += 90) {
        const Vec3 tube = kMuzzle + AngleAxis(angle, kForward) * kUp * 0.11f;
        b.Cone(tube, tube + Vec3{0, 0, kRocketTip}, 0.06f, 0, kYellow, 5);
    }
}

void Tail(MeshBuilder& b) {
    // One outline round both halves, leaving out the edge they share between kFinTop[3] and
    // kFinTop[0]. The whole is concave at kFinTop[3], which is why the solids need two hulls.
    b.Extrude({kFinTop[0], kFinTop[1], kFinTop[2], kFinTop[3], kFinFoot[1], kFinFoot[2]}, -kFinThickness / 2,
              kFinThickness / 2, kPaint);
    b.Box(kTailplane.Centre(), kTailplane.Size(), kCream);
    b.Mirrored([&] { b.Box(kEndPlate.Centre(), kEndPlate.Size(), kPaint); });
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
    b.LoftZ({kCowling.begin(), kCowling.end()}, kCream, 8, 0.4f);
    Tail(b);
}

SharedMesh DoorPlate(int band) {
    return Mesh::Lazy(kLeaf, [band](MeshBuilder& b) {
        // Mirrors the plate to the left and moves the hinge to the origin, so that turning the
        // leaf swings it about the hinge.
        const auto hinged = b.Push(-kDoorHinge, kUnturned, {-1, 1, 1});
        Skin(b, {kDoorBay, band});
        // The frame is painted, so it belongs to the stripe's mesh, and the window's mesh is just
        // the pane. The post in front stays on the hull, drawn by Cockpit.
        if (band == kWindowBand) return;
        const Rib& rear = kRibs[kDoorBay + 1];
        b.Beam(rear.Point(kWindowBand), rear.Point(kWindowBand + 1), {0.05f, 0.04f}, kPaint);
        b.Beam(kRibs[kDoorBay].Point(kWindowBand + 1), rear.Point(kWindowBand + 1), {0.04f, 0.05f}, kPaint);
    });
}

Bounds Mirror(const Bounds& box) {
    // The negated ends change places, or min would exceed max: 0.83 to 0.87 becomes -0.87 to
    // -0.83.
    return {{-box.max.x, box.min.y, box.min.z}, {-box.min.x, box.max.y, box.max.z}};
}

/// The corners of a box round each end of a bar, which hull it.
std::vector<Vec3> Bar(const Vec3& from, const Vec3& to, float halfWidth) {
    // Sixteen points in all; the cubes also carry the bar half a width past each end.
    std::vector<Vec3> corners;
    for (const Vec3& end : {from, to}) {
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(Bounds::Around(end, Vec3(2 * halfWidth)).Corner(corner));
    }
    return corners;
}

// Both `first` and `last` are included. Points on the centre line come out twice, which does a
// hull no harm.
std::vector<Vec3> Ribs(int first, int last) {
    std::vector<Vec3> corners;
    for (int rib = first; rib <= last; ++rib) {
        for (int point = 0; point <= 6; ++point) {
            const Vec3 right = kRibs[rib].Point(point);
            corners.push_back(right);
            corners.emplace_back(-right.x, right.y, right.z);
        }
    }
    return corners;
}

std::vector<Vec3> Fin(const Vec2 (&profile)[4]) {
    std::vector<Vec3> corners;
    for (const Vec2& point : profile) {
        for (const float x : {-kFinThickness / 2, kFinThickness / 2}) corners.emplace_back(x, point.y, point.x);
    }
    return corners;
}

Solids Build() {
    Solids solids;
    std::vector<Vec3> cabin = Ribs(0, kTailRib);
    for (const Section& section : kCowling) {
        // Flat in z, so four corners give the section's whole rectangle. They raise the cabin's
        // hull over the engine's cowling.
        const Bounds box = Bounds::Around(section.centre, {section.size.x, section.size.y, 0});
        for (int corner = 0; corner < 4; ++corner) cabin.push_back(box.Corner(corner));
    }
    // Cabin and boom share the tail rib and so meet without a gap; one hull round both would fill
    // the hollow below the boom.
    solids.hulls = {cabin, Ribs(kTailRib, static_cast<int>(std::size(kRibs)) - 1), Fin(kFinTop), Fin(kFinFoot)};
    solids.boxes = {kTailplane};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror{side, 1, 1};
        // Needed for the plates, which lie off to one side. The skid and pod boxes are even about
        // a centre line that is mirrored first, so adding and subtracting a radius is enough.
        const auto place = [&](const Bounds& box) { return side < 0 ? Mirror(box) : box; };
        // A box along the ground, since a hull's margin would lift it off.
        solids.boxes.push_back({kSkidHeel * mirror - Vec3(kSkidRadius), kSkidBend * mirror + Vec3(kSkidRadius)});
        solids.hulls.push_back(Bar(kSkidBend * mirror, kSkidToe * mirror, kSkidRadius));
        for (const float z : kStruts) {
            solids.hulls.push_back(Bar(Vec3{kSkidHeel.x * side, kSkidHeel.y, z},
                                       Vec3{kStrutTop.x * side, kStrutTop.y, z}, kStrutWidth / 2));
        }
        const Vec3 muzzle = kMuzzle * mirror;
        solids.boxes.push_back(
            {muzzle - Vec3{kPodRadius, kPodRadius, kPodLength}, muzzle + Vec3{kPodRadius, kPodRadius, kRocketTip}});
        solids.boxes.push_back(place(kPodPlate));
        solids.boxes.push_back(place(kEndPlate));
    }
    return solids;
}

}  // namespace

const Solids& Solid() {
    static const Solids solids = Build();
    return solids;
}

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
            // The three boxes of a blade meet end to end: the root from 0.15 to 0.55 m, the blade
            // to 3.75 and the yellow tip to 4.1. Blade and tip follow kRotorRadius; the root does
            // not.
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
        // Two bars crossed at the hub make four blades, in the plane square to its x axis.
        b.Box(kZero, {0.025f, 1.3f, 0.13f}, kCharcoal);
        b.Box(kZero, {0.025f, 0.13f, 1.3f}, kCharcoal);
    });
    return mesh;
}

}  // namespace halvex::helicopter_model
