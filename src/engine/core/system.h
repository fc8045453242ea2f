#pragma once

#include <cassert>

namespace halvex {

/// The base of a part of the engine of which there is one at a time. Its owner decides when it exists; everything
/// else reaches it through `T::Get()`.
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static T& Get() {
        assert(current);
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    System() {
        assert(!current);
        current = this;
    }
    ~System() { current = nullptr; }

private:
    static inline System* current = nullptr;
};

}  // namespace halvex
