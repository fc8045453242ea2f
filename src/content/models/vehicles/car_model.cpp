/*
 * Turns a car design and a paint colour into the set of meshes that a car is drawn with. The
 * constructor only records lazy builders; the modelling functions above run when a mesh is built.
 * A car in full detail has its driver's door, glass, tail lamps and brake flares as separate
 * meshes, while the traffic version bakes door, lamps and a driver into one body with one sheet of
 * glass. Shared helpers place the steering wheel and lamps, so parts from different functions line
 * up.
 */
#include "content/models/vehicles/car_model.h"

#include <algorithm>

#include "content/models/people/human.h"
#include "content/models/vehicles/car_shell.h"
#include "content/models/vehicles/vehicle_shapes.h"
#include "content/palette.h"
#include "engine/core/random.h"

namespace halvex {
namespace {

using namespace palette;
using namespace vehicle_shapes;

constexpr Color kUpholstery = Mix(kWood, kSand, 0.25f);
constexpr Color kLampRed = Color::Hex(0xc2261f);
constexpr Color kFlareRed = Color::Hex(0xff3a22);

// Takes the height and reach of the driver's hands but not their sideways offset, which gives the
// point midway between them. `Interior` uses that offset as the radius of the rim, so the hands
// fall on it.
Vec3 SteeringWheel(const CarDesign& car) {
    return car.SitPoint() + Vec3{0, human::kCarSeat.hand.y, human::kCarSeat.hand.z};
}

// Both the lamps and their flares are placed from here, which keeps them aligned.
Vec3 TailLamp(const CarDesign& car) {
    return {car.Side() - 0.35f, car.TailLampHeight(), -car.Nose()};
}

void Underbody(MeshBuilder& b, const CarDesign& car) {
    const float floor = car.SitPoint().y;
    const float betweenArches = car.wheelBase - 2 * car.ArchRadius();
    b.Box({0, (car.Sill() + floor) / 2, 0}, {car.width - 0.3f, floor - car.Sill(), betweenArches}, kInk);
    // The blocks between the wheels must stay under the bodywork, so the lower limit wins. The
    // saloon gets min(0.73, 0.88) = 0.73, from its arches; the low roadster gets min(0.73, 0.66) =
    // 0.66, from its nose.
    const float top = std::min(car.ArchTop() - 0.06f, car.noseHeight + 0.08f);
    for (const float end : {-1.0f, 1.0f}) {
        b.Box({0, (car.Sill() + top) / 2, end * car.wheelBase / 2},
              {car.width - 0.52f, top - car.Sill(), 2 * car.ArchRadius() + 0.1f}, kInk);
    }
}

// A pickup gets its bed floor and a glazed car its bench and shelf. The other two cabins get
// nothing here.
void BehindTheSeats(MeshBuilder& b, const CarDesign& car) {
    const float inner = car.width - 0.3f;
    if (car.cabin == Cabin::Pickup) {
        const float front = car.deck;
        const float rear = -car.Nose() + 0.1f;
        b.Box({0, car.ArchTop() + 0.02f, (front + rear) / 2}, {inner, 0.04f, front - rear}, kCharcoal.Shaded(1.3f));
    }
    if (car.cabin != Cabin::Glazed) return;
    // The bench must lie ahead of `deck`, or the shelf's depth turns negative. For the saloon it
    // is at -1.02 and the deck at -1.48, which leaves a shelf of 0.46.
    const float back = car.DoorRear() - 0.62f;
    const float floor = car.SitPoint().y;
    b.Box({0, floor + 0.08f, back + 0.25f}, {inner - 0.25f, 0.16f, 0.45f}, kUpholstery);
    b.Box({0, floor + 0.3f, back}, {inner - 0.25f, 0.54f, 0.14f}, kUpholstery);
    b.Tile({0, car.beltHeight - 0.03f, (back + car.deck) / 2}, {inner, back - car.deck}, kCharcoal);
}

void Interior(MeshBuilder& b, const CarDesign& car) {
    const Vec3 wheel = SteeringWheel(car);
    // The dashboard fills the space from here to `cowl`, so a design's `cowl` has to lie further
    // forward than this.
    const float dash = wheel.z + 0.17f;
    b.Box({0, car.beltHeight - 0.07f, (dash + car.cowl) / 2}, {car.width - 0.3f, 0.2f, car.cowl - dash}, kCharcoal);
    b.Torus(wheel, Normalized({0, -0.35f, 1}), human::kCarSeat.hand.x, 0.022f, kInk, 8);
    b.Beam(wheel, wheel + Vec3{0, -0.07f, 0.2f}, {0.3f, 0.05f}, kInk);
    b.Mirrored([&] { Seat(b, car.SitPoint(), human::kCarSeat.cushion, kUpholstery); });
    BehindTheSeats(b, car);
}

void Bumper(MeshBuilder& b, const CarDesign& car, float end) {
    // Modelled as the rear bumper, facing -z, and given a half turn for the front. In this frame
    // +z points into the car at either end, and the number plate at -0.085 stands 5 mm outside the
    // bumper's face.
    const auto scope = b.Push({0, car.Sill() + 0.1f, end * car.Nose()}, Yaw(end > 0 ? 180 : 0));
    b.BevelBox({0, 0, 0.08f}, {car.width - 0.16f, 0.2f, 0.32f}, 0.06f, kCharcoal);
    b.Panel({0, 0, -0.085f}, {0.4f, 0.11f}, end > 0 ? kCream : kYellow);
}

void Face(MeshBuilder& b, const CarDesign& car) {
    const float low = car.Sill() + 0.22f;
    const float high = car.noseHeight - 0.05f;
    // Lamps shrink when the nose is low: the saloon has room for the full 0.19, while the roadster
    // gets about 0.10.
    const float lampHeight = std::min(0.19f, high - low + 0.03f);
    const auto scope = b.Push({0, 0, car.Nose()}, Yaw(180));
    b.Box({0, (low + high) / 2, 0}, {car.width - 1.2f, high - low, 0.03f}, kInk);
    b.Gloss(0.5f);
    // The number of bars follows the height of the grille: three for the saloon, at 0.71, 0.62 and
    // 0.53, and one for the roadster.
    for (float y = high - 0.04f; y > low; y -= 0.09f) b.Panel({0, y, -0.02f}, {car.width - 1.26f, 0.025f}, kChrome);
    b.Glow(0.75f).Mirrored([&] {
        const float y = high - lampHeight / 2;
        b.Box({car.Side() - 0.39f, y, 0.02f}, {0.32f, lampHeight, 0.09f}, Mix(kCream, kWhite, 0.5f));
        b.Box({car.Side() - 0.17f, y, 0.04f}, {0.11f, lampHeight * 0.8f, 0.11f}, kOrange);
    });
}

void TailLamps(MeshBuilder& b, const CarDesign& car) {
    b.Mirrored([&] { b.Glow(0.6f).Box(TailLamp(car) + Vec3{0, 0, 0.03f}, {0.46f, 0.15f, 0.11f}, kLampRed); });
}

void BrakeFlares(MeshBuilder& b, const CarDesign& car) {
    b.Mirrored([&] {
        // The lamp's rear face is 0.025 behind the tail, so the flare at 0.035 lies just outside
        // it, and the halo another centimetre out. At equal depth the surfaces would flicker.
        const Vec3 lamp = TailLamp(car) - Vec3{0, 0, 0.035f};
        b.Panel(lamp, {0.46f, 0.15f}, kFlareRed);
        const auto halo = b.Push(lamp - Vec3{0, 0, 0.01f}, kUnturned, {1, 0.55f, 1});
        // Eight wedges make up the halo. The first and last corners of each quad are both the
        // centre, so it is really a triangle. The scale flattens the circle to 0.55 of its height.
        for (float angle = 0; angle < 360; angle += 45) {
            const Vec3 from = AngleAxis(angle, kForward) * kRight * 0.5f;
            const Vec3 to = AngleAxis(angle - 45, kForward) * kRight * 0.5f;
            b.Quad(kZero, from, to, kZero, kFlareRed.Shaded(0.8f), kBlack);
        }
    });
}

void Coachwork(MeshBuilder& b, const CarDesign& car, Color paint) {
    car_shell::Body(b, car, paint);
    Underbody(b, car);
    Interior(b, car);
    Face(b, car);
    for (const float end : {-1.0f, 1.0f}) Bumper(b, car, end);
    // A design without extras, such as the saloon, has no trim function, and calling a null
    // pointer would crash.
    if (!car.trim) return;
    const auto scope = b.Push();
    car.trim(b.Gloss(kPaintGloss), car, paint);
}

/// No more of a person than shows above the belt.
void Driver(MeshBuilder& b, const CarDesign& car, Color paint) {
    constexpr Color kSkins[] = {Color::Hex(0xf0c19c), Color::Hex(0xc98e62), Color::Hex(0x8a5a3b)};
    constexpr Color kHairs[] = {kInk, kWood, kSand, kBrick};
    constexpr Color kShirts[] = {kCream, kCoral, kTeal, kBlue, kYellow, kPlum};
    // The seed comes from red, green and the car's length, so a given car has the same driver each
    // time its mesh is built. Blue plays no part: paints that differ only in blue give the same
    // looks at equal length. Changing the order of the picks changes the drivers.
    RandomStream looks(static_cast<std::uint64_t>(1000 * (paint.r + 3 * paint.g + car.length)));
    const Color skin = looks.Pick(kSkins);
    const Color hair = looks.Pick(kHairs);
    const Color shirt = looks.Pick(kShirts);

    // From here on, places are relative to the seat. The hands below use the same seat figures as
    // `SteeringWheel`, so they meet the rim.
    const auto scope = b.Push(car.SitPoint());
    b.TaperedBox({0, 0.45f, -0.05f}, {0.34f, 0.58f, 0.22f}, {0.42f, 0.18f}, shirt, {0, -0.04f});
    b.Ellipsoid({0, 0.89f, -0.05f}, {0.23f, 0.29f, 0.25f}, skin, 6);
    b.Ellipsoid({0, 0.95f, -0.08f}, {0.26f, 0.22f, 0.27f}, hair, 6);
    b.Mirrored([&] {
        const Vec3 elbow{0.25f, 0.52f, 0.12f};
        b.Beam({0.23f, 0.69f, -0.08f}, elbow, {0.1f, 0.1f}, shirt);
        b.Beam(elbow, human::kCarSeat.hand, {0.07f, 0.07f}, skin);
        b.Box({0.05f, 0.91f, 0.06f}, {0.03f, 0.035f, 0.02f}, kInk);
    });
}

/// Turns the right-hand door into the driver's, with `origin` at the mesh's origin.
MeshBuilder::Scope DriverSide(MeshBuilder& b, const Vec3& origin = kZero) {
    // A point is mirrored first and then shifted. With the hinge as `origin`, the right door's
    // front edge at x = `Side()` goes to -`Side()` and then to 0, so turning the mesh swings the
    // door about its hinge.
    return b.Push(-origin, kUnturned, {-1, 1, 1});
}

}  // namespace

CarModel::CarModel(const CarDesign& car, Color color) : design(car), paint(color) {
    // The margin must hold what trims and bumpers add outside the basic shape. The off-roader's
    // spare wheel reaches 0.225 past the tail, close to the 0.25 allowed.
    const Vec3 reach{car.Side() + 0.25f, car.roofHeight + 0.25f, car.Nose() + 0.25f};
    const Bounds whole{{-reach.x, 0, -reach.z}, reach};
    // The hinge is at the origin and the door extends backwards from it, 1.28 m for the saloon.
    const Bounds leaf{{-0.25f, 0, car.DoorRear() - car.cowl}, {0.3f, car.roofHeight, 0}};

    // The builders keep a reference to the design and run later, so it must outlive the meshes, as
    // the constants in `cars` do. A temporary design would leave them dangling. The colour is
    // copied.
    body = Mesh::Lazy(whole, [&car, color](MeshBuilder& b) { Coachwork(b, car, color); });
    glass = Mesh::Lazy(whole, [&car](MeshBuilder& b) { car_shell::Glazing(b, car); });
    door = Mesh::Lazy(leaf, [&car, color](MeshBuilder& b) {
        const auto side = DriverSide(b, car.DoorHinge());
        car_shell::Door(b, car, color);
    });
    doorGlass = Mesh::Lazy(leaf, [&car](MeshBuilder& b) {
        const auto side = DriverSide(b, car.DoorHinge());
        car_shell::DoorWindow(b, car);
    });
    tailLamps = Mesh::Lazy(whole, [&car](MeshBuilder& b) { TailLamps(b, car); });
    brakeFlares = Mesh::Lazy(whole, [&car](MeshBuilder& b) { BrakeFlares(b, car); });
    trafficBody = Mesh::Lazy(whole, [&car, color](MeshBuilder& b) {
        Coachwork(b, car, color);
        TailLamps(b, car);
        Driver(b, car, color);
        // Opened after the driver is modelled; any earlier, and the mirroring would move the
        // driver to the right-hand seat. With no origin given, the door stays in its closed place
        // on the body.
        const auto side = DriverSide(b);
        car_shell::Door(b, car, color);
    });
    trafficGlass = Mesh::Lazy(whole, [&car](MeshBuilder& b) {
        car_shell::Glazing(b, car);
        const auto side = DriverSide(b);
        car_shell::DoorWindow(b, car);
    });
    silhouette = Mesh::Lazy(whole, [&car, color](MeshBuilder& b) { car_shell::Silhouette(b, car, color); });
}

SharedMesh CarModel::Wheel() {
    // One mesh serves all car models. It is built at the shared `kWheelRadius` and not at a
    // design's own `wheelRadius`, so its size does not follow the car.
    static const SharedMesh wheel = Mesh::Lazy(Bounds::Around(kZero, Vec3(2 * kWheelRadius)), [](MeshBuilder& b) {
        SpokedWheel(b, kWheelRadius, 0.25f, 0.23f, kChrome);
    });
    return wheel;
}

}  // namespace halvex
