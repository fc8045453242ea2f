#include "engine/scene/block_pool.h"

#include <array>
#include <cstdint>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "engine/core/contract.h"

namespace halvex::BlockPool {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestPooled = 0;  // The sanitizer has to see every block come and go.
#else
constexpr std::size_t kLargestPooled = 512;
#endif
/// A block finds its slab by rounding its address down to this.
constexpr std::size_t kSlabAlignment = 4096;
constexpr std::size_t kSlabBytes = kSlabAlignment;
/// A slab finds its region in the same way. The size of a large page.
constexpr std::size_t kRegionBytes = std::size_t{2} << 20;
constexpr std::size_t kSlabsARegion = kRegionBytes / kSlabBytes;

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

/// The head of a region, in its first slab.
struct Region {
    Region* next = nullptr;  ///< In the list of those with a free slab.
    Region* previous = nullptr;
    FreeBlock* freeSlabs = nullptr;
    std::size_t unused = kSlabsARegion - 1;  ///< Slabs never handed out, which follow those handed out.
    std::size_t taken = 0;
};

constinit std::size_t spareBytes = 0;
constinit std::size_t slabBytes = 0;
constinit Region* firstWithRoom = nullptr;
constinit Region* spareRegion = nullptr;  ///< Empty, and kept.

// Addresses are moved within the mapping that they point into, never made from a number, so that the compiler can
// still tell what each one may point at.
Region& RegionOf(void* slab) {
    void* start = static_cast<std::byte*>(slab) - reinterpret_cast<std::uintptr_t>(slab) % kRegionBytes;
    return *static_cast<Region*>(start);
}

void LinkRegion(Region& region) {
    region.previous = nullptr;
    region.next = std::exchange(firstWithRoom, &region);
    if (region.next) region.next->previous = &region;
}

void UnlinkRegion(const Region& region) {
    (region.previous ? region.previous->next : firstWithRoom) = region.next;
    if (region.next) region.next->previous = region.previous;
}

Region& NewRegion() {
    // Twice the size, so that an aligned region lies within; the rest goes straight back.
    void* mapped = mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    std::byte* const start = static_cast<std::byte*>(mapped);
    const std::size_t before = (kRegionBytes - reinterpret_cast<std::uintptr_t>(start) % kRegionBytes) % kRegionBytes;
    std::byte* const aligned = start + before;
    if (before > 0) munmap(start, before);
    munmap(aligned + kRegionBytes, kRegionBytes - before);
    // Only advice: without large pages the region works as well, if slower.
    madvise(aligned, kRegionBytes, MADV_HUGEPAGE);
    Region& region = *new (aligned) Region;
    LinkRegion(region);
    return region;
}

void* TakeSlab() {
    Region& region = firstWithRoom ? *firstWithRoom : NewRegion();
    if (&region == spareRegion) spareRegion = nullptr;
    void* slab = nullptr;
    if (region.freeSlabs) {
        slab = std::exchange(region.freeSlabs, region.freeSlabs->next);
    } else {
        slab = reinterpret_cast<std::byte*>(&region) + (kSlabsARegion - region.unused--) * kSlabBytes;
    }
    if (++region.taken == kSlabsARegion - 1) UnlinkRegion(region);
    slabBytes += kSlabBytes;
    return slab;
}

void GiveSlab(void* slab) {
    Region& region = RegionOf(slab);
    if (region.taken-- == kSlabsARegion - 1) LinkRegion(region);
    slabBytes -= kSlabBytes;
    // One empty region is kept, so that a crowd which comes and goes at the edge of a region does not have the system
    // map and clear a large page each time.
    if (region.taken > 0 || !spareRegion) {
        if (region.taken == 0) spareRegion = &region;
        region.freeSlabs = new (slab) FreeBlock{region.freeSlabs};
        return;
    }
    UnlinkRegion(region);
    munmap(&region, kRegionBytes);
}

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
    void* memory = TakeSlab();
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
    ExpectMainThread("BlockPool::Take");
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
    ExpectMainThread("BlockPool::Give");
    if (size > kLargestPooled) return ::operator delete(block);
    Slab& slab = SlabOf(block);
    if (!slab.free) Link(slab, FirstWithRoom(size));
    slab.free = new (block) FreeBlock{slab.free};
    spareBytes += size;
    if (--slab.taken > 0) return;
    spareBytes -= kSlabBytes;
    Unlink(slab, FirstWithRoom(size));
    GiveSlab(&slab);
}

std::size_t SlabBytes() {
    return slabBytes;
}

std::size_t SpareBytes() {
    return spareBytes;
}

}  // namespace halvex::BlockPool
