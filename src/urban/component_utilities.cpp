/*
 * Looks up scene objects by a path with slashes, and creates what is missing along it. A plain
 * lookup creates nothing and reports a failure through its result.
 */
#include "urban/component_utilities.h"

namespace halvex::Tarnel::UrbanSystem::Internal::ComponentUtilities {

bool TryGetObject(std::string_view path, ExecutionResult<SceneObject>& result) {
    result.Value = Scenes::Find(path);
    result.Error = result.Value ? "" : UrbanSystemErrors::ObjectNotFound(path);
    return static_cast<bool>(result.Value);
}

SceneObject& CreateSceneObject(std::string name, Ref<SceneObject> parent, const Vec3& position, bool addEditorTag) {
    SceneObject& object = parent ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name));
    object.SetPosition(position);
    if (addEditorTag) object.tag = UrbanSystemConstants::EDITOR_TAG;
    return object;
}

SceneObject& GetOrCreateSceneObject(std::string_view path, bool addEditorTag) {
    const std::size_t slash = path.rfind('/');
    Ref<SceneObject> parent;
    // For "A/B/C" this settles A, then B under it, before C is looked for. Parents made on the way
    // get no editor tag.
    if (slash != std::string_view::npos) parent = GetOrCreateSceneObject(path.substr(0, slash), false);
    const std::string_view name = parent ? path.substr(slash + 1) : path;

    Ref<SceneObject> found;
    Scenes::Visit([&](SceneObject& object) {
        // Comparing parents keeps objects of the same name elsewhere apart; for a path without a
        // slash, only a root matches.
        if (!found && object.name == name && object.Parent() == parent && !object.IsDoomed()) found = object;
    });
    return found ? *found : CreateSceneObject(std::string(name), parent, kZero, addEditorTag);
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal::ComponentUtilities
