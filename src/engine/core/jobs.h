#pragma once

#include <functional>
#include <memory>

namespace halvex::Jobs {

int ProcessorCount();

/// Work that has been handed to the cores. Letting go of the handle also waits for it.
class JobHandle {
public:
    struct Work;

    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<Work> work) : work(std::move(work)) {}

    /// Returns when all of it is done, and helps meanwhile.
    void Complete() { work.reset(); }

private:
    std::shared_ptr<Work> work;  ///< Empty when there is nothing to wait for.
};

/// Starts `batch(begin, end)` over 0 to `count` in batches of `batchSize` on all cores. Too few items to be worth
/// waking the others are done at once. A batch throws nothing, and touches nothing but its own items: no scene object,
/// `Ref`, event or log.
[[nodiscard]] JobHandle Schedule(int count, int batchSize, std::function<void(int begin, int end)> batch);

/// Shares out a few items that each take long, and returns when all are done.
void ParallelForEach(int count, const std::function<void(int index)>& item);

}  // namespace halvex::Jobs
