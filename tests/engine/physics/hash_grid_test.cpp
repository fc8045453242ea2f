/*
 * Puts one id through insert, search, move away, move back and removal for bounds that hold NaN,
 * infinity or numbers far too large for an integer. Remove is told no more than the id and its
 * bounds, so the same odd values have to lead to the same cells each time, or the id would be left
 * behind.
 */
#include "engine/physics/simulation/hash_grid.h"

#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

namespace halvex::simulation {
namespace {

/// A search may visit a thing more than once.
std::set<int> Found(const HashGrid& grid, const Bounds& bounds) {
    std::set<int> ids;
    grid.Search(bounds, kAllLayers, [&ids](int id) { ids.insert(id); });
    return ids;
}

TEST(HashGrid, BoundsThatAreNotFiniteStillGiveCellsThatMoveAndRemoveFind) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const Bounds cases[] = {
        {{kNan, 0, kNan}, {kNan, 1, kNan}},
        {{0, 0, 0}, {kNan, 1, kNan}},
        {{kNan, 0, kNan}, {4, 1, 4}},
        {{0, 0, -kInfinity}, {1, 1, kNan}},
        {{-kInfinity, 0, -kInfinity}, {kInfinity, 1, kInfinity}},
        {{1e30f, 0, -1e30f}, {2e30f, 1, -1e30f}},
        {},
    };
    const Bounds elsewhere{{1000, 0, 1000}, {1001, 1, 1001}};
    for (const Bounds& bounds : cases) {
        SCOPED_TRACE(testing::Message() << bounds.min.x << " " << bounds.min.z << " to " << bounds.max.x << " "
                                        << bounds.max.z);
        HashGrid grid;
        grid.Insert(7, 0, bounds);
        EXPECT_EQ(Found(grid, bounds), std::set<int>{7});

        grid.Move(7, 0, bounds, elsewhere);
        EXPECT_EQ(Found(grid, elsewhere), std::set<int>{7});

        // Coming back makes the odd bounds the new ones, where the move before had them as the old
        // ones.
        grid.Move(7, 0, elsewhere, bounds);
        grid.Remove(7, bounds);
        EXPECT_TRUE(Found(grid, bounds).empty());
        EXPECT_TRUE(Found(grid, elsewhere).empty());
    }
}

}  // namespace
}  // namespace halvex::simulation
