/*
 * Looks up a block's district in a fixed map of six by six that repeats over larger plans.
 */
#include "content/city/street_plan.h"

#include <array>

namespace halvex {

District StreetPlan::DistrictOf(int column, int row) const {
    using enum District;
    constexpr int kSide = 6;
    // North is at the top. A larger plan repeats the pattern.
    constexpr std::array<std::array<District, kSide>, kSide> kMap{{
        {Homes, Homes, Shops, Downtown, Shops, Homes},
        {Homes, OldTown, Downtown, Downtown, Downtown, Shops},
        {Homes, OldTown, Downtown, Downtown, Downtown, Shops},
        {OldTown, OldTown, Shops, Downtown, Park, Homes},
        {OldTown, OldTown, Shops, Plaza, Shops, Homes},
        {Docks, Docks, OldTown, Shops, Docks, Docks},
    }};
    return kMap[kSide - 1 - row % kSide][column % kSide];
}

}  // namespace halvex
