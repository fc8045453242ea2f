#pragma once

#include <string_view>

/// The touch axes and buttons that the on-foot HUD feeds.
namespace halvex::character_controls {

inline constexpr std::string_view kHorizontal = "Horizontal";  ///< The stick; pushed to its rim it sprints.
inline constexpr std::string_view kVertical = "Vertical";
/// The look area: how far the finger has moved in this frame, in heights of the screen, right and up.
inline constexpr std::string_view kLookX = "LookX";
inline constexpr std::string_view kLookY = "LookY";
inline constexpr std::string_view kFire = "Fire";  ///< Held for automatic fire.
inline constexpr std::string_view kJump = "Jump";

}  // namespace halvex::character_controls
