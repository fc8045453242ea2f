#include "content/models/people/clips/clips.h"

// The vehicle carries the figure's origin from the door to the seat; these clips fold the body on the way.
namespace halvex::human {
namespace {

constexpr float kSeatToHips = 0.13f;  ///< Metres from a cushion up to the hips' joint.

Stance Seated(const Seat& seat, float hipsPitch, float chestPitch, const Vec3& knee, float footPitch) {
    const Vec3 hips = kUp * (seat.cushion + kSeatToHips);
    const Vec3 shoulder =
        hips + Euler(hipsPitch, 0, 0) * (kWaist - kPelvis) + Euler(chestPitch, 0, 0) * (kShoulder - kWaist);
    const Arm arm{(seat.hand - shoulder) * 0.88f, {0.6f, -1, -0.4f}};
    const Leg leg{seat.foot, footPitch, 6, knee};
    return {hips, {hipsPitch, 0, 0}, {chestPitch, 0, 0}, {chestPitch * 0.15f, 0, 0}, arm, arm, leg, leg};
}

Stance SeatedOn(Ride ride) {
    switch (ride) {
        case Ride::Car: return Seated(kCarSeat, -28, -14, {0.1f, 1, 0.2f}, -35);
        case Ride::Helicopter: return Seated(kHelicopterSeat, -14, -4, {0.1f, 1, 0.5f}, -15);
        default: return Seated(kBikeSeat, 20, 36, {0.3f, 0.3f, 1}, 12);
    }
}

/// A hand on the door, or both on the handlebars.
Stance Reaching(Ride ride) {
    Stance stance{.hips{0, 0.92f, 0},
                  .hipsTurn{4, 10, 0},
                  .chest{14, 22, 0},
                  .head{18, 25, 0},
                  .leftArm{{-0.12f, -0.28f, 0.4f}, {1, -1, -0.5f}}};
    if (ride == Ride::Bike) stance.rightArm.wrist = {0.2f, -0.3f, 0.36f};
    return stance;
}

/// Ducking under the roof with the right leg in, or swinging it over the saddle.
Stance Climbing(Ride ride) {
    if (ride == Ride::Bike) {
        Stance stance = SeatedOn(ride);
        stance.hips = {-0.05f, 0.96f, -0.05f};
        stance.hipsTurn = {40, 15, 25};
        stance.chest = {48, 5, 8};
        stance.leftLeg = {{0.2f, 0.03f, 0.02f}, 25};
        stance.rightLeg = {{0.45f, 0.85f, -0.55f}, 80, 0, {0.4f, -1, 0.5f}};
        return stance;
    }
    return {.hips{0, 0.56f, -0.06f},
            .hipsTurn{14, 10, 0},
            .chest{40, 12, -6},
            .head{25, 10, 0},
            .leftArm{{0.14f, -0.08f, 0.34f}, {1, -1, 0}},
            .rightArm{{0.12f, -0.25f, 0.3f}, {1, -0.5f, -1}},
            .leftLeg{{0.26f, 0, 0.12f}, 0, 20},
            .rightLeg{{0.22f, 0.16f, 0.46f}, -10, 10, {0, 1, 0.6f}}};
}

}  // namespace

Clip BoardClip(Ride ride) {
    Stance pulling = Reaching(ride);
    if (ride != Ride::Bike) pulling.leftArm.wrist = {0.18f, -0.26f, 0.28f};
    return KeyedClip(
        {{0, {}}, {0.42f, Reaching(ride)}, {0.65f, pulling}, {0.98f, Climbing(ride)}, {1.5f, SeatedOn(ride)}});
}

Clip AlightClip(Ride ride) {
    Stance looking = SeatedOn(ride);
    looking.head.y = -50;
    looking.chest.y = -14;
    if (ride != Ride::Bike) looking.leftArm.wrist = {0.22f, -0.24f, 0.26f};
    return KeyedClip({{0, SeatedOn(ride)}, {0.45f, looking}, {0.85f, Climbing(ride)}, {1.4f, {}}});
}

}  // namespace halvex::human
