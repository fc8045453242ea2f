#include "engine/core/jobs.h"

#include <algorithm>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>

namespace halvex::Jobs {

int ProcessorCount() {
    return tbb::info::default_concurrency();
}

void ParallelFor(int count, int batchSize, const std::function<void(int, int)>& batch) {
    // An item takes some 20 ns, and waking the workers some tens of microseconds.
    constexpr int kFewestWorthSharing = 4096;
    const int size = std::max(batchSize, 1);
    if (count < kFewestWorthSharing) return batch(0, count);
    tbb::parallel_for(0, count, size, [&](int begin) { batch(begin, std::min(begin + size, count)); });
}

void ParallelForEach(int count, const std::function<void(int)>& item) {
    tbb::parallel_for(0, count, item);
}

}  // namespace halvex::Jobs
