#pragma once

namespace halvex {

/// The "MainMenu" scene: the menu, its music, and a corner of the city behind it.
void BuildMainMenuScene();

}  // namespace halvex
