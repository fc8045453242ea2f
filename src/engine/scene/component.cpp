/*
 * Keeps the `created`, `running` and `started` flags in step with the component's own switch and
 * its object's activity, and runs the handlers that go with each change. Sequences and delayed
 * calls are passed on to the scheduler, destruction and enlisting to the world.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace halvex {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object) Synchronise();
}

void Component::Destroy() {
    if (!std::exchange(doomed, true)) World::Get().Doom(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!object->IsActiveInHierarchy()) {
        Log::Error("A sequence cannot start on the inactive object {}.", object->name);
        return {};
    }
    // Set before `Start`, whose first step runs at once and may deactivate the object: without the
    // flag, `SceneObject::Synchronise` would skip `StopAllOn`.
    object->hasSequences = true;
    return Scheduler::Get().Start(*this, std::move(sequence));
}

void Component::CallLater(float seconds, std::function<void()> function) {
    Schedule(seconds, {this, std::move(function)}, {});
}

void Component::Schedule(float seconds, Callback<> call, MethodId method) {
    Scheduler::Get().AddCall(seconds, std::move(call), method);
}

void Component::Unschedule(MethodId method) {
    Scheduler::Get().CancelCalls(GetLifetime(), method);
}

void Component::Ignore(Message message) {
    interests &= static_cast<std::uint16_t>(~BitOf(message));
    object->UpdateInterests();
}

// A handler may switch things again, which runs this anew: each step therefore looks at the state as it is now.
void Component::Synchronise() {
    if (object->IsActiveInHierarchy() && !created) {
        created = true;
        Guarded([this] { OnCreate(); });
    }
    if (running == (enabled && object->IsActiveInHierarchy())) return;
    // Flipped before the handler runs: if `OnEnable` calls `SetEnabled(false)`, the nested run
    // finds `running` true, flips it back and runs `OnDisable` there and then.
    running = !running;
    if (running) {
        World::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        World::Get().Delist(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::EnsureStarted() {
    if (running && !std::exchange(started, true)) Guarded([this] { OnStart(); });
}

}  // namespace halvex
