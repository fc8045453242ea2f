#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace halvex {

/// The running app as the game and the services see it.
class Application : public System<Application> {
public:
    explicit Application(std::filesystem::path userFolder) : userFolder(std::move(userFolder)) {}

    const std::filesystem::path userFolder;  ///< Where the player's files are kept.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

    /// Raised first in every frame, also while the app is paused: the services deliver their answers here.
    Event<> servicesDue;
    /// Raised with true by the first `Pause` and with false by the last `Resume`.
    Event<bool> pauseChanged;
    /// The host opens the address, if it has a browser.
    Event<std::string_view> urlRequested;

    /// Pauses nest. While one lasts there is no game time, input or game sound; only overlay screens work.
    void Pause();
    void Resume();
    bool IsPaused() const { return pauses > 0; }

    /// An empty address opens nothing.
    void OpenUrl(std::string_view address) const;
    /// Ends the app after this frame.
    void Quit() { quitting = true; }
    void CancelQuit() { quitting = false; }
    bool IsQuitting() const { return quitting; }

private:
    int pauses = 0;
    bool quitting = false;
};

}  // namespace halvex
