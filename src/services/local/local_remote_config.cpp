/*
 * Imitates a remote configuration in two steps: `Fetch` fills `fetched`, and `Activate` copies
 * that to `active`, which `AllValues` gives.
 */
#include "services/local/local_remote_config.h"

#include "engine/core/clock.h"

namespace halvex {
namespace {

constexpr double kThrottleTime = 3600;  ///< Seconds.

}  // namespace

void LocalRemoteConfig::Fetch(double /*cacheExpiration*/, Callback<TaskOutcome> done) {
    backend.Answer({this, [this, done] { done(FinishFetch()); }});
}

TaskOutcome LocalRemoteConfig::FinishFetch() {
    const double now = Time::Date();
    switch (LocalBackend::IsOnline() ? backend.config.remote.status : RemoteAnswer::Error) {
        case RemoteAnswer::Success:
            // Only this case replaces `fetched`. After the others the values of the last success
            // stay, and can still be activated.
            fetched = backend.config.remote.values;
            lastFetch = {FetchStatus::Success, FetchFailureReason::None, now};
            break;
        case RemoteAnswer::Error: lastFetch = {FetchStatus::Failure, FetchFailureReason::Error, now}; break;
        case RemoteAnswer::Throttled:
            lastFetch = {FetchStatus::Failure, FetchFailureReason::Throttled, now, now + kThrottleTime};
            break;
        case RemoteAnswer::Pending: lastFetch = {FetchStatus::Pending}; break;
    }
    // Pending comes out as Completed, so it takes `LastFetch` to tell it from a success.
    return lastFetch.status == FetchStatus::Failure ? TaskOutcome::Faulted : TaskOutcome::Completed;
}

void LocalRemoteConfig::Activate(Callback<> done) {
    const auto activate = [this, done] {
        active = fetched;
        done();
    };
    // It needs no network, and so has no latency.
    backend.After(0, {this, activate});
}

}  // namespace halvex
