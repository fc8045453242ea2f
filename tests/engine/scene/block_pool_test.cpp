#include "engine/scene/block_pool.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace halvex {
namespace {

double MappedBytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<double>(getpagesize());
}

// Enough blocks to fill several regions, given back out of order: none may share memory with another, and once all
// are back, so is every slab and region.
TEST(BlockPool, BlocksFromManyRegionsAreEachTheirOwnAndAllGoBack) {
    constexpr std::size_t kSize = 64;
    constexpr std::size_t kCount = 120'000;  // About four regions of blocks this size.
    const std::size_t slabsBefore = BlockPool::SlabBytes();
    std::vector<std::uint64_t*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) {
        auto* block = static_cast<std::uint64_t*>(BlockPool::Take(kSize));
        std::fill_n(block, kSize / sizeof(std::uint64_t), i);
        blocks.push_back(block);
    }
    const double mappedAtMost = MappedBytes();
    const bool pooled = BlockPool::SlabBytes() > slabsBefore;
    for (std::size_t i = 0; i < kCount; ++i) {
        ASSERT_TRUE(std::all_of(blocks[i], blocks[i] + kSize / sizeof(std::uint64_t),
                                [i](std::uint64_t word) { return word == i; }))
            << "block " << i;
    }

    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
    // Half back, half again, so that freed slabs are handed out anew before the rest is given.
    for (std::size_t i = kCount / 2; i < kCount; ++i) BlockPool::Give(blocks[i], kSize);
    for (std::size_t i = kCount / 2; i < kCount; ++i) blocks[i] = static_cast<std::uint64_t*>(BlockPool::Take(kSize));
    std::vector<std::uint64_t*> sorted = blocks;
    std::ranges::sort(sorted);
    for (std::size_t i = 1; i < sorted.size(); ++i) ASSERT_GE(sorted[i] - sorted[i - 1], 8) << "blocks overlap";
    for (std::uint64_t* block : blocks) BlockPool::Give(block, kSize);

    EXPECT_EQ(BlockPool::SlabBytes(), slabsBefore);
    if (pooled) {
        EXPECT_LT(MappedBytes(), mappedAtMost - 4e6) << "the empty regions were not given back";
    }
}

}  // namespace
}  // namespace halvex
