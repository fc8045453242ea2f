/*
 * Counts the bytes of managed objects, which come from the block pool, and frees the retired ones
 * in one go or in slices of time.
 */
#include "engine/scene/managed_heap.h"

#include "engine/core/clock.h"
#include "engine/scene/block_pool.h"

namespace halvex {
namespace {

std::size_t heldBytes = 0;

}  // namespace

void* Managed::operator new(std::size_t size) {
    heldBytes += size;
    return BlockPool::Take(size);
}

void Managed::operator delete(void* memory, std::size_t size) {
    heldBytes -= size;
    BlockPool::Give(memory, size);
}

std::size_t ManagedHeap::Size() {
    return heldBytes;
}

void ManagedHeap::Collect() {
    waiting.clear();
}

bool ManagedHeap::CollectIncremental(std::uint64_t budgetNs) {
    const TimeSource& time = Clock::Get().Source();
    // The clock is read only between objects, so the last one may overrun; a budget of 0 frees
    // nothing.
    const double deadline = time.Now() + static_cast<double>(budgetNs) * 1e-9;
    while (!waiting.empty() && time.Now() < deadline) waiting.pop_front();
    return !waiting.empty();
}

void ManagedHeap::Retire(std::unique_ptr<Managed> garbage) {
    // Done now rather than left to the destructor, which may run much later.
    garbage->Expire();
    waiting.push_back(std::move(garbage));
}

}  // namespace halvex
