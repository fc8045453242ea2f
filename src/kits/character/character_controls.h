#pragma once

#include <string_view>

/// The touch axes and buttons that the on-foot HUD feeds, beside its look area.
namespace halvex::character_controls {

inline constexpr std::string_view kHorizontal = "Horizontal";  ///< The stick; pushed to its rim it sprints.
inline constexpr std::string_view kVertical = "Vertical";
inline constexpr std::string_view kFire = "Fire";  ///< Held to keep firing.
inline constexpr std::string_view kJump = "Jump";

}  // namespace halvex::character_controls
