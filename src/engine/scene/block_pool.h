#pragma once

#include <cstddef>

/// Hands out small blocks so that those of one size lie side by side. A system walks over many things of one kind in
/// every frame, and its time goes on waiting for memory unless they lie together. Main thread only.
namespace halvex::BlockPool {

/// `size` is that of a type with a pointer in it.
void* Take(std::size_t size);
/// Memory goes back to the system as soon as a whole slab of it is free.
void Give(void* block, std::size_t size);
/// Bytes of its slabs that hold nothing.
std::size_t SpareBytes();

/// The base of a class with a virtual destructor whose objects come from the pool.
struct Pooled {
    static void* operator new(std::size_t size) { return Take(size); }
    static void operator delete(void* block, std::size_t size) { Give(block, size); }
};

}  // namespace halvex::BlockPool
