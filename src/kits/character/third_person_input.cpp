/*
 * Each frame turns the view first and then gives the controller a velocity along the view's yaw.
 * The top speed is chosen afresh every time: aiming comes before sprinting, and sprinting before
 * running.
 */
#include "kits/character/third_person_input.h"

#include "engine/input/input.h"
#include "kits/character/character_animation.h"
#include "kits/character/character_controls.h"
#include "kits/character/shooter_manager.h"
#include "kits/character/third_person_camera.h"
#include "kits/character/third_person_controller.h"

namespace halvex {
namespace {

namespace controls = character_controls;

constexpr float kRim = 0.95f;  ///< How far the stick is pushed for a sprint.

// Opposite keys held together cancel out to 0.
float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Input::IsHeld(positive)) - static_cast<float>(Input::IsHeld(negative));
}

}  // namespace

float ThirdPersonInput::Horizontal() const {
    return Input::Axis(controls::kHorizontal);
}

float ThirdPersonInput::Vertical() const {
    return Input::Axis(controls::kVertical);
}

void ThirdPersonInput::OnUpdate() {
    // Halved, so at a rate of 130 the keys tilt the view by 65 degrees a second.
    const Vec2 keys{KeyAxis(Key::J, Key::L), KeyAxis(Key::I, Key::K) / 2};
    // Unscaled time keeps the keys' turning rate the same when game time is slowed.
    if (camera->IsRunning()) camera->Look(Input::Look() + keys * (keyLookRate * Time::UnscaledDelta()));

    ThirdPersonController& controller = *GetComponent<ThirdPersonController>();
    // A diagonal push of (1, 1) is 1.41 long and is cut to 1, so it is no faster than straight
    // ahead; a gentler push stays slower.
    const Vec3 stick = ClampLength({Horizontal(), 0, Vertical()}, 1);
    controller.Move(Yaw(camera->ViewYaw()) * stick * TopSpeed());
    if (Input::WasPressed(Key::Space) || Input::WasButtonPressed(controls::kJump)) controller.RequestJump();
}

float ThirdPersonInput::TopSpeed() const {
    const ShooterManager& shooter = *GetComponent<ShooterManager>();
    if (shooter.IsAiming()) return aimingSpeed;
    // Taken from the touch axes alone, not from Horizontal() and Vertical().
    const Vec2 thumb{Input::TouchAxis(controls::kHorizontal), Input::TouchAxis(controls::kVertical)};
    const bool sprinting = (Input::IsHeld(Key::Shift) || glm::length(thumb) > kRim) && !shooter.IsWeaponRaised();
    return sprinting ? character_animation::kSprintSpeed : character_animation::kRunSpeed;
}

}  // namespace halvex
