/*
 * Turns a source of real seconds into game time, frames and fixed physics steps. `Tick` measures
 * the real time since the last tick, `BeginFrame` adds it, scaled, to game time, and
 * `NextPhysicsStep` is then called until it returns false. `StepFraction` means something only
 * after that loop. The source is either the steady clock or a frame counter, whose time moves only
 * in `WaitForFrame`.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/log.h"

namespace halvex {
namespace {

using Seconds = std::chrono::duration<double>;

/// The physics step without a float's rounding, which would add up over hours.
constexpr double kExactStep = 0.02;

class SystemTime final : public TimeSource {
public:
    double Now() const override { return Seconds(std::chrono::steady_clock::now() - start).count(); }
    double StartDate() const override { return startDate; }

    void WaitForFrame(int framesPerSecond) override {
        const double now = Now();
        // Deadlines follow one another, so oversleeping does not add up. A late frame restarts
        // them from now instead of being caught up: at 50 frames per second with `due` at 1.00, a
        // call at 1.005 waits until 1.02, and one at 1.05 does not wait.
        due = std::max(due + 1.0 / std::max(framesPerSecond, 1), now);
        std::this_thread::sleep_for(Seconds(due - now));
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double startDate = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    double due = 0;
};

class SimulatedTime final : public TimeSource {
public:
    explicit SimulatedTime(int rate) : rate(rate) {}

    // Divides a whole count rather than summing frame lengths, which would gather rounding.
    double Now() const override { return static_cast<double>(frames) / rate; }
    double StartDate() const override { return 1'767'268'800; }  // Noon on 1 January 2026.
    void WaitForFrame(int /*framesPerSecond*/) override { ++frames; }

private:
    int rate;
    std::int64_t frames = 0;
};

}  // namespace

std::unique_ptr<TimeSource> MakeSystemTime() {
    return std::make_unique<SystemTime>();
}

std::unique_ptr<TimeSource> MakeSimulatedTime(int framesPerSecond) {
    return std::make_unique<SimulatedTime>(framesPerSecond);
}

Clock::Clock(std::unique_ptr<TimeSource> source) : source(std::move(source)) {}

void Clock::Tick() {
    const double now = source->Now();
    // Only the delta is capped. `realTime` takes the full value below, so after a stall of 3 s the
    // game moves on by 0.1 s and the rest is never made up.
    realDelta = std::min(now - realTime, static_cast<double>(kLongestFrame));
    realTime = now;
    delta = 0;
}

void Clock::BeginFrame() {
    ++frame;
    gameTime += realDelta * scale;
    frameDelta = delta = static_cast<float>(realDelta * scale);
}

bool Clock::NextPhysicsStep() {
    // With 0.05 s of game time and no steps taken, the steps at 0.02 and 0.04 are due and the one
    // at 0.06 is not. That last call puts the frame's own delta back, so stopping the loop early
    // would leave `delta` at the physics step.
    const bool due = Time::Reached(static_cast<double>(steps + 1) * kExactStep, gameTime);
    if (due) ++steps;
    delta = due ? kPhysicsStep : frameDelta;
    return due;
}

float Clock::StepFraction() const {
    // `Reached` may grant a step up to a microsecond early, which would make this slightly
    // negative without the clamp.
    return static_cast<float>(std::clamp(gameTime / kExactStep - static_cast<double>(steps), 0.0, 1.0));
}

float Time::UnscaledDelta() {
    return static_cast<float>(Clock::Get().realDelta);
}

void Time::SetScale(float scale) {
    // A negative scale would run game time backwards, and NaN would stay in its sum for good. Zero
    // is allowed and stops game time.
    if (!std::isfinite(scale) || scale < 0) return Log::Error("The time scale cannot be {}.", scale);
    Clock::Get().scale = scale;
}

}  // namespace halvex
