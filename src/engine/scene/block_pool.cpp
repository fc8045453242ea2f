#include "engine/scene/block_pool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace halvex::BlockPool {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestPooled = 0;  // The sanitizer has to see every block come and go.
#else
constexpr std::size_t kLargestPooled = 512;
#endif
/// A block finds its slab by rounding its address down to this.
constexpr std::size_t kSlabAlignment = 4096;
/// Leaves room for the system allocator's own header, so that slabs can follow each other without a gap.
constexpr std::size_t kSlabBytes = kSlabAlignment - 16;

struct FreeBlock {
    FreeBlock* next;
};

/// The head of a run of blocks of one size. While it has a free one, it is in that size's list.
struct Slab {
    Slab* previous = nullptr;
    Slab* next = nullptr;
    FreeBlock* free = nullptr;
    std::size_t taken = 0;
};

constinit std::size_t spareBytes = 0;

Slab*& FirstWithRoom(std::size_t size) {
    static constinit std::array<Slab*, kLargestPooled / sizeof(void*) + 1> lists{};
    return lists[size / sizeof(void*)];
}

void Link(Slab& slab, Slab*& first) {
    slab.previous = nullptr;
    slab.next = std::exchange(first, &slab);
    if (slab.next) slab.next->previous = &slab;
}

void Unlink(const Slab& slab, Slab*& first) {
    (slab.previous ? slab.previous->next : first) = slab.next;
    if (slab.next) slab.next->previous = slab.previous;
}

Slab& NewSlab(std::size_t size) {
    void* memory = nullptr;
    if (posix_memalign(&memory, kSlabAlignment, kSlabBytes) != 0) throw std::bad_alloc();
    spareBytes += kSlabBytes;
    Slab& slab = *new (memory) Slab;
    std::byte* blocks = static_cast<std::byte*>(memory) + sizeof(Slab);
    for (std::size_t i = (kSlabBytes - sizeof(Slab)) / size; i > 0; --i) {
        slab.free = new (blocks + (i - 1) * size) FreeBlock{slab.free};
    }
    return slab;
}

Slab& SlabOf(void* block) {
    void* start = static_cast<std::byte*>(block) - reinterpret_cast<std::uintptr_t>(block) % kSlabAlignment;
    return *static_cast<Slab*>(start);
}

}  // namespace

void* Take(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    Slab*& first = FirstWithRoom(size);
    if (!first) Link(NewSlab(size), first);
    Slab& slab = *first;
    ++slab.taken;
    spareBytes -= size;
    FreeBlock* block = std::exchange(slab.free, slab.free->next);
    if (!slab.free) Unlink(slab, first);
    return block;
}

void Give(void* block, std::size_t size) {
    if (size > kLargestPooled) return ::operator delete(block);
    Slab& slab = SlabOf(block);
    if (!slab.free) Link(slab, FirstWithRoom(size));
    slab.free = new (block) FreeBlock{slab.free};
    spareBytes += size;
    if (--slab.taken > 0) return;
    spareBytes -= kSlabBytes;
    Unlink(slab, FirstWithRoom(size));
    std::free(&slab);
}

std::size_t SpareBytes() {
    return spareBytes;
}

}  // namespace halvex::BlockPool
