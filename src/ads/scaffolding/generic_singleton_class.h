#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace halvex {

/// The base of a manager that exists at most once and survives scene loads. `T` gives its name in `kTypeName`.
template <class T>
class GenericSingletonClass : public Component {
public:
    /// Finds the manager in the scene, or makes one on an object of its own.
    static Ref<T> Instance() {
        if (!instance) instance = Scenes::FindFirst<T>();
        if (!instance) instance = SceneObject::Create(std::string(T::kTypeName)).AddComponent<T>();
        return instance;
    }

protected:
    void OnCreate() override {
        Object().KeepAcrossScenes();
        // `Instance` may have found this one before its turn came, which does not make it a duplicate.
        if (instance && instance.Get() != this) return Object().Destroy();
        instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};

}  // namespace halvex
