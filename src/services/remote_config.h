#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"

namespace halvex {

/// A remote value is a text, which each reader takes in its own way. A reading that does not fit throws.
struct RemoteValue {
    std::string text;

    double AsDouble() const;
    /// Truncated toward zero. What is not finite, or does not fit 32 bits, is unreadable.
    int AsInt() const;
    bool AsBoolean() const;
};

using RemoteValues = std::map<std::string, RemoteValue>;

enum class TaskOutcome { Completed, Faulted, Canceled };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    double fetchTime = 0;         ///< Seconds since 1970 (UTC).
    double throttledEndTime = 0;  ///< Likewise.
};

/// The analytics SDK's remote configuration. It answers later and on the main thread; any operation may throw.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Asks the service, unless what was last fetched is younger than that many seconds.
    virtual void Fetch(double cacheExpiration, Callback<TaskOutcome> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Makes the fetched values the ones that `AllValues` gives.
    virtual void Activate(Callback<> done) = 0;
    virtual RemoteValues AllValues() const = 0;
};

}  // namespace halvex
