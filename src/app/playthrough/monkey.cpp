/*
 * Plays at random for a given time: about one frame in eight starts with an act such as a tap, a
 * touch, a key or a spell in the background. All choices are drawn from the playthrough's own
 * `monkey` stream, so they can be repeated from the same seed and game state. Keys and sticks stay
 * as an act leaves them, so the end of the run must let go of them.
 */
#include <array>

#include "app/playthrough/playthrough.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace halvex {
namespace {

// A repeated entry is drawn more often: `W` fills 3 of the 18 places and `E` fills 2.
constexpr std::array kKeys{Key::W,     Key::W,      Key::W,      Key::A,      Key::S,      Key::D,
                           Key::Space, Key::E,      Key::E,      Key::R,      Key::F,      Key::Shift,
                           Key::Q,     Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
// All of the monkey's touches share this id, so the single `Up` at the end lifts whatever is still
// down.
constexpr int kMonkeyFinger = 7;

void TapAnyControl(RandomStream& random) {
    const std::vector<Ref<Control>> controls = Ui::ReachableControls();
    if (controls.empty()) return;
    const SceneObject& control = random.Pick(controls)->Object();
    // Leaving as readily as anything else would keep the monkey in the menu.
    if (control.name != "Back" || random.Chance(0.05f)) Ui::Tap(control);
}

void TouchAnywhere(RandomStream& random) {
    const auto phase = static_cast<Touch::Phase>(random.Range(0, 3));
    Input::SendTouch({phase, kMonkeyFinger, {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}});
}

}  // namespace

void Playthrough::Monkey(float seconds) {
    const double end = Time::RealNow() + seconds;
    while (!Time::Reached(end, Time::RealNow())) {
        if (monkey.Chance(0.12f)) MonkeyAround();
        RunFrame();
        // Withdraws a quit that an act may have caused; otherwise a later wait in `Background`
        // would throw.
        Application::Get().CancelQuit();
    }
    for (const std::string_view axis : kStickAxes) Input::HoldAxis(axis, 0);
    for (const Key key : kKeys) Input::SendKey(key, false);
    Input::SendTouch({Touch::Phase::Up, kMonkeyFinger, {-1, -1}});
}

void Playthrough::MonkeyAround() {
    // Each threshold closes a share of the 200: 85 is past 70 but below 100 and moves a stick,
    // while only 199 or more goes to the background.
    const int whim = monkey.Range(0, 200);
    if (whim < 50) {
        TapAnyControl(monkey);
    } else if (whim < 70) {
        TouchAnywhere(monkey);
    } else if (whim < 100) {
        const std::string_view axis = monkey.Pick(kStickAxes);
        Input::HoldAxis(axis, monkey.Chance(0.3f) ? 0 : monkey.Range(-1.0f, 1.0f));
    } else if (whim < 120) {
        Input::SendLook({monkey.Range(-40.0f, 40.0f), monkey.Range(-10.0f, 10.0f)});
    } else if (whim < 199) {
        const Key key = monkey.Pick(kKeys);
        // Flips the key, so a press lasts until the same key is drawn again or the run ends.
        Input::SendKey(key, !Input::IsHeld(key));
    } else {
        Background(monkey.Range(0.0f, 1.0f));
    }
}

}  // namespace halvex
