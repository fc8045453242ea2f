/*
 * Turns touches and key presses into presses, holds and releases on controls. Update first drops
 * the grips whose control or key has gone, then handles touches, then shortcuts, and last holds
 * what is still gripped. A grip ties a finger to one control from press to release, and shortcuts
 * use made-up finger numbers to take the same path. A finger presses a control only if it lies on
 * top both in the picture that Present stored and in the scene now.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/touch_controls.h"

namespace halvex {
namespace {

constexpr Vec2 kSmallestScreen{1280, 720};
constexpr int kTapFinger = -2;
// A key numbered 7 grips as finger -10. Update takes a finger below this for a key and polls that
// key, since no touch will report its release.
constexpr int kShortcutFinger = -3;  ///< Less the key's number.

// A parent is added before its children, and a child before its later siblings, so the list runs
// from the bottom up. An object without an element passes its parent's rectangle on, and an
// inactive one cuts off everything below it.
void CollectControls(const SceneObject& object, const Rect& parent, std::vector<PlacedControl>& controls) {
    if (!object.IsActiveInHierarchy()) return;
    const Ref<Element> element = object.GetComponent<Element>();
    const Rect rect = element ? element->place.In(parent) : parent;
    const Ref<Control> control = object.GetComponent<Control>();
    if (control && control->IsRunning()) controls.push_back({control, rect});
    for (int i = 0; i < object.ChildCount(); ++i) CollectControls(object.Child(i), rect, controls);
}

/// The controls that take touches now, the top one first.
std::vector<PlacedControl> LiveControls() {
    std::vector<PlacedControl> controls;
    for (const Ref<Canvas>& canvas : Ui::Get().Canvases()) {
        if (Application::Get().IsPaused() && !canvas->overlay) continue;
        CollectControls(canvas->Object(), Ui::Screen(), controls);
    }
    // FirstAt takes the first hit, so the top control has to come first.
    std::reverse(controls.begin(), controls.end());
    return controls;
}

Ref<Control> FirstAt(const std::vector<PlacedControl>& controls, Vec2 position) {
    for (const PlacedControl& placed : controls) {
        if (placed.rect.Contains(position)) return placed.control;
    }
    return nullptr;
}

}  // namespace

void Canvas::OnEnable() {
    Ui::Get().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Ui::Get().canvases, Ref<Canvas>(this));
}

Ref<Control> Ui::ControlAt(Vec2 point) {
    return FirstAt(LiveControls(), Screen().At(point));
}

Vec2 Ui::CentreOf(const SceneObject& object) {
    // Both are in units, so a centre at 640 on a screen 1280 wide gives 0.5.
    return RectOf(object).Centre() / Screen().Size();
}

Rect Ui::RectOf(const SceneObject& object) {
    // The climb ends at a canvas or a root, which is placed in the whole screen; the rectangles
    // are then worked out on the way back down.
    const bool isTop = !object.Parent() || object.GetComponent<Canvas>();
    const Rect parent = isTop ? Screen() : RectOf(*object.Parent());
    const Ref<Element> element = object.GetComponent<Element>();
    return element ? element->place.In(parent) : parent;
}

bool Ui::Tap(const SceneObject& object) {
    const Vec2 point = CentreOf(object);
    const Ref<Control> reached = Get().PressableAt(point);
    // A label or an icon is tapped through the control that it lies on, and a group through the one that it holds.
    const bool isOwn =
        reached && (reached == object.GetComponentInParents<Control>() || reached->Object().IsWithin(object));
    if (!isOwn) return false;
    Input::SendTouch({Touch::Phase::Down, kTapFinger, point});
    Input::SendTouch({Touch::Phase::Up, kTapFinger, point});
    return true;
}

std::vector<Ref<Control>> Ui::ReachableControls() {
    const std::vector<PlacedControl> controls = LiveControls();
    std::vector<Ref<Control>> reachable;
    for (const PlacedControl& placed : controls) {
        // A control whose middle is covered is left out, even if its edge could still be touched.
        if (FirstAt(controls, placed.rect.Centre()) == placed.control) reachable.push_back(placed.control);
    }
    return reachable;
}

float Ui::PixelsPerUnit() {
    // The smaller ratio keeps both sides at 1280x720 units or more: a window of 1920x1440 gives
    // 1.5 and 2, so 1.5, and a screen of 1280x960.
    const Vec2 ratio = Get().pixels / kSmallestScreen;
    return std::min(ratio.x, ratio.y);
}

std::vector<Ref<Canvas>> Ui::Canvases() const {
    std::vector<Ref<Canvas>> sorted = canvases;
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return sorted;
}

bool Ui::AllowsMouseLook() const {
    return dynamic_cast<const LookArea*>(ControlAt(ui::kCentre).Get()) != nullptr;
}

void Ui::Present() {
    // The screen is kept with the controls, so that a point is still scaled as in that picture if
    // the window changes size before the touch comes.
    shown = {LiveControls(), Screen()};
}

Ref<Control> Ui::PressableAt(Vec2 point) const {
    // A finger is aimed at what the player saw, and that is the last frame shown. A screen that has come or gone since
    // then, by a scene load or a click that closed an ad, was not what it came down on.
    const Ref<Control> seen = FirstAt(shown.controls, shown.screen.At(point));
    return seen && seen == ControlAt(point) ? seen : nullptr;
}

void Ui::Update() {
    Input::Get().ForgetControls();
    // Goes through a copy, because Release erases from the list.
    for (const Grip& grip : std::vector(grips)) {
        const bool gone = !grip.control || !grip.control->IsRunning();
        if (gone || (grip.finger < kShortcutFinger && !Input::IsHeld(grip.control->shortcut)))
            Release(grip.finger, false);
    }
    // Both kinds of press come before the holds, so a control pressed in this frame also gets its
    // first OnHold in it.
    for (const Touch& touch : Input::Touches()) Handle(touch);
    for (const Key key : Input::Presses()) PressShortcut(key);
    for (const Grip& grip : grips) Hold(grip);
}

void Ui::ReleaseAll() {
    while (!grips.empty()) Release(grips.back().finger, false);
    Input::Get().ForgetControls();
}

void Ui::Handle(const Touch& touch) {
    const Vec2 position = Screen().At(touch.position);
    if (touch.phase == Touch::Phase::Down) {
        // The host can lose a release, to another window for one.
        Release(touch.finger, false);
        if (const Ref<Control> control = PressableAt(touch.position)) Press(touch.finger, *control, position);
        return;
    }
    const auto grip = std::ranges::find(grips, touch.finger, &Grip::finger);
    // A sliding finger keeps the control that it pressed. The position is stored before the
    // release below, which judges the click by where the finger lifted.
    if (grip != grips.end()) grip->position = position;
    if (touch.phase == Touch::Phase::Up) Release(touch.finger, true);
}

void Ui::Press(int finger, Control& control, Vec2 position) {
    // A control takes one finger at a time; a second one gets no grip, and its release then does
    // nothing.
    if (control.pressed) return;
    control.pressed = true;
    // The grip is in place before OnPress runs, so a callback that lets go of the control finds
    // it.
    grips.push_back({finger, control, position});
    Guarded([&] { control.OnPress(position - RectOf(control.Object()).Centre()); });
}

void Ui::Release(int finger, bool lifted) {
    const auto found = std::ranges::find(grips, finger, &Grip::finger);
    if (found == grips.end()) return;
    // Copied and erased before the callbacks, so that a release called from within them does not
    // find this grip again.
    const Grip grip = *found;
    grips.erase(found);
    if (!grip.control) return;

    // Gives the control the final position before it learns of the release.
    if (lifted) Hold(grip);
    // Sliding off the control, or having another come to lie on top, turns the click into a plain
    // release.
    const bool clicked = lifted && FirstAt(LiveControls(), grip.position) == grip.control;
    grip.control->pressed = false;
    Guarded([&] { grip.control->OnRelease(clicked); });
}

void Ui::Release(const Control& control) {
    const auto found = std::ranges::find(grips, &control, [](const Grip& grip) { return grip.control.Get(); });
    if (found != grips.end()) Release(found->finger, false);
}

void Ui::Hold(const Grip& grip) {
    if (!grip.control || !grip.control->IsRunning()) return;
    grip.control->OnHold(grip.position - RectOf(grip.control->Object()).Centre());
}

void Ui::PressShortcut(Key key) {
    const int finger = kShortcutFinger - static_cast<int>(key);
    for (const Ref<Control>& control : ReachableControls()) {
        if (control->shortcut != key) continue;
        // Does nothing if a finger already holds the control, and the release below then finds no
        // grip and clicks nothing. Controls other than buttons stay held until Update sees the key
        // up.
        Press(finger, *control, RectOf(control->Object()).Centre());
        // Clicks come in the order of typing, even when one key goes down before the last is up.
        if (dynamic_cast<Button*>(control.Get())) Release(finger, true);
        return;
    }
}

}  // namespace halvex
