#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/block_pool.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/managed_heap.h"
#include "engine/scene/tag.h"

namespace halvex {

class Collider;
class Component;
struct Collision;

/// The callbacks that a component gets only if it overrides them.
enum class Message : std::uint8_t {
    PhysicsStep,
    Update,
    LateUpdate,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    RootMotion,
    InverseKinematics,
    Visibility,
    ApplicationPause,
    Moved,
};

constexpr std::uint16_t BitOf(Message message) {
    return static_cast<std::uint16_t>(1u << static_cast<int>(message));
}

class SceneObject;
/// What a move or a message walks through, so it is kept with the rest of a crowd's objects.
using SceneObjects = std::vector<std::unique_ptr<SceneObject>, BlockPool::Allocator<std::unique_ptr<SceneObject>>>;

/// A named node of the scene with a transform, which owns its children and its components.
class SceneObject final : public Managed {
public:
    /// A new top object. While a scene is being built it comes to life with the scene, otherwise at once.
    static SceneObject& Create(std::string name);
    ~SceneObject() override;

    std::string name;
    Tag tag;        ///< May be set from any text, which it need not outlive.
    int layer = 0;  ///< Read by colliders when they are enabled. A new child starts on its parent's.

    // Life

    /// The object's own switch.
    bool IsActive() const { return activeSelf; }
    /// Alive, switched on, and so is everything above it.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// Destroys it, with everything below it, at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether it, or something above it, is to be destroyed at the end of this frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    /// Lets the top object of this hierarchy survive scene loads.
    void KeepAcrossScenes() { Root().kept = true; }

    // Hierarchy

    SceneObject& AddChild(std::string childName, const Vec3& position = kZero, const Quat& rotation = kUnturned);
    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// An empty parent makes it a top object.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// The first object of that name below this one, active or not.
    Ref<SceneObject> Find(std::string_view childName) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const {
        for (const SceneObject* above = this; above; above = above->parent) {
            if (above == &ancestor) return true;
        }
        return false;
    }
    /// Visits this object and all below it, parents first. The visitor leaves the hierarchy as it is.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& child : children) child->Visit(visitor);
    }

    // Components. A look-up takes a component class or an interface, and includes inactive objects.

    /// On a living, active object the component's creation and enable handlers run inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(component.release());
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const Attached& attached : components) {
            if (T* found = dynamic_cast<T*>(attached.component)) return {found, attached.lifetime};
        }
        return {};
    }
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetComponentInChildren<T>();
        return found;
    }
    /// Those of this object and of all below it, in scene order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() {
        std::vector<Ref<T>> all;
        Visit([&all](const SceneObject& object) {
            for (const Attached& attached : object.components) {
                if (T* found = dynamic_cast<T*>(attached.component)) all.emplace_back(found, attached.lifetime);
            }
        });
        return all;
    }

    // Transform, in world space unless it says local. A value that is not finite is refused with an error.

    const Vec3& LocalPosition() const { return local.position; }
    const Quat& LocalRotation() const { return local.rotation; }
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, local.rotation}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({local.position, rotation}); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(const Vec3& scale);

    const Pose& WorldPose() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// The product of the scales from the top down; it knows no shear.
    Vec3 Scale() const {
        if (stale) Refresh();
        return worldScale;
    }
    Vec3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Pose& pose);
    Vec3 ToWorld(const Vec3& localPoint) const { return Position() + Rotation() * (Scale() * localPoint); }
    Vec3 ToLocal(const Vec3& worldPoint) const { return Inverse(Rotation()) * (worldPoint - Position()) / Scale(); }

    // For the engine's systems: each tells the running components of this object, in their order.

    /// False when it is known that no component here would listen.
    bool Wants(Message message) const { return (interests & BitOf(message)) != 0; }
    /// `message` is one of the three trigger messages.
    void SendTrigger(Message message, Collider& other);
    void SendCollision(const Collision& collision);
    /// Tells whether a component took the root motion on itself.
    bool SendRootMotion();
    void SendInverseKinematics();
    void SendApplicationPause(bool paused);
    /// Also reaches components that a deactivation has just stopped.
    void SendVisibility(bool visible);
    /// For a system that is about to move many objects in turn: a move reaches the object, the lists of its components
    /// and children, its listeners and its children in that order, each found through the one before. Stage 0 fetches
    /// the lists, stage 1 what they name, and stages 2 and 3 the same for the children. Each stage needs the one before
    /// it to have arrived, and the object itself before stage 0.
    void PrefetchMove(int stage) const;
    /// The same for a contact or trigger message: stage 0 fetches the list of components, stage 1 those that listen.
    void PrefetchContact(int stage) const;

private:
    friend class Component;
    friend class World;

    struct Attached {
        Component* component;  ///< Owned.
        Lifetime lifetime;
    };

    explicit SceneObject(std::string name);
    void Attach(Component* component);
    void Refresh() const;
    bool IsAtOrigin() const {
        if (stale) Refresh();
        return atOrigin;
    }
    bool Accepts(const Pose& pose) const;
    void Moved(const SceneObject& origin);
    void UpdateActivity();
    void CollectChanged(std::vector<SceneObject*>& changed);
    SceneObjects& Siblings();
    std::unique_ptr<SceneObject> Detach();
    void Synchronise();
    void UpdateInterests();
    template <class Call>
    bool Send(Message message, Call call);

    Pose local;
    Vec3 localScale = kOne;
    mutable Pose world;
    mutable Vec3 worldScale = kOne;
    std::uint16_t interests = 0;
    // Bit i is set while component i may want to hear of moves, or of contacts. Those beyond the sixteenth are all
    // asked.
    std::uint16_t movedListeners = 0;
    std::uint16_t contactListeners = 0;
    // These two are written by whoever first reads the world pose, jobs included, so each keeps a byte of its own.
    mutable bool stale = true;
    mutable bool atOrigin = false;  ///< The world pose is the origin, at a scale of one.
    // These change on the main thread only. Every pedestrian is a dozen objects or so, which bits keep smaller.
    bool activeSelf : 1 = true;
    bool activeInHierarchy : 1 = false;
    bool dormant : 1 = false;  ///< Being built or being destroyed: neither it nor anything below it is alive.
    bool doomed : 1 = false;
    bool kept : 1 = false;
    bool hasSequences : 1 = false;
    bool localAtOrigin : 1 = true;  ///< The local pose is the origin, at a scale of one.
    /// Those of `contactListeners` that want to hear that a trigger stays touched, which is told at every step.
    std::uint16_t stayListeners = 0;
    SceneObject* parent = nullptr;
    SceneObjects children;
    std::vector<Attached, BlockPool::Allocator<Attached>> components;
};

}  // namespace halvex
