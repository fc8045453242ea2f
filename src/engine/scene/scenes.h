#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace halvex::Scenes {

/// `build` makes the scene's objects with `SceneObject::Create`; all come to life together when it returns. The first
/// scene registered is the one that the game starts with.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);

/// Replaces the scene at the end of the frame. A second request meanwhile is ignored; an unknown name is an error.
void Load(std::string_view name);
/// Empty before the first load.
const std::string& ActiveName();
/// Its place in the order of registration; -1 before the first load.
int ActiveIndex();

/// Visits every object, active or not, in scene order. The visitor leaves the hierarchy as it is.
void Visit(const std::function<void(SceneObject&)>& visitor);
/// The first active object with that name, or at a path of names such as "Car/Door".
Ref<SceneObject> Find(std::string_view path);

/// The first `T` of each active object that has one, in scene order. It searches the whole scene.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    Visit([&all](const SceneObject& object) {
        if (!object.IsActiveInHierarchy()) return;
        if (const Ref<T> found = object.GetComponent<T>()) all.push_back(found);
    });
    return all;
}

template <class T>
Ref<T> FindFirst() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace halvex::Scenes
