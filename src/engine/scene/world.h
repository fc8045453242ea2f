#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

/// Owns the scene objects and takes them through their life. The frame drives it; game code has no need of it.
class World : public System<World> {
public:
    /// Raised when what is being destroyed has been disabled and is still readable.
    Event<> destroying;

    void RunStarts();
    /// `message` is `PhysicsStep`, `Update` or `LateUpdate`. Components run in the order in which they were enabled.
    void Run(Message message);
    void SendApplicationPause(bool paused);
    void DestroyDoomed();

    /// Destroys the scene, runs `build`, and brings what that made to life. `built` runs in between the last two.
    void ReplaceScene(const std::function<void()>& build, const std::function<void()>& built = {});
    /// Also what would survive a scene load.
    void DestroyEverything();
    void Visit(const std::function<void(SceneObject&)>& visitor);

    SceneObject& AddDormant(std::string name, Ref<SceneObject> parent);
    /// Brings a dormant object to life: now, or with the scene that is being built.
    void Wake(SceneObject& object);

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void Retire(std::unique_ptr<SceneObject> object);

    SceneObjects roots;
    std::array<std::vector<Component*>, 3> tickLists;  ///< By message. A component that stops leaves a null behind.
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> unborn;  ///< Made by the scene that is being built.
    bool building = false;
};

}  // namespace halvex
