#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace halvex {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const Attached& attached : components) delete attached.component;
}

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object = World::Get().AddDormant(std::move(name), {});
    World::Get().Wake(object);
    return object;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) UpdateActivity();
}

void SceneObject::Destroy() {
    if (!std::exchange(doomed, true)) World::Get().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    Scheduler::Get().AddCall(seconds, {this, &SceneObject::Destroy});
}

// All flags change before any handler runs, so that each handler sees the whole hierarchy in its new state.
void SceneObject::UpdateActivity() {
    std::vector<SceneObject*> changed;
    CollectChanged(changed);
    for (SceneObject* object : changed) object->Synchronise();
}

void SceneObject::CollectChanged(std::vector<SceneObject*>& changed) {
    const bool active = activeSelf && !dormant && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return;
    changed.push_back(this);
    for (const auto& child : children) child->CollectChanged(changed);
}

void SceneObject::Synchronise() {
    if (!activeInHierarchy && std::exchange(hasSequences, false)) Scheduler::Get().StopAllOn(*this);
    for (std::size_t i = 0, count = components.size(); i < count; ++i) components[i].component->Synchronise();
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& position, const Quat& rotation) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.activeInHierarchy = activeInHierarchy;
    child.SetLocalPose({position, rotation});
    return child;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    return parent ? parent->children : World::Get().roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(*this)) return Log::Error("{} cannot become a child of itself.", name);

    const Pose pose = WorldPose();
    const Vec3 scale = Scale();
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    if (keepWorldPose) {
        SetLocalScale(parent ? scale / parent->Scale() : scale);
        SetPose(pose);
    } else {
        Moved(*this);
    }
    UpdateActivity();
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}.", name, index));
    return *children[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return *child;
        if (const Ref<SceneObject> found = child->Find(childName)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::Attach(Component* component) {
    // Most objects keep their few components for life, so room to spare would be wasted.
    constexpr std::size_t kFew = 16;
    if (components.size() < kFew) components.reserve(components.size() + 1);
    components.push_back({component, component->GetLifetime()});
    component->object = this;
    UpdateInterests();
    component->Synchronise();
}

bool SceneObject::Accepts(const Pose& pose) const {
    const bool finite = IsFinite(pose.position) && IsFinite(pose.rotation);
    if (!finite) Log::Error("{} was given a pose that is not finite.", name);
    return finite;
}

void SceneObject::SetLocalPose(const Pose& pose) {
    if (!Accepts(pose)) return;
    local = pose;
    // Rotations that are multiplied frame after frame drift from unit length.
    if (std::abs(glm::dot(local.rotation, local.rotation) - 1) > 1e-5f) local.rotation = glm::normalize(local.rotation);
    Moved(*this);
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (!Accepts({scale})) return;
    localScale = scale;
    Moved(*this);
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Pose& pose) {
    SetLocalPose(parent ? Pose{parent->ToLocal(pose.position), Inverse(parent->Rotation()) * pose.rotation} : pose);
}

void SceneObject::Refresh() const {
    world = parent ? Pose{parent->ToWorld(local.position), parent->Rotation() * local.rotation} : local;
    worldScale = parent ? parent->Scale() * localScale : localScale;
    stale = false;
}

void SceneObject::Moved(const SceneObject& origin) {
    stale = true;
    if (Wants(Message::Moved)) {
        // Asked for together, the components arrive in the time of one.
        for (const Attached& attached : components) __builtin_prefetch(&attached.component->interests);
        for (const auto& child : children) __builtin_prefetch(&child->components);
        for (const Attached& attached : components) {
            Component& component = *attached.component;
            if (component.Wants(Message::Moved) && component.running) component.OnMoved(origin);
        }
    }
    for (const auto& child : children) child->Moved(origin);
}

void SceneObject::UpdateInterests() {
    interests = 0;
    for (const Attached& attached : components) interests |= attached.component->interests;
}

template <class Call>
bool SceneObject::Send(Message message, Call call) {
    if (!Wants(message)) return false;
    bool heard = false;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i].component;
        if (!component.Wants(message)) continue;
        component.EnsureStarted();
        if (!component.running) continue;
        Guarded([&] { call(component); });
        heard = heard || component.Wants(message);
    }
    return heard;
}

void SceneObject::SendTrigger(Message message, Collider& other) {
    const auto handler = message == Message::TriggerEnter  ? &Component::OnTriggerEnter
                         : message == Message::TriggerStay ? &Component::OnTriggerStay
                                                           : &Component::OnTriggerExit;
    Send(message, [&](Component& component) { (component.*handler)(other); });
}

void SceneObject::SendCollision(const Collision& collision) {
    Send(Message::CollisionEnter, [&](Component& component) { component.OnCollisionEnter(collision); });
}

bool SceneObject::SendRootMotion() {
    return Send(Message::RootMotion, [](Component& component) { component.OnRootMotion(); });
}

void SceneObject::SendInverseKinematics() {
    Send(Message::InverseKinematics, [](Component& component) { component.OnInverseKinematics(); });
}

void SceneObject::SendApplicationPause(bool paused) {
    Send(Message::ApplicationPause, [paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneObject::SendVisibility(bool visible) {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i].component;
        if (component.Wants(Message::Visibility) && component.created && component.enabled) {
            Guarded([&] { component.OnVisibilityChanged(visible); });
        }
    }
}

}  // namespace halvex
