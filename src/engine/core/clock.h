#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/system.h"

namespace halvex {

/// Where real time and the date come from.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// Seconds since the source was made.
    virtual double Now() const = 0;
    /// The date at which it was made, in seconds since 1970 (UTC).
    virtual double StartDate() const = 0;
    /// Lets time pass until the next frame is due.
    virtual void WaitForFrame(int framesPerSecond) = 0;
};

std::unique_ptr<TimeSource> MakeSystemTime();
/// Starts at a fixed date, and makes every frame last exactly the same without waiting for it.
std::unique_ptr<TimeSource> MakeSimulatedTime(int framesPerSecond = 60);

/// Turns real time into frames and physics steps of game time. Game code reads it through `Time`.
class Clock : public System<Clock> {
public:
    static constexpr float kPhysicsStep = 0.02f;  ///< Seconds of game time.
    static constexpr float kLongestFrame = 0.1f;  ///< Seconds of real time that one frame can count.

    explicit Clock(std::unique_ptr<TimeSource> source);

    TimeSource& Source() { return *source; }
    /// Reads the source. Real time always passes; game time and the frame count wait for `BeginFrame`.
    void Tick();
    /// Counts the real time of the last tick as a frame of the game.
    void BeginFrame();
    /// Begins the next physics step of this frame, or ends the stepping when none is due.
    bool NextPhysicsStep();
    /// How far game time is into the next physics step, from 0 to 1.
    float StepFraction() const;

private:
    friend struct Time;

    std::unique_ptr<TimeSource> source;
    double realTime = 0;
    double realDelta = 0;
    double gameTime = 0;
    std::int64_t frame = 0;
    std::int64_t steps = 0;
    float frameDelta = 0;
    float delta = 0;
    float scale = 1;
};

struct Time {
    /// Seconds of game time since the start. It follows the time scale and stands still while the app is paused.
    static double Now() { return Clock::Get().gameTime; }
    /// Seconds of game time that this frame, or this physics step, stands for.
    static float Delta() { return Clock::Get().delta; }
    /// Seconds of real time from the start to this frame, pauses included.
    static double RealNow() { return Clock::Get().realTime; }
    /// Seconds of real time that this frame counts: `Delta` without the time scale.
    static float UnscaledDelta();
    /// Seconds since 1970 (UTC).
    static double Date() { return Clock::Get().source->StartDate() + RealNow(); }
    static std::int64_t Frame() { return Clock::Get().frame; }

    static float Scale() { return Clock::Get().scale; }
    static void SetScale(float scale);

    /// Whether a moment has come, allowing for the rounding in a sum of frames.
    static bool Reached(double moment, double now = Now()) { return now >= moment - 1e-6; }
};

}  // namespace halvex
