#pragma once

#include "engine/host/preferences.h"
#include "engine/scene/component.h"

namespace halvex {

/// Remembers whether the store's app-tracking prompt has been shown.
class GoogleAppTrackingConstants : public Component {
public:
    static void setAppTracking(bool target) {
        Preferences::SetBool(kKey, target);
        Preferences::Save();
    }
    static bool hasShownGpAppTrackiing() { return Preferences::GetInt(kKey) == 1; }

private:
    static constexpr std::string_view kKey = "GoogleAppTracking";
};

}  // namespace halvex
