/*
 * Delayed calls and coroutines wait in two lists, which the Run functions walk. Step takes a
 * coroutine from one pause to the next, notes when it may go on and, once it has finished, steps
 * those that await it. Cancelling or stopping only marks an entry, and RunCalls and RunSequences
 * erase after their walk, so entries can be added or stopped from inside one.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

namespace halvex {

bool SequenceHandle::IsRunning() const {
    return Scheduler::Get().IsRunning(*this);
}

void SequenceHandle::Stop() const {
    Scheduler::Get().Stop(*this);
}

// The coroutine then counts as done, so Step ends it like one that returned, and its waiters go
// on.
void Sequence::promise_type::unhandled_exception() noexcept {
    LogCurrentException();
}

void Scheduler::AddCall(float seconds, Callback<> call, MethodId method) {
    calls.push_back({std::move(call), method, Time::Now() + seconds, Time::Frame()});
}

void Scheduler::CancelCalls(Lifetime owner, MethodId method) {
    for (Call& call : calls) {
        if (call.callback.OwnerLifetime() == owner && call.method == method) call.callback = {};
    }
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        // A call asked for in this frame waits for a later one, even with zero seconds. The
        // callback is moved out before it runs, as it may add calls and so reallocate the list.
        if (calls[i].frame < Time::Frame() && Time::Reached(calls[i].due)) std::exchange(calls[i].callback, {})();
    }
    std::erase_if(calls, [](const Call& call) { return !call.callback; });
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    const SequenceHandle handle{++lastId};
    // Runs to the first pause before the handle is returned. The list holds pointers, so this
    // entry stays put if the step starts further sequences.
    Step(*sequences.emplace_back(std::make_unique<Running>(Running{std::move(sequence), owner, handle.id})));
    return handle;
}

Scheduler::Running* Scheduler::Find(SequenceHandle handle) const {
    // Ids rise and erasing keeps their order, so a binary search works. Among ids 3, 5 and 9, a
    // search for 4 lands on 5, which the comparison below rejects.
    const auto found = std::partition_point(sequences.begin(), sequences.end(),
                                            [handle](const auto& running) { return running->id < handle.id; });
    return found != sequences.end() && (*found)->id == handle.id ? found->get() : nullptr;
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    const Running* running = Find(handle);
    return running && !running->ended && running->owner;
}

void Scheduler::Stop(SequenceHandle handle) {
    if (Running* running = Find(handle)) running->ended = true;
}

void Scheduler::StopAllOn(const SceneObject& object) {
    for (const auto& running : sequences) {
        if (running->owner && &running->owner->Object() == &object) running->ended = true;
    }
}

bool Scheduler::IsDue(const Running& running) const {
    switch (running.Awaited().kind) {
        case Pause::Kind::GameTime: return running.frame < Time::Frame() && Time::Reached(running.due);
        case Pause::Kind::RealTime: return running.frame < Time::Frame() && Time::Reached(running.due, Time::RealNow());
        // Covers an awaited sequence that was stopped or lost its owner; one that finishes has its
        // waiters stepped by Step.
        case Pause::Kind::Sequence: return !IsRunning(running.Awaited().sequence);
        case Pause::Kind::EndOfFrame: break;
    }
    return false;
}

void Scheduler::Step(Running& running) {
    running.stepping = true;
    running.sequence.coroutine.resume();
    running.stepping = false;

    if (!running.sequence.coroutine.done()) {
        const Pause& pause = running.Awaited();
        running.due = (pause.kind == Pause::Kind::RealTime ? Time::RealNow() : Time::Now()) + pause.seconds;
        running.frame = Time::Frame();
        return;
    }
    // Set before the waiters go on, so that one awaiting this handle again does not pause.
    running.ended = true;
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        Running& waiter = *sequences[i];
        // Ids start at 1 and the other kinds of pause carry 0, so the kind needs no test.
        if (waiter.IsWaiting() && waiter.Awaited().sequence.id == running.id) Step(waiter);
    }
}

void Scheduler::RunSequences() {
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        if (sequences[i]->IsWaiting() && IsDue(*sequences[i])) Step(*sequences[i]);
    }
    // Must not be reached from within a step: a stepping sequence does not count as waiting and
    // would be destroyed while it runs.
    std::erase_if(sequences, [](const auto& running) { return !running->IsWaiting(); });
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        Running& running = *sequences[i];
        if (running.IsWaiting() && running.Awaited().kind == Pause::Kind::EndOfFrame) Step(running);
    }
}

}  // namespace halvex
