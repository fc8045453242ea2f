#pragma once

#include <filesystem>
#include <string_view>

/// What was settled when the game was built.
namespace halvex::Installation {

inline constexpr std::string_view kProductName = "Halvex City";

std::string_view Version();
/// The folder of the files that ship with the game.
std::filesystem::path DataFolder();
/// The folder of the Roboto fonts.
std::filesystem::path FontFolder();

}  // namespace halvex::Installation
