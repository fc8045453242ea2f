#pragma once

#include <functional>

namespace halvex::Jobs {

int ProcessorCount();

/// Runs `batch(begin, end)` over 0 to `count` in batches of `batchSize` on all cores, and returns when all are done.
/// A batch touches nothing but its own items: no scene object, `Ref`, event or log.
void ParallelFor(int count, int batchSize, const std::function<void(int begin, int end)>& batch);

/// The same for a few items that each take long.
void ParallelForEach(int count, const std::function<void(int index)>& item);

}  // namespace halvex::Jobs
