#pragma once

#include "content/models/player.h"
#include "content/screens/widgets.h"
#include "engine/ui/touch_controls.h"
#include "gameplay/flow/game_controller.h"

// What `AddHud` is made of. The banner lies at the bottom between the two thumbs, and the MREC above the left one.
namespace halvex {

class WeaponSelection;

namespace hud {

/// The stick, the action buttons, the reticle and the weapon wheel.
WeaponSelection& AddOnFootHud(GameController& controller, const PlayerRig& player);
/// For cars and the tank, the motorbike and the helicopter.
void AddVehicleHuds(GameController& controller);
/// The list of codes with the phone beside it.
void AddCheatScreen(GameController& controller, const PlayerRig& player, WeaponSelection& weapons);

/// A round place whose middle lies that far left of and above the bottom right corner.
inline Place UnderRightThumb(float left, float up, float diameter) {
    return ui::Around(ui::kBottomRight, {-left, -up}, Vec2(diameter));
}
inline Place UnderLeftThumb(float right, float up, float diameter) {
    return ui::Around(ui::kBottomLeft, {right, -up}, Vec2(diameter));
}

inline constexpr ImageStyle kFireFace{.color = palette::kCoral.WithAlpha(0.85f),
                                      .fadeTo = palette::kRed.WithAlpha(0.85f),
                                      .cornerRadius = kFullyRound,
                                      .rim = palette::kCream.WithAlpha(0.8f)};

/// In the bottom left corner; it feeds "Horizontal" and "Vertical".
void AddStick(SceneObject& parent);
/// It feeds the touch button of its own name, until told otherwise.
HoldButton& AddHoldButton(SceneObject& parent, std::string_view name, const Place& place, const Sprite& icon,
                          std::string keyName, const ImageStyle& face = theme::kGlass);
/// A silent button that acts as soon as it is touched.
Button& AddActionButton(SceneObject& parent, std::string name, const Place& place, const Sprite& icon,
                        std::string keyName, Key shortcut, const ImageStyle& face = theme::kGlass);

}  // namespace hud
}  // namespace halvex
