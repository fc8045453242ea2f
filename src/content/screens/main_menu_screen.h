#pragma once

namespace halvex {

class MainMenu;

/// The mode buttons, the unlock dialog, the settings and the loading screen, bound to the menu's controller. It adds
/// `Settings` and the connectivity check to the controller's object.
void AddMainMenuScreen(MainMenu& menu);

}  // namespace halvex
