#pragma once

#include <functional>

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace halvex {

/// Takes the touches that begin on its element, one finger at a time, and keeps that finger until it lifts. A plain
/// one only shields what lies below it.
class Control : public Component {
public:
    /// While the control could be touched, this key is a finger on its middle.
    Key shortcut = Key::None;

    bool IsPressed() const { return pressed; }
    /// Whether it is drawn lit under the mouse and pushed in under a finger.
    virtual bool ShowsPress() const { return false; }

private:
    friend class Ui;

    // Positions are in units from the middle of the element.
    virtual void OnPress(Vec2 /*position*/) {}
    /// In every frame from the press to the release, both included.
    virtual void OnHold(Vec2 /*position*/) {}
    /// `clicked` is false when the finger had slid off, the control was hidden or the app was paused.
    virtual void OnRelease(bool /*clicked*/) {}
    /// A press ends with its screen, even when that screen comes back before the finger lifts. An override calls it.
    void OnDisable() override;

    bool pressed = false;
};

/// A click runs the scene's bindings and then the listeners that code has added.
class Button : public Control {
public:
    Event<> onClick;    ///< The scene's bindings.
    Event<> listeners;  ///< Added by code, and cleared without harm to the bindings.
    bool interactable = true;
    /// Clicks as the finger comes down, for actions in play that cannot wait for it to lift.
    bool clicksOnPress = false;

    /// Adds a scene binding: a method of `owner` (a pointer or a `Ref`), with its arguments if it takes any.
    template <class Owner, class Method, class... Args>
    Button& Bind(const Owner& owner, Method method, Args... args) {
        onClick.Subscribe(owner, [target = &*owner, method, args...] { (target->*method)(args...); });
        return *this;
    }
    /// Adds a scene binding that lasts as long as the button.
    Button& Bind(std::function<void()> action);
    /// Add a scene binding that switches an object on, or off.
    Button& Shows(Ref<SceneObject> target);
    Button& Hides(Ref<SceneObject> target);

    void Click();
    bool ShowsPress() const override { return interactable; }

private:
    void OnPress(Vec2 position) override;
    void OnRelease(bool clicked) override;
};

}  // namespace halvex
