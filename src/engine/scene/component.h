#pragma once

#include <array>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/scene/managed_heap.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"

namespace halvex {

class Collider;
struct Collision;

/// A piece of behaviour on a scene object. Public fields are its settings: a scene or template sets them, and only
/// then brings the object to life. Its destructor runs whenever the heap is collected, so let go of things in
/// `OnDisable` or `OnDestroy`.
class Component : public Managed {
public:
    SceneObject& Object() const { return *object; }

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active, living object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// Takes this component off its object at the end of the frame.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the first step at once. Deactivating the object ends the sequence for good; on an inactive object it does
    /// not start, with an error.
    SequenceHandle StartSequence(Sequence sequence);

    /// Calls a method of this component, or a lambda, after seconds of game time and in the next frame at the
    /// earliest. Calls stack, survive deactivation and die with the component.
    template <class T>
    void CallLater(float seconds, void (T::*method)()) {
        Schedule(seconds, Callback<>(static_cast<T*>(this), method), MethodId(method));
    }
    void CallLater(float seconds, std::function<void()> function);
    /// Drops the pending delayed calls of that method.
    template <class T>
    void CancelCalls(void (T::*method)()) {
        Unschedule(MethodId(method));
    }

private:
    friend class SceneObject;
    friend class World;

    /// Once, when its object is first alive and active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame, physics or contact callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that is destroyed with it is still readable.
    virtual void OnDestroy() {}

    // The rest reach running components only. Each default body asks not to be called again, so a component pays for
    // nothing but what it overrides.
    virtual void OnPhysicsStep() { Ignore(Message::PhysicsStep); }
    virtual void OnUpdate() { Ignore(Message::Update); }
    /// After animation, with bodies at their drawn poses: the place for cameras.
    virtual void OnLateUpdate() { Ignore(Message::LateUpdate); }
    virtual void OnTriggerEnter(Collider& /*other*/) { Ignore(Message::TriggerEnter); }
    virtual void OnTriggerStay(Collider& /*other*/) { Ignore(Message::TriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) { Ignore(Message::TriggerExit); }
    virtual void OnCollisionEnter(const Collision&) { Ignore(Message::CollisionEnter); }
    /// Takes the place of the animator's own applying of root motion.
    virtual void OnRootMotion() { Ignore(Message::RootMotion); }
    virtual void OnInverseKinematics() { Ignore(Message::InverseKinematics); }
    /// The renderer on this object came into, or left, the view of all cameras.
    virtual void OnVisibilityChanged(bool /*visible*/) { Ignore(Message::Visibility); }
    virtual void OnApplicationPause(bool /*paused*/) { Ignore(Message::ApplicationPause); }
    /// The transform of `origin`, this object or one above it, was written. For the engine's own components: it comes
    /// from inside the write, so only take a note of it.
    virtual void OnMoved(const SceneObject& /*origin*/) { Ignore(Message::Moved); }

    bool Wants(Message message) const { return (interests & BitOf(message)) != 0; }
    void Ignore(Message message);
    void Schedule(float seconds, Callback<> call, MethodId method);
    void Unschedule(MethodId method);
    /// Runs the handlers that bring it in line with its own switch and its object's.
    void Synchronise();
    void EnsureStarted();

    SceneObject* object = nullptr;
    std::array<std::int32_t, 3> tickSlots{-1, -1, -1};  ///< Its places in the world's three lists.
    std::uint16_t interests = 0xffff;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool destroyed = false;
};

}  // namespace halvex
