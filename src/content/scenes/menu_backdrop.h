#pragma once

namespace halvex {

/// The hero and a car on the plaza, and a camera that drifts before them. They keep to the right of the
/// picture, beside the menu.
void AddMenuBackdrop();

}  // namespace halvex
