/*
 * Steps the lights through their stages in a coroutine, and keeps a list of the cars inside. A
 * driver asks `IsFree` before it calls `Enter`, which checks nothing itself, and calls `Leave`
 * afterwards to open the crossing ways again.
 */
#include "traffic/junction.h"

#include <algorithm>

#include "traffic/lane.h"
#include "traffic/pedestrian_crossing.h"
#include "traffic/traffic_driver.h"

namespace halvex {

void Junction::OnEnable() {
    if (hasLights) StartSequence(Cycle());
}

Sequence Junction::Cycle() {
    // A head start longer than a stage carries over to the next: 6 seconds use up the 5 of Walk
    // and 1 of Green, so the first wait is 6 seconds of Green.
    float skipped = headStart;
    for (int step = 0;; step = (step + 1) % (2 * Signals::kStages)) {
        const float seconds = durations[step % Signals::kStages] - skipped;
        skipped = std::max(-seconds, 0.0f);
        if (seconds <= 0) continue;

        // Steps 0 to 3 are the turn of street 0, and 4 to 7 that of street 1.
        signals = {step / Signals::kStages, static_cast<Signals::Stage>(step % Signals::kStages)};
        for (int arm = 0; arm < 4; ++arm) {
            if (crossings[arm]) crossings[arm]->SetWalk(signals.IsWalk(arm));
        }
        changed.Raise(signals);
        co_await Wait(seconds);
    }
}

bool Junction::IsFree(const Lane& way) const {
    for (const int arm : {way.entryArm, way.exitArm}) {
        // While a zebra shows walk, somebody may step onto it too late for a car that is turning in to stop.
        if (crossings[arm] && (signals.IsWalk(arm) || crossings[arm]->IsOccupied())) return false;
    }
    return std::none_of(holders.begin(), holders.end(),
                        [&way](const Holder& other) { return way.Crosses(*other.way); });
}

void Junction::Enter(const TrafficDriver& car, const Lane& way) {
    holders.push_back({car, &way});
}

void Junction::Leave(const TrafficDriver& car) {
    std::erase_if(holders, [&car](const Holder& holder) { return holder.car.Get() == &car; });
}

}  // namespace halvex
