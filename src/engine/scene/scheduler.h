#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

/// Runs what waits for a later frame: delayed calls and sequences, each in the order in which they were started.
class Scheduler : public System<Scheduler> {
public:
    void AddCall(float seconds, Callback<> call, MethodId method = {});
    void CancelCalls(Lifetime owner, MethodId method);
    void RunCalls();

    SequenceHandle Start(Component& owner, Sequence sequence);
    bool IsRunning(SequenceHandle handle) const;
    void Stop(SequenceHandle handle);
    void StopAllOn(const SceneObject& object);
    void RunSequences();
    void RunEndOfFrame();

private:
    struct Call {
        Callback<> callback;
        MethodId method;
        double due = 0;
        std::int64_t frame = 0;  ///< In which it was asked for.
    };

    struct Running {
        Sequence sequence;
        Ref<Component> owner;
        std::uint64_t id = 0;
        double due = 0;
        std::int64_t frame = 0;  ///< Of its last step.
        bool stepping = false;
        bool ended = false;

        bool IsWaiting() const { return !ended && !stepping && owner; }
        const Pause& Awaited() const { return sequence.coroutine.promise().pause; }
    };

    Running* Find(SequenceHandle handle) const;
    bool IsDue(const Running& running) const;
    void Step(Running& running);

    std::vector<Call> calls;
    std::vector<std::unique_ptr<Running>> sequences;  ///< By rising id.
    std::uint64_t lastId = 0;
};

}  // namespace halvex
