#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

class Lane;
class PedestrianCrossing;
class TrafficDriver;

/// What a junction's lights show. The two streets take turns, and each arm is named by its number, clockwise from
/// north.
struct Signals {
    enum class Stage { Walk, Green, Amber, AllRed };
    static constexpr int kStages = 4;

    int street = 0;  ///< Whose turn it is: 0 runs north and south, 1 east and west.
    Stage stage = Stage::AllRed;

    bool IsGreen(int arm) const { return arm % 2 == street && stage <= Stage::Green; }
    bool IsAmber(int arm) const { return arm % 2 == street && stage == Stage::Amber; }
    /// People set off across the waiting street at the start of the other's turn, and are over when that ends.
    bool IsWalk(int arm) const { return arm % 2 != street && stage == Stage::Walk; }
};

/// Runs the lights of a junction, and lets a car in only when its whole way through is free.
class Junction : public Component {
public:
    bool hasLights = true;                                            ///< A mere bend has none.
    std::array<float, Signals::kStages> durations{5, 7, 2.2f, 1.3f};  ///< Seconds of each stage.
    float headStart = 0;                                              ///< Seconds into the cycle at which it begins.
    std::array<Ref<PedestrianCrossing>, 4> crossings;                 ///< By arm, where there is one.
    Event<Signals> changed;

    const Signals& Shown() const { return signals; }
    bool IsGreen(int arm) const { return !hasLights || signals.IsGreen(arm); }
    /// Whether neither a car nor a pedestrian is on that way, whatever the lights say.
    bool IsFree(const Lane& way) const;
    /// From `Enter` to `Leave`, no car whose way crosses this one is let in.
    void Enter(const TrafficDriver& car, const Lane& way);
    void Leave(const TrafficDriver& car);

private:
    struct Holder {
        Ref<const TrafficDriver> car;  ///< Leaves before it is disabled.
        const Lane* way = nullptr;     ///< One of the lanes of that car's traffic.
    };

    void OnEnable() override;
    Sequence Cycle();

    Signals signals;
    std::vector<Holder> holders;
};

}  // namespace halvex
