/*
 * Turns presses and releases into button clicks, and lets go of a press when its control is
 * disabled.
 */
#include "engine/ui/control.h"

#include "engine/ui/ui.h"

namespace halvex {

void Control::OnDisable() {
    if (pressed) Ui::Get().Release(*this);
}

Button& Button::Bind(std::function<void()> action) {
    onClick.Subscribe(this, std::move(action));
    return *this;
}

Button& Button::Shows(Ref<SceneObject> target) {
    return Bind(target, &SceneObject::SetActive, true);
}

Button& Button::Hides(Ref<SceneObject> target) {
    return Bind(target, &SceneObject::SetActive, false);
}

void Button::Click() {
    // Checked here, so that it holds for a press, a release and a direct call alike.
    if (!interactable) return;
    onClick.Raise();
    listeners.Raise();
}

void Button::OnPress(Vec2 /*position*/) {
    if (clicksOnPress) Click();
}

void Button::OnRelease(bool clicked) {
    // A button that clicks on press has already done so, and one touch must not click twice.
    if (clicked && !clicksOnPress) Click();
}

}  // namespace halvex
