#pragma once

#include <string>

namespace halvex {

/// Registers the game's scenes, the boot scene first, and its resources. The boot loader opens `firstScene`.
void RegisterContent(const std::string& firstScene);

}  // namespace halvex
