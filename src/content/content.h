#pragma once

#include <string>
#include <string_view>

namespace halvex {

/// Registers the game's scenes, the boot scene first, and its resources. The boot loader opens `firstScene`.
void RegisterContent(const std::string& firstScene);
/// Whether `RegisterContent` registers a scene of that name. It needs no engine, so that a start can be refused
/// before one is made.
bool IsSceneName(std::string_view name);

}  // namespace halvex
