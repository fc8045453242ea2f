/*
 * Keeps one process-wide list of the parts that registered themselves and releases them all in one
 * go.
 */
#include "urban/destroyable_manager.h"

#include <algorithm>
#include <utility>

namespace halvex::Tarnel::UrbanSystem::Internal {

DestroyableManager& DestroyableManager::Instance() {
    static DestroyableManager instance;
    return instance;
}

void DestroyableManager::Register(Ref<IDestroyable> destroyable) {
    _destroyables.push_back(destroyable);
}

void DestroyableManager::Unregister(Ref<IDestroyable> destroyable) {
    const auto found = std::find(_destroyables.begin(), _destroyables.end(), destroyable);
    if (found != _destroyables.end()) _destroyables.erase(found);
}

void DestroyableManager::DestroyAll() {
    // The list is emptied before the loop, so an OnRelease that unregisters itself or registers
    // something new cannot upset the iteration.
    for (const Ref<IDestroyable>& destroyable : std::exchange(_destroyables, {})) {
        if (destroyable) destroyable->OnRelease();
    }
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal
