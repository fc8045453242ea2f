#pragma once

#include <string>

#include "content/screens/icons.h"
#include "content/screens/theme.h"
#include "engine/ui/builders.h"

/// The pieces that the game's screens are made of. Every button clicks audibly.
namespace halvex::widgets {

/// Gives a button of one's own the click.
Button& WithClick(Button& button);

/// A coloured pill with a child named "Label".
Button& AddButton(SceneObject& parent, std::string name, const Place& place, std::string label,
                  Color color = palette::kOrange, const Sprite& icon = {});
/// A round button with a child named "Icon".
Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, const Sprite& icon,
                      const ImageStyle& face = theme::kGlass);
/// The icon in the middle of a round control, as a child named "Icon".
Image& AddFaceIcon(SceneObject& control, const Sprite& icon, Color color = theme::kText);

/// The mark on a control that costs an ad.
SceneObject& AddAdBadge(SceneObject& control, const Place& place = ui::Around(ui::kTopRight, {-12, 4}, {52, 24}));
/// Names a control's key on its lower edge, unless the player uses a touch screen.
void AddKeyHint(SceneObject& control, std::string keyName);
/// Hides an element while the player uses a touch screen.
void ShowWithKeyboardOnly(SceneObject& element);

struct Dialog {
    SceneObject& root;  ///< Dims and shields the whole screen; switch this on and off.
    SceneObject& card;  ///< Its content begins `kContentTop` units down, below the title.

    static constexpr float kContentTop = 96;
};

/// A titled card in the middle of the screen, clear of both ads up to a size of 640 by 560. It starts active.
Dialog AddDialog(SceneObject& parent, std::string name, std::string title, Vec2 size);
/// On a card's upper right corner, and bound to nothing but the click. Escape presses it.
Button& AddCloseButton(SceneObject& card, std::string name);
/// Makes an element swell into view each time it is shown.
void PopIn(SceneObject& element);

}  // namespace halvex::widgets
