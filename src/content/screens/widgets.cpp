/*
 * Builds the controls that the screens have in common, on top of the engine's plain interface
 * elements, so that buttons, badges and dialogs look and sound alike. The functions add to an
 * object given by the caller and return what they made, which lets the caller chain further
 * handlers. Two small components supply the behaviour: one animates a dialog's card when it
 * appears, the other hides key hints on a touch screen.
 */
#include "content/screens/widgets.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"

namespace halvex::widgets {
namespace {

class PopInMotion : public Component {
    static constexpr float kSeconds = 0.16f;

    // Starts over each time the object becomes active, so a dialog that is hidden and shown again
    // plays the motion again.
    void OnEnable() override { Show(0); }
    void OnUpdate() override {
        // Unscaled time keeps the motion going while the game's clock is slowed or stopped.
        if (progress < 1) Show(MoveTowards(progress, 1, Time::UnscaledDelta() / kSeconds));
    }
    void Show(float fraction) {
        progress = fraction;
        Element& element = *GetComponent<Element>();
        // Solid well before it has grown, so that what is behind does not show through its text.
        element.opacity = Clamp(4 * progress, 0.0f, 1.0f);
        element.scale = Lerp(0.9f, 1.0f, SmoothStep(progress));
    }

    float progress = 0;
};

class KeyboardOnly : public Component {
public:
    Ref<Element> element;

private:
    // Checked each frame, so the hint follows a change of input device. It changes the opacity and
    // leaves the object active, because this component sits on the same object and has to keep
    // updating to bring the hint back.
    void OnUpdate() override { element->opacity = Input::IsTouchScreen() ? 0 : 1; }
};

}  // namespace

Button& WithClick(Button& button) {
    return button.Bind([] { Audio::Play(&sounds::kClick); });
}

Button& AddButton(SceneObject& parent, std::string name, const Place& place, std::string label, Color color,
                  const Sprite& icon) {
    Button& button = ui::AddButton(parent, std::move(name), place, theme::Raised(color));
    // The icon takes up 22 to 52 units from the left, so the label starts at 54. An empty sprite
    // counts as no icon and the label gets equal margins.
    ui::AddText(button.Object(), "Label", ui::Inset(icon ? 54 : 16, 0, 16, 0), std::move(label),
                {.size = 24, .shadow = palette::kInk.WithAlpha(0.3f)});
    if (icon) ui::AddIcon(button.Object(), "Icon", ui::At(ui::kLeft, {22, 0}, {30, 30}), icon);
    return WithClick(button);
}

Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, const Sprite& icon,
                      const ImageStyle& face) {
    Button& button = ui::AddButton(parent, std::move(name), place, face);
    AddFaceIcon(button.Object(), icon);
    return WithClick(button);
}

Image& AddFaceIcon(SceneObject& control, const Sprite& icon, Color color) {
    // The anchors are fractions of the control, so the icon takes 54 percent of each side whatever
    // the button's size: about 37 units on one of 68.
    return ui::AddIcon(control, "Icon", {{0.23f, 0.23f}, {0.77f, 0.77f}}, icon, color);
}

SceneObject& AddAdBadge(SceneObject& control, const Place& place) {
    SceneObject& badge = ui::AddBox(control, "AdBadge", place, {.color = theme::kAccent, .cornerRadius = 8}).Object();
    ui::AddIcon(badge, "Icon", ui::At(ui::kLeft, {5, 0}, {18, 18}), icons::kVideo, palette::kInk);
    ui::AddText(badge, "Label", ui::Inset(24, 0, 4, 0), "AD", {.size = 15, .color = palette::kInk});
    return badge;
}

void AddKeyHint(SceneObject& control, std::string keyName) {
    constexpr ImageStyle kCap{.color = palette::kCream.WithAlpha(0.88f), .cornerRadius = 5};
    // Worked out before the name is moved into the label below, as its length cannot be relied on
    // after that. "Esc" gives 12 + 8 * 3 = 36 units.
    const Vec2 size{12 + 8 * static_cast<float>(keyName.size()), 18};
    SceneObject& cap = ui::AddBox(control, "KeyHint", ui::Around(ui::kBottom, {0, 0}, size), kCap).Object();
    ui::AddText(cap, "Label", ui::Fill(), std::move(keyName), {.size = 12, .color = palette::kInk});
    ShowWithKeyboardOnly(cap);
}

void ShowWithKeyboardOnly(SceneObject& element) {
    element.AddComponent<KeyboardOnly>().element = element.GetComponent<Element>();
}

Dialog AddDialog(SceneObject& parent, std::string name, std::string title, Vec2 size) {
    SceneObject& root = ui::AddPanel(parent, std::move(name), ui::Fill(), theme::kScrim);
    SceneObject& card = ui::AddBox(root, "Card", ui::At(ui::kCentre, {0, -10}, size), theme::kCard).Object();
    ui::AddText(card, "Title", ui::Row(22, 48, 48), std::move(title), theme::kHeading);
    ui::AddBox(card, "Rule", ui::At(ui::kTop, {0, 74}, {56, 4}), {.color = theme::kAccent, .cornerRadius = 2});
    // Only the card moves; the scrim is at full strength at once. The dialog is returned active,
    // so a caller that wants it closed at first has to deactivate the root.
    PopIn(card);
    return {root, card};
}

// Centred near the card's corner, so it sticks out over the edge. It closes nothing by itself: the
// caller adds `Hides` with the dialog's root.
Button& AddCloseButton(SceneObject& card, std::string name) {
    Button& button = AddIconButton(card, std::move(name), ui::Around(ui::kTopRight, {-10, 10}, {60, 60}), icons::kClose,
                                   theme::Raised(palette::kRed));
    button.shortcut = Key::Escape;
    return button;
}

void PopIn(SceneObject& element) {
    element.AddComponent<PopInMotion>();
}

}  // namespace halvex::widgets
