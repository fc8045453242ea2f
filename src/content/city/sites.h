#pragma once

#include <array>

#include "content/city/street_plan.h"
#include "engine/core/color.h"

/// Where things are in the city.
namespace halvex::sites {

/// A place on the ground, and the way that one faces there.
struct Spot {
    Vec3 position = kZero;
    float yaw = 0;

    Pose ToPose() const { return {position, Yaw(yaw)}; }
};

inline constexpr StreetPlan kCity;

/// The level ground, with the sea to its south and hills on the other sides.
inline constexpr Plot kLand{-265, -265, 425, 265};
inline constexpr float kCeiling = 220;  ///< Metres that a helicopter can climb.

inline constexpr Vec3 kBusinessCentre{40, 0, 80};  ///< The towers are tallest here.
inline constexpr Vec3 kClockTower{-120, 0, -120};

// The plaza is the block from x 10 to 70 and z -150 to -90: an open square with a car park and a helipad.
inline constexpr Spot kPlayerStart{{14, 0, -134}, 0};
inline constexpr Spot kCar{{20, 0, -122}, 0};
inline constexpr Spot kSportsCar{{27, 0, -122}, 0};
inline constexpr Spot kBike{{33, 0, -122}, 0};
inline constexpr Spot kTank{{44, 0, -122}, 0};
inline constexpr Spot kHelicopter{{58, 0, -106}, 270};

/// South of the ring road, beyond a quay. The ground has a hole here, and sea walls close it on the other three sides.
inline constexpr Plot kHarbourBasin{-80, -385, 80, -265};
inline constexpr float kWaterLevel = -1.5f;
inline constexpr float kHarbourFloor = -8;
inline constexpr Color kSeaColor = Color::Hex(0x23899b);
/// The basin with its sea walls, which can be walked and driven on.
inline constexpr Plot kHarbour{-88, -393, 88, -265};
inline constexpr std::array<Plot, 3> kMoles{{
    {kHarbour.minX, kHarbourBasin.minZ, kHarbourBasin.minX, kHarbour.maxZ},
    {kHarbourBasin.maxX, kHarbourBasin.minZ, kHarbour.maxX, kHarbour.maxZ},
    {kHarbour.minX, kHarbour.minZ, kHarbour.maxX, kHarbourBasin.minZ},
}};

/// How far out to sea anything may go: a line of buoys across the bay, short of the islands.
inline constexpr float kSeaEdge = -560;
/// What the unseen walls close in, from the harbour's floor up to `kCeiling`: the land, and the sea off it as far as
/// the buoys.
inline constexpr Plot kWorld{kLand.minX, kSeaEdge, kLand.maxX, kLand.maxZ};
/// Metres inside the sides of the world at which a flight is turned, and the buoys float.
inline constexpr float kEdgeInset = 12;
/// The sea outside the harbour, as far as the buoys: its floor is as deep as the basin's.
inline constexpr std::array<Plot, 3> kOpenSea{{
    {kLand.minX, kSeaEdge, kHarbour.minX, kLand.minZ},
    {kHarbour.minX, kSeaEdge, kHarbour.maxX, kHarbour.minZ},
    {kHarbour.maxX, kSeaEdge, kLand.maxX, kLand.minZ},
}};

/// East of the ring road: open ground for the ramp course.
inline constexpr Plot kStuntGround{255, -200, 415, 200};
inline constexpr Spot kStuntStart{{300, 0, -185}, 0};

}  // namespace halvex::sites
