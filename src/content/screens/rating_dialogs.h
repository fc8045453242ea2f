#pragma once

namespace halvex {

/// The resource path of the menu that covers the game while the iOS rating prompt is up.
inline constexpr const char* kIosRateMenu = "IOSRateMenu";

/// Adds the templates of the landscape and portrait rating dialogs, and of the iOS rate menu, to the resources.
void RegisterRatingDialogs();

}  // namespace halvex
