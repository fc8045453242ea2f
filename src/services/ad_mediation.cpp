/*
 * Gives ad formats and error codes their text by using the enum value as an index, so each table
 * must keep its enum's order.
 */
#include "services/ad_mediation.h"

namespace halvex {

std::string_view NameOf(AdFormat format) {
    constexpr std::array kNames{"banner", "mrec", "interstitial", "rewarded", "app-open"};
    return kNames.at(static_cast<std::size_t>(format));
}

std::string_view NameOf(AdErrorCode code) {
    constexpr std::array kNames{"NoFill", "NoNetwork", "InvalidUnit", "NotReady", "AlreadyShowing", "DisplayFailed"};
    return kNames.at(static_cast<std::size_t>(code));
}

}  // namespace halvex
