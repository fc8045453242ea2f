/*
 * Owns the tree of scene objects and runs the handlers of their components from lists, one for
 * each frame message. Enabling a component enlists it for its start and its ticks; disabling
 * leaves a hole that the next `Run` closes. Destruction is put off: objects and components are
 * doomed first, and `DestroyDoomed` disables them, tells them and hands them to the managed heap.
 * New objects are added dormant and are brought to life by `Wake`, or together at the end of
 * `ReplaceScene`.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace halvex {

void World::Enlist(Component& component) {
    if (!component.started) pendingStarts.emplace_back(component);
    for (std::size_t list = 0; list < tickLists.size(); ++list) {
        if (!component.Wants(static_cast<Message>(list))) continue;
        // The slot is the component's own index in that list, which lets `Delist` find it without
        // a search; -1 means that it is not listed.
        component.tickSlots[list] = static_cast<std::int32_t>(tickLists[list].size());
        tickLists[list].push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (std::size_t list = 0; list < tickLists.size(); ++list) {
        const std::int32_t slot = std::exchange(component.tickSlots[list], -1);
        // A null keeps the other slots and the order as they are, so this may happen in the middle
        // of `Run`.
        if (slot >= 0) tickLists[list][slot] = nullptr;
    }
}

void World::RunStarts() {
    while (!pendingStarts.empty()) {
        // The batch is taken out before it runs. Components enlisted by a start handler land in a
        // new batch, which the outer loop starts in the same call.
        for (const Ref<Component>& component : std::exchange(pendingStarts, {})) {
            if (component) component->EnsureStarted();
        }
    }
}

void World::Run(Message message) {
    const auto handler = message == Message::PhysicsStep ? &Component::OnPhysicsStep
                         : message == Message::Update    ? &Component::OnUpdate
                                                         : &Component::OnLateUpdate;
    const auto index = static_cast<std::size_t>(message);
    std::vector<Component*>& list = tickLists[index];
    // The list may grow while handlers run, so it is walked by index, and newcomers wait for the
    // next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i] && !list[i]->started) list[i]->EnsureStarted();
        // The entry is read again, because the start just above may have disabled the component.
        if (Component* component = list[i]) Guarded([&] { (component->*handler)(); });
    }

    // Closes the holes in place and keeps the order: A, null, C becomes A in slot 0 and C in slot
    // 1. Each slot number must follow its entry, or `Delist` would clear another component's
    // place.
    std::int32_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        component->tickSlots[index] = component->Wants(message) ? kept : -1;
        if (component->Wants(message)) list[kept++] = component;
    }
    list.resize(kept);
    // Every component is listed until its first call, so a crowd that wakes at once leaves a list that is nearly empty.
    constexpr std::size_t kSpareRoom = 256;
    // With 100 entries left, room for more than 656 is given back; a smaller surplus is kept to
    // spare new allocations.
    if (list.capacity() > 4 * list.size() + kSpareRoom) list.shrink_to_fit();
}

void World::SendApplicationPause(bool paused) {
    // Listeners are gathered before any is told, so that a handler that adds objects does not
    // change the lists being walked.
    std::vector<SceneObject*> listeners;
    Visit([&listeners](SceneObject& object) {
        if (object.Wants(Message::ApplicationPause)) listeners.push_back(&object);
    });
    for (SceneObject* object : listeners) object->SendApplicationPause(paused);
}

void World::Visit(const std::function<void(SceneObject&)>& visitor) {
    for (const auto& root : roots) root->Visit(visitor);
}

void World::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Both lists are taken out whole, since handlers may doom more; the outer loop goes on
        // until none is left.
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});
        std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
        std::erase(components, Ref<Component>());

        for (const Ref<Component>& component : components) component->SetEnabled(false);
        for (const Ref<SceneObject>& object : objects) {
            if (!object) continue;
            object->dormant = true;
            object->UpdateActivity();
        }
        destroying.Raise();

        // A disable handler may have moved a child to safety, so the victims are listed only now.
        std::vector<Ref<Component>> victims = components;
        for (const Ref<SceneObject>& object : objects) {
            if (!object) continue;
            const auto below = object->GetComponentsInChildren<Component>();
            victims.insert(victims.end(), below.begin(), below.end());
        }
        for (const Ref<Component>& victim : victims) {
            // A component may be listed twice, by itself and through its object; the `destroyed`
            // flag lets `OnDestroy` run once. One that was never created does not get the call.
            if (victim->created && !std::exchange(victim->destroyed, true)) Guarded([&] { victim->OnDestroy(); });
        }

        for (const Ref<Component>& component : components) {
            // Disabled once more, in case a handler has enabled it since.
            component->SetEnabled(false);
            // Taken off its object before it is handed over, or retiring a doomed object would
            // hand over the same component a second time.
            std::erase_if(component->object->components, [&](auto& each) { return each.component == component.Get(); });
            component->object->UpdateInterests();
            ManagedHeap::Get().Retire(std::unique_ptr<Managed>(component.Get()));
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) Retire(object->Detach());
        }
    }
}

// Hands over the components, then the children with all below them, and last the emptied object,
// so that nothing has two owners.
void World::Retire(std::unique_ptr<SceneObject> object) {
    for (const auto& attached : std::exchange(object->components, {})) {
        ManagedHeap::Get().Retire(std::unique_ptr<Managed>(attached.component));
    }
    object->UpdateInterests();
    for (auto& child : std::exchange(object->children, {})) Retire(std::move(child));
    ManagedHeap::Get().Retire(std::move(object));
}

void World::ReplaceScene(const std::function<void()>& build, const std::function<void()>& built) {
    // What the old scene's last handlers create goes with it.
    while (std::any_of(roots.begin(), roots.end(), [](const auto& root) { return !root->kept; })) {
        for (const auto& root : roots) {
            if (!root->kept) root->Destroy();
        }
        DestroyDoomed();
    }

    building = true;
    Guarded(build);
    building = false;
    if (built) built();

    // All lose their dormancy before the first is synchronised, so that no handler run from there
    // meets a scene that is half dormant.
    for (const Ref<SceneObject>& object : std::exchange(unborn, {})) object->dormant = false;
    std::vector<SceneObject*> changed;
    for (const auto& root : roots) root->CollectChanged(changed);
    for (SceneObject* object : changed) object->Synchronise();
}

void World::DestroyEverything() {
    // Handlers may create new top objects while the old ones go, hence the loop.
    while (!roots.empty()) {
        for (const auto& root : roots) root->Destroy();
        DestroyDoomed();
    }
}

SceneObject& World::AddDormant(std::string name, Ref<SceneObject> parent) {
    SceneObject& object =
        parent ? parent->AddChild(std::move(name)) : *roots.emplace_back(new SceneObject(std::move(name)));
    object.layer = 0;
    object.dormant = true;
    object.activeInHierarchy = false;
    return object;
}

void World::Wake(SceneObject& object) {
    // Only top objects wait for the scene; a child drops its own flag at once.
    if (building && !object.parent) {
        unborn.emplace_back(object);
        return;
    }
    object.dormant = false;
    object.UpdateActivity();
}

}  // namespace halvex
