/*
 * Keeps a table of scene builders by name and turns a load request into a pending index, which
 * LoadPending later carries out through the world. Scenes are referred to by their index, so
 * registering a known name again replaces its builder in place. The look-up by path walks the
 * world's objects and keeps the first match.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace halvex {
namespace {

std::optional<int> IndexOf(std::string_view name) {
    const auto& scenes = SceneLoader::Get().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

/// Whether the object and its ancestors bear the names of the path.
bool IsAt(const SceneObject& object, std::string_view path) {
    // Matches from the last name upwards: for "Car/Door" the object must be "Door" and its parent
    // "Car". That "Car" may itself lie below something else.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    return object.name == path.substr(slash + 1) && object.Parent() && IsAt(*object.Parent(), path.substr(0, slash));
}

}  // namespace

bool SceneLoader::LoadPending() {
    if (!pending) return false;
    // A copy, because a build that registers further scenes may reallocate the table while its own
    // function is running.
    const Entry scene = scenes[*pending];
    const auto build = [&] {
        // Set before the build, so that code run by it already sees the new scene as the active
        // one.
        active = *pending;
        scene.build();
    };
    World::Get().ReplaceScene(build, [&] {
        pending.reset();
        Trace::Write("scene " + scene.name);
    });
    return true;
}

// Needs at least one registered scene, since LoadPending uses the index unchecked.
void SceneLoader::LoadFirst() {
    pending = 0;
    LoadPending();
}

void Scenes::Register(std::string name, std::function<void()> build) {
    auto& scenes = SceneLoader::Get().scenes;
    if (const std::optional<int> index = IndexOf(name)) {
        scenes[*index].build = std::move(build);
    } else {
        scenes.push_back({std::move(name), std::move(build)});
    }
}

bool Scenes::Exists(std::string_view name) {
    return IndexOf(name).has_value();
}

void Scenes::Load(std::string_view name) {
    if (!Exists(name)) return Log::Error("There is no scene named \"{}\".", name);
    if (!SceneLoader::Get().pending) SceneLoader::Get().pending = IndexOf(name);
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return ActiveIndex() < 0 ? none : SceneLoader::Get().scenes[ActiveIndex()].name;
}

int Scenes::ActiveIndex() {
    return SceneLoader::Get().active;
}

void Scenes::Visit(const std::function<void(SceneObject&)>& visitor) {
    World::Get().Visit(visitor);
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
    Ref<SceneObject> found;
    Visit([&](SceneObject& object) {
        if (!found && object.IsActiveInHierarchy() && IsAt(object, path)) found = object;
    });
    return found;
}

}  // namespace halvex
