#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace halvex {

/// Names a started sequence. `co_await handle;` goes on when that has ended or been stopped, at once if it already has.
struct SequenceHandle {
    std::uint64_t id = 0;

    bool IsRunning() const;
    /// Ends it for good; a step that is running finishes first.
    void Stop() const;
};

/// What a sequence waits for. Keep each `co_await` a statement of its own: g++ 12 miscompiles anything fancier.
struct Pause {
    enum class Kind : std::uint8_t { GameTime, RealTime, EndOfFrame, Sequence };
    Kind kind = Kind::GameTime;
    float seconds = 0;
    SequenceHandle sequence;
};

/// Seconds of game time, and at least until the next frame.
inline Pause Wait(float seconds) {
    return {Pause::Kind::GameTime, seconds};
}
inline Pause WaitRealTime(float seconds) {
    return {Pause::Kind::RealTime, seconds};
}
inline Pause NextFrame() {
    return Wait(0);
}
/// After this frame has been drawn; from there, after the next one.
inline Pause EndOfFrame() {
    return {Pause::Kind::EndOfFrame};
}

/// A timed sequence: a coroutine method of a component, started with `Component::StartSequence`. Take its arguments by
/// value, and scene objects as `Ref`s.
class [[nodiscard]] Sequence {
public:
    struct Suspension {
        bool over = false;
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Pause pause;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;

        Suspension await_transform(Pause next) {
            pause = next;
            return {};
        }
        Suspension await_transform(SequenceHandle other) {
            pause = {Pause::Kind::Sequence, 0, other};
            return {!other.IsRunning()};
        }
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

}  // namespace halvex
