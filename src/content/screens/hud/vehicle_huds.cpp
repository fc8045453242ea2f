/*
 * Builds an inactive canvas each for the car, the motorbike and the helicopter; the tank borrows
 * the car's and adds a group of buttons to it. The shared frame with speed and exit comes first,
 * and the controls are then added through the controller's field for that canvas. The stick and
 * the hold buttons feed named inputs, while the exit and missile buttons call the controller.
 * Gauges ask for their vehicle through a callback, so changing vehicles needs no rewiring.
 */
#include "content/screens/hud/gauges.h"
#include "content/screens/hud/hud_parts.h"
#include "kits/car/car_camera.h"
#include "kits/driving/driver_input.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/motorbike/motorbike_controller.h"

namespace halvex::hud {
namespace {

constexpr ImageStyle kPedalFace{.color = theme::kGlass.color, .cornerRadius = 26, .rim = theme::kGlass.rim};

Speedometer& AddSpeedometer(SceneObject& screen) {
    SceneObject& dial = ui::AddBox(screen, "Speedometer",
                                   ui::At(ui::kTopRight, {-theme::kMargin, theme::kMargin}, {200, 92}), kPedalFace)
                            .Object();
    auto& speedometer = dial.AddComponent<Speedometer>();
    // The number is aligned to the right and ends at 126 of the dial's 200, while the unit starts
    // at 132. It therefore stays beside the last digit, whether the reading has one digit or
    // three.
    speedometer.reading =
        ui::AddText(dial, "Speed", ui::Inset(12, 6, 74, 26), "0",
                    {.size = 56, .color = theme::kText, .font = Font::Display, .alignment = ui::kRight});
    ui::AddText(dial, "Unit", ui::Inset(132, 34, 10, 32), "km/h",
                {.size = 19, .color = theme::kAccent, .alignment = ui::kLeft});
    SceneObject& track = ui::AddBox(dial, "Track", ui::Row(70, 8, 22), theme::kWell).Object();
    speedometer.bar = ui::AddBox(
        track, "Bar", ui::Fill(),
        {.color = palette::kYellow, .fadeTo = palette::kRed, .fadesSideways = true, .cornerRadius = kFullyRound});
    return speedometer;
}

/// An inactive screen with what every vehicle has: the exit button, and the speed of what `camera` follows.
template <class FollowCamera>
SceneObject& CreateVehicleHud(std::string name, GameController& controller, Ref<FollowCamera> GameController::*camera) {
    SceneObject& screen = ui::CreateCanvas(std::move(name), theme::kHudOrder);
    // Goes through the pointer to member at each call, so a camera assigned after the HUD was
    // built is still found. It has to be there by the time the gauge first runs, and the
    // controller must outlive the screen.
    AddSpeedometer(screen).vehicle = [&controller, camera] { return (controller.*camera)->target; };
    Button& exit = widgets::AddButton(screen, "Exit", ui::At(ui::kTopRight, {-theme::kMargin, 134}, {160, 64}), "EXIT",
                                      palette::kTeal, icons::kExit);
    exit.Bind(&controller, &GameController::OnExitBtnClick);
    widgets::AddKeyHint(exit.Object(), "R");
    screen.SetActive(false);
    return screen;
}

void AddDrivingControls(SceneObject& screen) {
    // The stick drives as well as steers, so that one finger, or the mouse, is enough.
    AddStick(screen);
    // Gas takes 36 to 160 from the right edge and brake 184 to 320, both standing 42 up. The
    // handbrake is centred over the brake at 252 and starts 178 up, 24 above the brake's top at
    // 154.
    AddHoldButton(screen, vehicle_controls::kGas, ui::At(ui::kBottomRight, {-36, -42}, {124, 176}), icons::kPedal, "W",
                  kPedalFace);
    AddHoldButton(screen, vehicle_controls::kBrake, ui::At(ui::kBottomRight, {-184, -42}, {136, 112}),
                  icons::kBrakePedal, "S", kPedalFace);
    AddHoldButton(screen, vehicle_controls::kHandbrake, UnderRightThumb(252, 222, 88), icons::kHandbrake, "Space");
}

void AddTurretButton(SceneObject& buttons, const char* name, float right, const Sprite& icon, Key key,
                     const char* keyName, float direction) {
    HoldButton& button = AddHoldButton(buttons, name, UnderLeftThumb(right, 306, 92), icon, keyName);
    // `AddHoldButton` has made the name the input. Unless it is cleared, the button would feed
    // that as well as push the axis.
    button.button.clear();
    button.axis = "Horizontal1";
    button.axisValue = direction;
    button.shortcut = key;
}

// A group of their own lets one switch show these for a tank and leave them out for a car. The
// lowest edges are at 260 for the turret and 244 for fire, which clears the stick, ending at 234,
// and the gas pedal, ending at 218.
SceneObject& AddTankButtons(SceneObject& screen) {
    SceneObject& buttons = ui::AddGroup(screen, "TankButtons");
    AddTurretButton(buttons, "TurretLeft", 92, icons::kTurnLeft, Key::Z, "Z", -1);
    AddTurretButton(buttons, "TurretRight", 208, icons::kTurnRight, Key::X, "X", 1);
    HoldButton& fire = AddHoldButton(buttons, "Fire", UnderRightThumb(98, 306, 124), icons::kBullet, "F", kFireFace);
    // The object stays "Fire", but the input that it feeds is "Shoot".
    fire.button = "Shoot";
    fire.shortcut = Key::F;
    buttons.SetActive(false);
    return buttons;
}

void AddFlightControls(SceneObject& screen, GameController& controller) {
    AddStick(screen);
    AddHoldButton(screen, vehicle_controls::kAscend, UnderRightThumb(96, 236, 116), icons::kUp, "Space");
    AddHoldButton(screen, vehicle_controls::kDescend, UnderRightThumb(96, 98, 116), icons::kDown, "Shift");
    // An action button, so that a touch gives one launch, whereas climbing and sinking are held.
    AddActionButton(screen, "Fire", UnderRightThumb(244, 130, 124), icons::kMissile, "F", Key::F, kFireFace)
        .Bind(&controller, &GameController::LaunchHelicopterWeapon);
}

/// Shown while the helicopter is being turned back at the edge of the world, so that the turn has a reason.
void AddEdgeWarning(SceneObject& screen, GameController& controller) {
    SceneObject& sign =
        ui::AddBox(screen, "EdgeWarning", ui::At(ui::kTop, {0, 118}, {460, 104}), theme::kCard).Object();
    ui::AddText(sign, "TurnBack", ui::Inset(12, 10, 12, 46), "TURN BACK",
                {.size = 44, .color = theme::kAccent, .font = Font::Display});
    ui::AddText(sign, "Reason", ui::Inset(12, 62, 12, 12), "You are leaving Halvex City",
                {.size = 22, .color = theme::kText});
    sign.SetActive(false);
    // Sits on the screen and not on the sign, since it has to keep running while the sign is
    // switched off.
    auto& warning = screen.AddComponent<EdgeWarning>();
    warning.vehicle = [&controller] { return controller.heliCamera->target; };
    warning.sign = sign;
}

}  // namespace

void AddVehicleHuds(GameController& controller) {
    controller.carHudCanvas = CreateVehicleHud("CarHud", controller, &GameController::carCamera);
    AddDrivingControls(*controller.carHudCanvas);
    controller.tankUiBtns = AddTankButtons(*controller.carHudCanvas);

    controller.bikeUI = CreateVehicleHud("BikeHud", controller, &GameController::bikeCamera);
    AddDrivingControls(*controller.bikeUI);

    controller.HeliUI = CreateVehicleHud("HelicopterHud", controller, &GameController::heliCamera);
    AddFlightControls(*controller.HeliUI, controller);
    AddEdgeWarning(*controller.HeliUI, controller);
}

}  // namespace halvex::hud
