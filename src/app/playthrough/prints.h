#pragma once

#include <string_view>

// The answers to a script's print commands, written to the trace.
namespace halvex {

void PrintPreference(std::string_view key);
void PrintCount(std::string_view pattern);
void PrintPositions(std::string_view pattern);
void PrintText(std::string_view pattern);
void PrintTimeScale();
void PrintHash();

}  // namespace halvex
