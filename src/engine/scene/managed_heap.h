#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace halvex {

/// Something whose memory belongs to the managed heap: a scene object or a component.
class Managed : public Tracked {
public:
    virtual ~Managed() = default;

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

private:
    friend class ManagedHeap;
};

/// The memory of scene objects and components. Destroyed ones wait on a list until a collection frees them.
class ManagedHeap : public System<ManagedHeap> {
public:
    bool automatic = true;                  ///< Collect at the end of every frame.
    std::uint64_t timeSliceNs = 3'000'000;  ///< The budget that an incremental step is meant to be given.

    /// Bytes held by the living and by those that wait.
    static std::size_t Size();

    void Collect();
    /// Frees for at most that long, and tells whether some are still waiting.
    bool CollectIncremental(std::uint64_t budgetNs);

    /// Empties every reference to it and puts it on the list.
    void Retire(std::unique_ptr<Managed> garbage);

private:
    std::deque<std::unique_ptr<Managed>> waiting;
};

}  // namespace halvex
