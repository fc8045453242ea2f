/*
 * Checks that a scheduled job covers each item exactly once, whatever the batch size, and that
 * batches really overlap in time. Complete() is what makes the results readable afterwards.
 */
#include "engine/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace halvex {
namespace {

TEST(Jobs, EveryItemIsDoneOnceByTheTimeTheJobIsComplete) {
    for (const auto& [count, batchSize] : {std::pair{0, 4}, {7, 3}, {5000, 0}, {5000, 626}, {5000, 9000}}) {
        // One slot more than there are items, so a batch that runs past the end shows up in the
        // last one.
        std::vector<int> visits(count + 1);
        Jobs::JobHandle job = Jobs::Schedule(count, batchSize, [&](int begin, int end) {
            for (int item = begin; item < end; ++item) ++visits.at(item);
        });
        job.Complete();
        EXPECT_EQ(std::ranges::count(visits, 1), count) << count << " by " << batchSize;
        EXPECT_EQ(visits.back(), 0);
    }
}

TEST(Jobs, BatchesOfALargeJobRunAtTheSameTime) {
    if (Jobs::ProcessorCount() < 2) GTEST_SKIP() << "one core";
    // Each of the two batches waits until the other has begun. The deadline turns batches run one
    // after the other into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::atomic<int> begun = 0;
    std::atomic<int> met = 0;
    Jobs::Schedule(5000, 2500, [&](int, int) {
        ++begun;
        while (begun < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        met += begun == 2;
    }).Complete();
    EXPECT_EQ(met, 2);
}

}  // namespace
}  // namespace halvex
