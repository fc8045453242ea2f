#pragma once

#include <cstddef>

/// Hands out small blocks so that those of one size lie side by side. A system walks over many things of one kind in
/// every frame, and its time goes on waiting for memory unless they lie together. The slabs come from regions that the
/// system may back with large pages, so that a crowd of thousands does not also wait on the translation of its
/// addresses. Main thread only.
namespace halvex::BlockPool {

/// `size` is that of a type with a pointer in it.
void* Take(std::size_t size);
/// A slab goes back to its region as soon as it is wholly free, and a region to the system when all its slabs are,
/// but for one empty region that is kept.
void Give(void* block, std::size_t size);
/// Bytes of the slabs in use, which the system allocator does not count.
std::size_t SlabBytes();
/// Bytes of those slabs that hold nothing.
std::size_t SpareBytes();

/// For the small lists that a system reads in every frame, such as an object's components. Main thread only, too.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= alignof(void*), "A block is aligned as a pointer is.");
    using value_type = T;

    Allocator() = default;
    template <class U>
    explicit(false) Allocator(const Allocator<U>& /*other*/) {}
    T* allocate(std::size_t count) { return static_cast<T*>(Take(Rounded(count))); }
    void deallocate(T* block, std::size_t count) { Give(block, Rounded(count)); }
    bool operator==(const Allocator& /*other*/) const { return true; }

private:
    /// Each size of block has a pool of its own, which takes only multiples of a pointer's size.
    static std::size_t Rounded(std::size_t count) {
        return (count * sizeof(T) + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*);
    }
};

/// The base of a class with a virtual destructor whose objects come from the pool.
struct Pooled {
    static void* operator new(std::size_t size) { return Take(size); }
    static void operator delete(void* block, std::size_t size) { Give(block, size); }
};

}  // namespace halvex::BlockPool
