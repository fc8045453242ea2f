/*
 * Turns nested pauses into one event at each end, and passes on addresses to open.
 */
#include "engine/host/application.h"

namespace halvex {

void Application::Pause() {
    if (++pauses == 1) pauseChanged.Raise(true);
}

void Application::Resume() {
    // A Resume without a Pause is ignored.
    if (pauses > 0 && --pauses == 0) pauseChanged.Raise(false);
}

void Application::OpenUrl(std::string_view address) const {
    if (!address.empty()) urlRequested.Raise(address);
}

}  // namespace halvex
