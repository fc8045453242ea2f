#include "kits/driving/driver_input.h"

#include "engine/input/input.h"

namespace halvex {

DriverInput DriverInput::Read(bool touchButtons) {
    using namespace vehicle_controls;
    const auto held = [touchButtons](std::string_view button) { return touchButtons && Input::IsButtonHeld(button); };
    const auto between = [](bool negative, bool positive) {
        return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    };
    const bool space = Input::IsHeld(Key::Space);
    return {
        .steer = Clamp(Input::Axis(kSteerAxis) + between(held(kLeft), held(vehicle_controls::kRight)), -1, 1),
        .drive = Clamp(Input::Axis(kDriveAxis) + between(held(kBrake), held(kGas)), -1, 1),
        .climb = between(held(kDescend) || Input::IsHeld(Key::Shift) || Input::IsHeld(Key::C), held(kAscend) || space),
        .handbrake = held(kHandbrake) || space,
    };
}

}  // namespace halvex
