#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace halvex::fuzz {

/// Each hands bytes to one of the readers of outside text, and returns what it did wrong with them, or nothing. A
/// crash, a hang or a sanitizer's report is wrong too. The fuzzers and the test of kept inputs share them.
using Reader = std::string (*)(std::span<const std::uint8_t> bytes);

/// As the stored preferences file: it is read, or set aside unchanged and what could be read of it is written anew.
std::string ReadPreferences(std::span<const std::uint8_t> bytes);
/// As the player's config.json: it is taken, or refused with one line that names the file.
std::string ReadConfig(std::span<const std::uint8_t> bytes);
/// As device settings, and as the list of weak devices, from the remote configuration: a record, or none.
std::string ReadDeviceSettings(std::span<const std::uint8_t> bytes);

}  // namespace halvex::fuzz
