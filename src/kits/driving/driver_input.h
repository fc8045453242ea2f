#pragma once

#include <string_view>

namespace halvex {

/// The touch controls of the vehicles. A pedal that is held overrules the stick; the keyboard always works. One finger
/// on the stick is enough for every vehicle.
namespace vehicle_controls {

inline constexpr std::string_view kSteerAxis = "Horizontal";  ///< A and D. Turns the helicopter.
/// W and S. Flies it forwards and backwards; on the stick, unless a climb button is held, it also climbs and sinks.
inline constexpr std::string_view kDriveAxis = "Vertical";
inline constexpr std::string_view kGas = "Gas";
inline constexpr std::string_view kBrake = "Brake";          ///< Reverses once the vehicle stands.
inline constexpr std::string_view kHandbrake = "Handbrake";  ///< Space.
inline constexpr std::string_view kAscend = "Ascend";        ///< Space.
inline constexpr std::string_view kDescend = "Descend";      ///< Shift or C.

}  // namespace vehicle_controls

/// What the player asks of a vehicle. A default one asks nothing.
struct DriverInput {
    float steer = 0;  ///< From -1, left, to 1.
    float drive = 0;  ///< From -1, backwards, to 1.
    float climb = 0;  ///< From -1, down, to 1.
    bool handbrake = false;

    /// From the keyboard and the stick, and from the touch buttons if they count.
    static DriverInput Read(bool touchButtons = true);
};

}  // namespace halvex
