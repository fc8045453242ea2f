/*
 * Merges on-screen buttons, keys and axes into one reading of the driver's controls. Buttons count
 * only when touchButtons is set, and an axis steps in where they give 0.
 */
#include "kits/driving/driver_input.h"

#include "engine/input/input.h"

namespace halvex {

DriverInput DriverInput::Read(bool touchButtons) {
    using namespace vehicle_controls;
    const auto held = [touchButtons](std::string_view button) { return touchButtons && Input::IsButtonHeld(button); };
    const auto between = [](bool negative, bool positive) {
        return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    };
    // Gas and brake together cancel to 0, which leaves the drive to the axis.
    const float pedals = between(held(kBrake), held(kGas));
    // Space feeds both climb and handbrake in the same reading.
    const bool space = Input::IsHeld(Key::Space);
    const float climb =
        between(held(kDescend) || Input::IsHeld(Key::Shift) || Input::IsHeld(Key::C), held(kAscend) || space);
    return {
        .steer = Input::Axis(kSteerAxis),
        .drive = pedals != 0 ? pedals : Input::Axis(kDriveAxis),
        // A finger on the stick cannot also hold a climb button.
        .climb = climb != 0 ? climb : Input::TouchAxis(kDriveAxis),
        .handbrake = held(kHandbrake) || space,
    };
}

}  // namespace halvex
