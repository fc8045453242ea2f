/*
 * Raises the caller's counter in place and reports only selected counts, which keeps the number of
 * events bounded.
 */
#include "gameplay/city/milestones.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"

namespace halvex {

void CountTowardsMilestone(int& counter, std::string_view prefix, std::string_view suffix) {
    const int n = ++counter;
    // 1 to 4 pass the first test and 5, 10 and so on to 50 the second; 7 and 55 are counted but
    // send nothing.
    if (n < 5 || (n <= 50 && n % 5 == 0)) AdsManager::SendAnalyticsEvents(fmt::format("{}{}{}", prefix, n, suffix));
}

}  // namespace halvex
