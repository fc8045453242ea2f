#pragma once

#include <string_view>

namespace halvex {

/// Counts one more kill or wreck. The first five and then every fifth up to 50 send the event prefix + count + suffix.
void CountTowardsMilestone(int& counter, std::string_view prefix, std::string_view suffix);

}  // namespace halvex
