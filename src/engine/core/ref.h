#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/contract.h"

namespace halvex {

/// Tells whether a `Tracked` thing still exists. A default one is never alive. Main thread only.
class Lifetime {
public:
    bool IsAlive() const {
        ExpectMainThread("Lifetime::IsAlive, under every Ref,");
        return generations[slot] == generation;
    }
    /// Has its entry fetched, for a run over many references that is about to reach this one: those of a crowd lie
    /// far apart in the table.
    void Prefetch() const { __builtin_prefetch(&generations[slot]); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static const std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The base of everything that a `Ref` can name or that can own an event handler: scene objects, components, and any
/// plain class that needs it.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

protected:
    Tracked();
    ~Tracked() { Expire(); }

    /// Empties every reference to this, ahead of its destructor.
    void Expire();

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyReference();

/// A checked, non-owning reference. It reads as empty once its target is destroyed, and using an empty one throws.
/// `T` may be an interface of the target, and may be incomplete where the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer, Lifetime lifetime) : pointer(pointer), lifetime(lifetime) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : pointer(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : pointer(other.Get()), lifetime(other.GetLifetime()) {}

    /// The target or null. Never keep the pointer beyond the frame.
    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    Lifetime GetLifetime() const { return lifetime; }

    explicit operator bool() const { return lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) ThrowEmptyReference();
        return *pointer;
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};

}  // namespace halvex
