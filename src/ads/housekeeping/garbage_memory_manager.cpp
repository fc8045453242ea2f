/*
 * Steps the managed heap's collector once the heap has grown 8 MiB since it last shrank, and
 * collects fully above 128 MiB.
 */
#include "ads/housekeeping/garbage_memory_manager.h"

namespace halvex {

void GarbageMemoryManager::OnUpdate() {
    ManagedHeap& heap = ManagedHeap::Get();
    const auto memory = static_cast<std::int64_t>(ManagedHeap::Size());
    const bool justCollected = memory < lastFrameMemory;
    // Until the first shrink the mark is 0, so each frame takes a step.
    if (justCollected) nextCollectAt = memory + kCollectAfterAllocating;

    if (memory > kHighWater) {
        heap.Collect();
    } else if (memory >= nextCollectAt) {
        heap.CollectIncremental(heap.timeSliceNs);
    }
    lastFrameMemory = memory;
}

}  // namespace halvex
