/*
 * Plays a script on a running engine: commands send input, move the player, print or wait, and
 * those that need time run the frames themselves. Meanwhile each trace line is queued for `expect`
 * and compared with the forbidden patterns. A forbidden line is only noted when it comes, and is
 * thrown after the frame or the command. `Run` then puts the command's origin before the message,
 * and the script stops there.
 */
#include "app/playthrough/playthrough.h"

#include "app/playthrough/prints.h"
#include "app/playthrough/things.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/ui/ui.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "kits/character/third_person_controller.h"

namespace halvex {
namespace {

constexpr float kPatience = 30;  ///< Seconds that an `expect` plays on.
// A tap plays this many frames, so that the game can respond before the next command.
constexpr int kFramesToReact = 3;

}  // namespace

// The inverted seed keeps the monkey's stream apart from one that starts at the seed itself: 0
// becomes 18446744073709551615.
Playthrough::Playthrough(std::uint64_t seed) : monkey(~seed) {
    Trace::LineWritten().Subscribe(this, &Playthrough::Read);
}

void Playthrough::Read(std::string_view line) {
    // Stores a copy, since the view need not outlive the call.
    unread.emplace_back(line);
    for (const std::string& pattern : forbidden) {
        // Keeps the first offence only. Nothing is thrown here, because this runs inside the code
        // that writes the line.
        if (offence.empty() && Trace::Matches(pattern, line)) offence = line;
    }
}

void Playthrough::CheckEnd() const {
    if (!offence.empty()) throw std::runtime_error("a forbidden line came: " + offence);
}

void Playthrough::Run(Engine& running, const Script& script) {
    // Must come before the first command, since `RunFrame` and the screenshot go through this
    // pointer.
    engine = &running;
    for (const Command& command : script) {
        try {
            Execute(command);
            // Catches a forbidden line from a command that runs no frame, such as a hit.
            CheckEnd();
        } catch (const std::exception& error) {
            throw std::runtime_error(command.origin + ": " + error.what());
        }
    }
}

void Playthrough::Execute(const Command& command) {
    const std::string& text = command.text;
    const std::vector<float>& numbers = command.numbers;
    switch (command.verb) {
        case Verb::Wait: return Wait(numbers[0]);
        case Verb::Tap: return Tap(text);
        // Without a number, the key is held for the one frame that `PressKey` always plays.
        case Verb::Key: return PressKey(text, numbers.empty() ? 0 : numbers[0]);
        // The name must be one that `KeyNamed` knows, as its result is used untested. The key
        // stays down until a command releases it.
        case Verb::KeyDown: return Input::SendKey(*KeyNamed(text), true);
        case Verb::KeyUp: return Input::SendKey(*KeyNamed(text), false);
        case Verb::Stick: return Input::HoldAxis(text, numbers[0]);
        case Verb::Button: return Input::HoldButton(text, numbers[0] != 0);
        // Plays a frame at once, so that two looks in a row each get their own.
        case Verb::Look: Input::SendLook({numbers[0], numbers[1]}); return RunFrame();
        // The player has a parent while riding, so it must get out before it is placed in the
        // world.
        case Verb::GotoThing: GetOnFoot(); return PutPlayer(PlaceBeside(NearestThing(text)));
        case Verb::GotoPlace:
            GetOnFoot();
            return PutPlayer({{numbers[0], numbers[1], numbers[2]}, ThePlayer().Rotation()});
        case Verb::Hit: return HitThing(NearestThing(text), numbers[0]);
        case Verb::Background: return Background(numbers[0]);
        case Verb::Monkey: return Monkey(numbers[0]);
        case Verb::Expect: return Expect(text);
        case Verb::Forbid: return forbidden.push_back(text);
        case Verb::PrintPref: return PrintPreference(text);
        case Verb::PrintCount: return PrintCount(text);
        case Verb::PrintPosition: return PrintPositions(text);
        case Verb::PrintText: return PrintText(text);
        case Verb::PrintTimeScale: return PrintTimeScale();
        case Verb::PrintHash: return PrintHash();
        case Verb::Screenshot: return engine->SaveScreenshot(text);
    }
}

void Playthrough::RunFrame() {
    engine->RunFrame();
    CheckEnd();
}

// Tests the condition before each frame, so one that already holds costs none. Returns false when
// time runs out, and throws if the game quits or a forbidden line comes.
bool Playthrough::WaitFor(const std::function<bool()>& condition, float seconds) {
    const double deadline = Time::RealNow() + seconds;
    while (!condition()) {
        // A little slack, since a script's seconds are floats.
        if (Time::RealNow() > deadline - 1e-3) return false;
        if (Application::Get().IsQuitting()) throw std::runtime_error("the game has quit");
        RunFrame();
    }
    return true;
}

void Playthrough::Wait(float seconds) {
    // The condition never holds, so the deadline ends the wait. If each frame moves the clock by
    // 0.05, a wait of 0.1 takes two frames.
    WaitFor([] { return false; }, seconds);
}

void Playthrough::Tap(const std::string& name) {
    const std::vector<Ref<SceneObject>> things = ThingsNamed(name);
    for (const Ref<SceneObject>& thing : things) {
        // Several things may share the name; the first that a touch reaches is tapped, and the
        // rest are left alone.
        if (!Ui::Tap(*thing)) continue;
        for (int frame = 0; frame < kFramesToReact; ++frame) RunFrame();
        return;
    }
    throw std::runtime_error(things.empty() ? "no such control is shown" : "a touch would not reach that control");
}

void Playthrough::PressKey(const std::string& name, float seconds) {
    const double start = Time::RealNow();
    Input::SendKey(*KeyNamed(name), true);
    RunFrame();
    // The frame above has used part of the time: of 0.5 seconds, a frame of 0.1 leaves 0.4. Zero
    // or less returns without another frame.
    Wait(seconds - static_cast<float>(Time::RealNow() - start));
    Input::SendKey(*KeyNamed(name), false);
}

void Playthrough::GetOnFoot() {
    const Ref<SceneObject> player = ThePlayer();
    const Ref<VehicleInteraction> rider = player->GetComponent<VehicleInteraction>();
    const auto leave = [&] {
        // Having no parent is not enough: the controller must run again too, so the wait may go on
        // for some frames after the exit.
        if (!player->Parent() && player->GetComponent<ThirdPersonController>()->IsRunning()) return true;
        if (player->Parent()) rider->ExitVehicle();
        return false;
    };
    if (!WaitFor(leave, kPatience)) throw std::runtime_error("the player cannot get out of the vehicle");
}

void Playthrough::Background(float seconds) {
    Application::Get().Pause();
    Wait(seconds);
    Application::Get().Resume();
    // The frames of the wait ran while paused; this one lets the game take up the return before
    // the next command.
    RunFrame();
}

void Playthrough::Expect(const std::string& pattern) {
    // Uses lines up, the match included, and counts those that came before the command. With A, B
    // and C waiting, expecting B leaves only C, so expecting A next needs a new A.
    const auto found = [&] {
        while (!unread.empty()) {
            const bool matches = Trace::Matches(pattern, unread.front());
            unread.pop_front();
            if (matches) return true;
        }
        return false;
    };
    if (!WaitFor(found, kPatience)) throw std::runtime_error("no such line came");
}

}  // namespace halvex
