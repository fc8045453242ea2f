/*
 * Makes the touch controls that the on-foot and vehicle screens share. The two button builders
 * place a face, add an icon and a key hint, and return the component so that the caller can bind
 * or redirect it. A hold button feeds a named input, while an action button runs whatever is bound
 * to it.
 */
#include "content/screens/hud/hud_parts.h"

namespace halvex::hud {

// The touch area is 220 wide and the ring, inset by 22 on each side, 176. With its middle 150 from
// the left and 124 up, the area spans 40 to 260 across and 14 to 234 upwards, which other controls
// have to keep clear of.
void AddStick(SceneObject& parent) {
    // A thumb that lands a little beside the ring still takes the stick.
    auto& stick = ui::AddGroup(parent, "Stick", UnderLeftThumb(150, 124, 220)).AddComponent<Stick>();
    ImageStyle base = theme::kGlass;
    base.color.a = 0.28f;
    SceneObject& ring = ui::AddBox(stick.Object(), "Ring", ui::Fill(22), base).Object();
    const Color faint = theme::kText.WithAlpha(0.55f);
    ui::AddIcon(ring, "Up", ui::At(ui::kTop, {0, 10}, {20, 20}), icons::kUp, faint);
    ui::AddIcon(ring, "Left", ui::At(ui::kLeft, {10, 0}, {20, 20}), icons::kLeft, faint);
    ui::AddIcon(ring, "Right", ui::At(ui::kRight, {-10, 0}, {20, 20}), icons::kRight, faint);
    ui::AddIcon(ring, "Down", ui::At(ui::kBottom, {0, -10}, {20, 20}), icons::kDown, faint);
    widgets::AddKeyHint(ring, "W A S D");
    stick.knob = ui::AddBox(ring, "Knob", ui::At(ui::kCentre, {0, 0}, {76, 76}), theme::Raised(palette::kCream))
                     .GetComponent<Element>();
}

HoldButton& AddHoldButton(SceneObject& parent, std::string_view name, const Place& place, const Sprite& icon,
                          std::string keyName, const ImageStyle& face) {
    SceneObject& object = ui::AddBox(parent, std::string(name), place, face).Object();
    widgets::AddFaceIcon(object, icon);
    widgets::AddKeyHint(object, std::move(keyName));
    auto& button = object.AddComponent<HoldButton>();
    // The object's name doubles as the input's, so renaming a button changes what it feeds.
    // `keyName` is only the label on the face; a key is tied to the button through `shortcut`.
    button.button = name;
    return button;
}

Button& AddActionButton(SceneObject& parent, std::string name, const Place& place, const Sprite& icon,
                        std::string keyName, Key shortcut, const ImageStyle& face) {
    Button& button = ui::AddButton(parent, std::move(name), place, face);
    widgets::AddFaceIcon(button.Object(), icon);
    widgets::AddKeyHint(button.Object(), std::move(keyName));
    button.clicksOnPress = true;
    button.shortcut = shortcut;
    return button;
}

}  // namespace halvex::hud
