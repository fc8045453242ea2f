/*
 * Flips two named crossings through the facade, both together on a timer or one at a time by key,
 * and does so only while the system is initialized.
 */
#include "pedestrians/authoring/pedestrian_example.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "pedestrians/api.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {
namespace {

constexpr std::string_view kFirstCrossing = "TrafficLightsIntersection1";
constexpr std::string_view kSecondCrossing = "TrafficLightsCrossing2";

void Toggle(std::string_view crossingName) {
    API::SetCrossingState(crossingName, !API::GetCrossingState(crossingName));
}

}  // namespace

void PedestrianExample::OnUpdate() {
    if (API::IsInitialized()) {
        _time += Time::Delta();
        if (_time > _crossingTimer) {
            // Starts again from zero, not from the remainder. A key press leaves this count alone.
            _time = 0;
            Toggle(kFirstCrossing);
            Toggle(kSecondCrossing);
        }
        if (Input::WasPressed(Key::Digit1)) Toggle(kFirstCrossing);
        if (Input::WasPressed(Key::Digit2)) Toggle(kSecondCrossing);
    }
    // Stands outside the check, so Escape works before initialization too.
    if (Input::WasPressed(Key::Escape)) Application::Get().Quit();
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
