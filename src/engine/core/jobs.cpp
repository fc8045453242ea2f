/*
 * Runs index ranges on oneTBB's workers. `Schedule` returns a handle that shares ownership of the
 * task group, and the last owner to let go waits for the work.
 */
#include "engine/core/jobs.h"

#include <algorithm>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

namespace halvex::Jobs {

struct JobHandle::Work {
    // A task group must be waited for before it is destroyed.
    ~Work() { tasks.wait(); }

    tbb::task_group tasks;
};

int ProcessorCount() {
    return tbb::info::default_concurrency();
}

JobHandle Schedule(int count, int batchSize, std::function<void(int, int)> batch) {
    // An item takes some 20 ns, and waking the workers some tens of microseconds.
    constexpr int kFewestWorthSharing = 4096;
    if (count < kFewestWorthSharing) {
        batch(0, count);
        return {};
    }
    const auto work = std::make_shared<JobHandle::Work>();
    // The task outlives this call, so it owns its copies. A count of 5000 in batches of 2000 ends
    // with 4000 to 5000. The step must be at least 1.
    work->tasks.run([count, size = std::max(batchSize, 1), batch = std::move(batch)] {
        tbb::parallel_for(0, count, size, [&](int begin) { batch(begin, std::min(begin + size, count)); });
    });
    return JobHandle(work);
}

void ParallelForEach(int count, const std::function<void(int)>& item) {
    tbb::parallel_for(0, count, item);
}

}  // namespace halvex::Jobs
