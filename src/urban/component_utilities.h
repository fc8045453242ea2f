#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// What a look-up found, or why it found nothing.
template <class T>
struct ExecutionResult {
    Ref<T> Value;
    std::string Error;
};

/// Look-ups of the scene data that the simulations start from.
namespace ComponentUtilities {

/// Every `T` on an active object.
template <class T>
std::vector<Ref<T>> FindObjectsByType() {
    std::vector<Ref<T>> all;
    Scenes::Visit([&all](SceneObject& object) {
        if (!object.IsActiveInHierarchy() || !object.GetComponent<T>()) return;
        for (const Ref<T>& found : object.GetComponentsInChildren<T>()) {
            if (&found->Object() == &object) all.push_back(found);
        }
    });
    return all;
}

/// The scene's one `T`. Where there are several, each is named in a warning.
template <class T>
bool TryGetSceneScript(ExecutionResult<T>& result) {
    const std::vector<Ref<T>> all = FindObjectsByType<T>();
    if (all.size() == 1) {
        result = {all.front()};
        return true;
    }
    for (const Ref<T>& each : all) {
        Log::Warning("{}", UrbanSystemErrors::ComponentAlreadyExistsOn<T>(each->Object().name));
    }
    result.Value = nullptr;
    result.Error =
        all.empty() ? UrbanSystemErrors::TypeNotFound<T>() : UrbanSystemErrors::MultipleComponentsOfTypeFound<T>();
    return false;
}

/// `path` is a chain of object names, such as "PedestrianSystem/PlayModeData".
bool TryGetObject(std::string_view path, ExecutionResult<SceneObject>& result);

template <class T>
bool TryGetObjectScript(const SceneObject& holder, ExecutionResult<T>& result) {
    result.Value = holder.GetComponent<T>();
    result.Error = result.Value ? "" : UrbanSystemErrors::TypeNotFound<T>();
    return static_cast<bool>(result.Value);
}

template <class T>
bool TryGetObjectScript(std::string_view holderPath, ExecutionResult<T>& result) {
    ExecutionResult<SceneObject> holder;
    if (TryGetObject(holderPath, holder)) return TryGetObjectScript(*holder.Value, result);
    result = {nullptr, holder.Error};
    return false;
}

/// An empty parent makes a top object. `position` is in world space.
SceneObject& CreateSceneObject(std::string name, Ref<SceneObject> parent, const Vec3& position, bool addEditorTag);

// For authoring: these also see a scene that is still being built.

/// Makes whatever is missing of the path.
SceneObject& GetOrCreateSceneObject(std::string_view path, bool addEditorTag);

template <class T>
T& GetOrCreateObjectScript(SceneObject& holder) {
    const Ref<T> found = holder.GetComponent<T>();
    return found ? *found : holder.AddComponent<T>();
}

template <class T>
T& GetOrCreateSceneInstance(std::string_view path, bool addEditorTag) {
    return GetOrCreateObjectScript<T>(GetOrCreateSceneObject(path, addEditorTag));
}

}  // namespace ComponentUtilities
}  // namespace halvex::Tarnel::UrbanSystem::Internal
