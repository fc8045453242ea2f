#pragma once

#include "content/city/street_plan.h"

/// Where things are in the city.
namespace halvex::sites {

/// A place on the ground, and the way that one faces there.
struct Spot {
    Vec3 position = kZero;
    float yaw = 0;

    Pose ToPose() const { return {position, Yaw(yaw)}; }
};

inline constexpr StreetPlan kCity;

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

/// East of the ring road: open ground for the ramp course.
inline constexpr Plot kStuntGround{255, -200, 415, 200};
inline constexpr Spot kStuntStart{{300, 0, -185}, 0};

}  // namespace halvex::sites
