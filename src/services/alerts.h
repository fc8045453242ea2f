#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace halvex {

/// An alert that is on screen. References to it are empty once the player has answered it.
class AlertPopup : public Tracked {
public:
    Event<int> completed;  ///< With the index of the button that was pressed.
};

/// The system's alert box: `Services::Get().alerts->Show(...)`. It neither pauses the app nor blocks play.
class Alerts {
public:
    virtual ~Alerts() = default;

    /// May give no popup.
    virtual Ref<AlertPopup> Show(std::string_view title, std::string_view message) = 0;
};

}  // namespace halvex
