#pragma once

#include <vector>

#include "engine/core/event.h"
#include "services/config.h"
#include "services/local/event_journal.h"

namespace halvex {

/// What the stand-ins have in place of a server: the config that steers them, a delay for their answers and a file for
/// what they are told.
struct LocalBackend : Tracked {
    explicit LocalBackend(const Config& config);

    const Config& config;
    EventJournal journal;
    bool servesAds = false;  ///< The mediation has been initialised. Until then no ad of any kind is served.

    static bool IsOnline() { return Device::InternetReachability() != Reachability::NotReachable; }

    /// Runs it at the start of a later frame, after that many seconds of real time, also while the app is paused.
    void After(float seconds, Callback<> answer);
    /// The same, after the configured latency.
    void Answer(Callback<> answer) { After(config.ads.latency, std::move(answer)); }

private:
    struct Pending {
        double due = 0;
        Callback<> answer;
    };

    void Deliver();

    std::vector<Pending> pending;  ///< The earliest first.
};

}  // namespace halvex
