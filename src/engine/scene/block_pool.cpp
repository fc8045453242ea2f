#include "engine/scene/block_pool.h"

#include <array>
#include <new>
#include <utility>

namespace halvex::BlockPool {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestPooled = 0;  // The sanitizer has to see every block come and go.
#else
constexpr std::size_t kLargestPooled = 512;
#endif
constexpr std::size_t kSlabBytes = 8192;

struct FreeBlock {
    FreeBlock* next;
};

constinit std::array<FreeBlock*, kLargestPooled / sizeof(void*) + 1> freeLists{};
constinit std::size_t spareBytes = 0;

FreeBlock*& FirstFree(std::size_t size) {
    return freeLists[size / sizeof(void*)];
}

void AddSlab(std::size_t size) {
    const std::size_t count = kSlabBytes / size;
    auto* slab = static_cast<std::byte*>(::operator new(count* size));
    for (std::size_t i = count; i > 0; --i) Give(slab + (i - 1) * size, size);
}

}  // namespace

void* Take(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    FreeBlock*& first = FirstFree(size);
    if (!first) AddSlab(size);
    spareBytes -= size;
    return std::exchange(first, first->next);
}

void Give(void* block, std::size_t size) {
    if (size > kLargestPooled) return ::operator delete(block);
    spareBytes += size;
    FreeBlock*& first = FirstFree(size);
    first = new (block) FreeBlock{first};
}

std::size_t SpareBytes() {
    return spareBytes;
}

}  // namespace halvex::BlockPool
