#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// A part of a simulation that has something to let go of when the scene ends.
class IDestroyable {
public:
    /// Registers it with the `DestroyableManager`.
    virtual void Assign() = 0;
    virtual void OnRelease() = 0;

protected:
    ~IDestroyable() = default;
};

/// Releases the parts of pedestrians and traffic together, whichever of the two is torn down first.
class DestroyableManager {
public:
    static DestroyableManager& Instance();

    void Register(Ref<IDestroyable> destroyable);
    /// Removes its first registration.
    void Unregister(Ref<IDestroyable> destroyable);
    /// Releases all in the order of registration, and forgets them.
    void DestroyAll();

private:
    std::vector<Ref<IDestroyable>> _destroyables;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
