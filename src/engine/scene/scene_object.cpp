/*
 * Holds the tree of scene objects together and keeps what is derived from it up to date: activity,
 * world poses and the masks of who listens to what. A change of activity is first worked out for
 * the whole subtree, and then each changed object synchronises its components. A write to a local
 * pose only marks the poses from there down as stale and tells the listeners; `Refresh` later
 * derives the world pose from the parent's. Messages to handlers mostly go through `Send`, which
 * uses the masks to pass over components that have ignored them. A parent owns its children, and
 * the world owns the roots.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace halvex {
namespace {

// The listener masks have a bit for each of the first 16 components; later ones have none and are
// looked at each time.
constexpr std::size_t kListenerBits = 16;
constexpr std::uint16_t kContactMessages = BitOf(Message::TriggerEnter) | BitOf(Message::TriggerStay) |
                                           BitOf(Message::TriggerExit) | BitOf(Message::CollisionEnter);

/// Visits, in order, the places below `count` that the mask names, and all those beyond the reach of a mask.
template <class Visit>
void ForEachListener(unsigned mask, std::size_t count, Visit&& visit) {
    // `mask & (mask - 1)` drops the lowest set bit: 0b101 visits place 0, becomes 0b100 and visits
    // place 2. Places come in rising order, so the first at or past `count` ends the walk; `count`
    // is then below 16, and nothing lies beyond the mask.
    for (; mask != 0; mask &= mask - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(mask));
        if (i >= count) return;
        visit(i);
    }
    for (std::size_t i = kListenerBits; i < count; ++i) visit(i);
}

// Compared exactly, without a tolerance, because `Refresh` copies poses unchanged on the strength
// of it.
inline bool IsOrigin(const Pose& pose, const Vec3& scale) {
    return pose.position == kZero && pose.rotation == kUnturned && scale == kOne;
}

}  // namespace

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
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActivity();
}

void SceneObject::Destroy() {
    if (doomed) return;
    doomed = true;
    World::Get().Doom(*this);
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
    // The tree above bears on a child only through its parent's flag, so where this object stays
    // as it was, so does all below it. Parents are listed before their children.
    if (activeInHierarchy == active) return;
    activeInHierarchy = active;
    changed.push_back(this);
    for (const auto& child : children) child->CollectChanged(changed);
}

void SceneObject::Synchronise() {
    if (!activeInHierarchy && hasSequences) {
        hasSequences = false;
        Scheduler::Get().StopAllOn(*this);
    }
    // A handler may attach a component and so move the array: hence the index, and the count taken
    // beforehand. `Attach` synchronises the newcomer itself.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) components[i].component->Synchronise();
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& position, const Quat& rotation) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Copied without `UpdateActivity`, since the child has no components yet and so no handlers to
    // run.
    child.activeInHierarchy = activeInHierarchy;
    child.SetLocalPose({position, rotation});
    return child;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

SceneObjects& SceneObject::Siblings() {
    return parent ? parent->children : World::Get().roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    // Moved out before `erase`, which would otherwise destroy the object along with its place.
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
    // `parent` is already the new one here, so this is the new parent's list, or the world's roots
    // for null.
    Siblings().push_back(std::move(self));
    if (keepWorldPose) {
        // A world scale of 3 under a parent scaled by 2 becomes a local 1.5.
        SetLocalScale(parent ? scale / parent->Scale() : scale);
        SetPose(pose);
    } else {
        Moved(*this);
    }
    // Comes last, because its handlers may run game code, which then finds the object in its new
    // place and pose.
    UpdateActivity();
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}.", name, index));
    return *children[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view childName) const {
    // Depth first: with children A and X, and another X below A, the one below A is found. The
    // object's own name is not tried.
    for (const auto& child : children) {
        if (child->name == childName) return *child;
        if (const Ref<SceneObject> found = child->Find(childName)) return found;
    }
    return {};
}

void SceneObject::Attach(Component* component) {
    // Most objects keep their few components for life, so room to spare would be wasted.
    constexpr std::size_t kFew = 16;
    if (components.size() < kFew) components.reserve(components.size() + 1);
    components.push_back({component, component->GetLifetime()});
    // `Synchronise` has to come last: it may run `OnCreate` and `OnEnable` at once, and those need
    // `object` and the masks in place.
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
    // A refused pose leaves the old one standing; a NaN let in would spread to the world poses
    // below.
    if (!Accepts(pose)) return;
    local = pose;
    // Rotations that are multiplied frame after frame drift from unit length.
    if (std::abs(glm::dot(local.rotation, local.rotation) - 1) > 1e-5f) local.rotation = glm::normalize(local.rotation);
    localAtOrigin = IsOrigin(local, localScale);
    Moved(*this);
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    // Passed as the position of a pose, just to have its three numbers checked.
    if (!Accepts({scale})) return;
    localScale = scale;
    localAtOrigin = IsOrigin(local, localScale);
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

// Most objects stand at the origin of their parent, or under one that stands at the world's: a character's trigger
// below the character, the character below the holder of the crowd. Either gives the pose as it is, to the bit.
void SceneObject::Refresh() const {
    if (parent && localAtOrigin) {
        world = parent->WorldPose();
        worldScale = parent->worldScale;
    } else if (!parent || parent->IsAtOrigin()) {
        world = local;
        worldScale = localScale;
    } else {
        world = {parent->ToWorld(local.position), parent->world.rotation * local.rotation};
        worldScale = parent->worldScale * localScale;
    }
    atOrigin = IsOrigin(world, worldScale);
    stale = false;
}

// Each component lies on a cache line of its own, and few listen: a walker's colliders are three of its thirteen. So
// only those that the mask names are visited.
void SceneObject::Moved(const SceneObject& origin) {
    // Set before the listeners are told. The children are marked only after that, so a handler
    // cannot count on the poses below.
    stale = true;
    for (const auto& child : children) __builtin_prefetch(child.get());
    ForEachListener(movedListeners, components.size(), [&](std::size_t i) {
        Component& component = *components[i].component;
        if (component.Wants(Message::Moved) && component.running) component.OnMoved(origin);
    });
    for (const auto& child : children) child->Moved(origin);
}

// Each stage follows pointers that the one before has fetched: 0 asks for the arrays, 1 goes
// through them to the components and children. From 2 on the children do the same two steps, so
// that 5 becomes 3 for the children and 1 for the grandchildren.
void SceneObject::PrefetchMove(int stage) const {
    if (stage == 0) {
        if (movedListeners != 0) __builtin_prefetch(components.data() + std::countr_zero(movedListeners));
        __builtin_prefetch(children.data());
    } else if (stage == 1) {
        ForEachListener(movedListeners, components.size(),
                        [&](std::size_t i) { __builtin_prefetch(components[i].component); });
        for (const auto& child : children) Prefetch(*child);
    } else {
        for (const auto& child : children) child->PrefetchMove(stage - 2);
    }
}

void SceneObject::PrefetchContact(int stage) const {
    if (stage == 0) {
        if (contactListeners != 0) __builtin_prefetch(components.data() + std::countr_zero(contactListeners));
    } else {
        ForEachListener(contactListeners, components.size(),
                        [&](std::size_t i) { __builtin_prefetch(components[i].component); });
    }
}

// Rebuilt as a whole from the components' own bits, so it has to follow a change to those bits or
// to the list, as in `Attach` and `Component::Ignore`.
void SceneObject::UpdateInterests() {
    unsigned all = 0;
    unsigned moves = 0;
    unsigned contacts = 0;
    unsigned stays = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const unsigned wanted = components[i].component->interests;
        all |= wanted;
        const unsigned place = i < kListenerBits ? 1u << i : 0;
        if ((wanted & BitOf(Message::Moved)) != 0) moves |= place;
        if ((wanted & kContactMessages) != 0) contacts |= place;
        if ((wanted & BitOf(Message::TriggerStay)) != 0) stays |= place;
    }
    interests = static_cast<std::uint16_t>(all);
    movedListeners = static_cast<std::uint16_t>(moves);
    contactListeners = static_cast<std::uint16_t>(contacts);
    stayListeners = static_cast<std::uint16_t>(stays);
}

// Tells whether a handler of a component's own was reached: the default bodies call `Ignore`, so
// whoever still wants the message after the call has overridden it.
template <class Call>
bool SceneObject::Send(Message message, Call call) {
    if (!Wants(message)) return false;
    bool heard = false;
    const auto tell = [&](std::size_t i) {
        Component& component = *components[i].component;
        if (!component.Wants(message)) return;
        // Comes before the test of `running`, since `OnStart` may switch the component off again.
        component.EnsureStarted();
        if (!component.running) return;
        Guarded([&] { call(component); });
        heard = heard || component.Wants(message);
    };
    // The mask is taken before the first call, which may add components: those are not told.
    const unsigned mask = message == Message::TriggerStay            ? stayListeners
                          : (BitOf(message) & kContactMessages) != 0 ? contactListeners
                                                                     : 0xffffu;
    ForEachListener(mask, components.size(), tell);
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
        // Asks for `created` and `enabled` rather than `running`: `Stage::Remove` sends false for
        // a visible renderer that leaves, and on a deactivated object the other components may
        // have stopped by then. Nor does it wait for `OnStart`.
        if (component.Wants(Message::Visibility) && component.created && component.enabled) {
            Guarded([&] { component.OnVisibilityChanged(visible); });
        }
    }
}

}  // namespace halvex
