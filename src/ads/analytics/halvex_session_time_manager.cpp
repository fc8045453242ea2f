/*
 * Follows the session time and sends one event for each threshold passed. `setUpThresholds` builds
 * the list in rising order, and `CalculateSession` walks it with `currentThresholdIndex`. Either a
 * sequence calls it once a second or `OnUpdate` calls it every frame, depending on
 * `sessionTimeMethod`.
 */
#include "ads/analytics/halvex_session_time_manager.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "services/analytics.h"
#include "services/services.h"

namespace halvex {
namespace {

/// By the value of `SessionThreshold`.
constexpr std::array kEventNames{
    "Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes", "Session_15_Minutes",
    "Session_20_Minutes", "Session_25_Minutes", "Session_30_Minutes", "Session_35_Minutes",
    "Session_40_Minutes", "Session_45_Minutes", "Session_50_Plus",
};

}  // namespace

void HalvexSessionTimeManager::OnCreate() {
    setUpThresholds();
    BeginSession();
}

void HalvexSessionTimeManager::OnUpdate() {
    if (startSession && sessionTimeMethod == SessionTimeMethods::EveryFrame) CalculateSession();
}

// The value of the state is the row in `kEventNames`: 2 minutes take row 0, 5 take row 1 and 50
// take row 10, the last. `maxSessionThreshold` must therefore stay below 55, or the lookup throws.
void HalvexSessionTimeManager::setUpThresholds() {
    sessionThresholds.push_back({2, SessionThreshold::Session_2_Minutes});
    for (int minutes = 5; minutes <= maxSessionThreshold; minutes += 5) {
        sessionThresholds.push_back({minutes, static_cast<SessionThreshold>(minutes / 5)});
    }
}

void HalvexSessionTimeManager::BeginSession() {
    const bool chained = sessionTimeMethod == SessionTimeMethods::SecondChain;
    if (chained || sessionTimeMethod == SessionTimeMethods::EveryFrame) startSession = true;
    if (chained) StartSequence(AnalyzeSession());
}

Sequence HalvexSessionTimeManager::AnalyzeSession() {
    co_await WaitRealTime(1);
    while (startSession) {
        CalculateSession();
        co_await WaitRealTime(1);
    }
}

// Reads the clock instead of counting calls, so the rate of calls does not alter the time. At 125
// seconds it gives 2 minutes and 5 seconds.
void HalvexSessionTimeManager::CalculateSession() {
    sessionTime = static_cast<float>(std::trunc(Time::RealNow()));
    sessionMinutes = std::floor(sessionTime / 60);
    sessionSeconds = std::fmod(sessionTime, 60.0f);

    if (currentThresholdIndex >= std::ssize(sessionThresholds)) {
        // Ends both ways of being called: the loop in `AnalyzeSession` and the test in `OnUpdate`.
        startSession = false;
        return;
    }
    SessionThresholdProperity& next = sessionThresholds[currentThresholdIndex];
    if (sessionMinutes < static_cast<float>(next.SessionThreshold)) return;
    next.isDone = true;
    SendAnalytics(kEventNames.at(static_cast<std::size_t>(next.thresholdsState)));
    // One threshold at most is passed in each call. If the clock has jumped over several, the
    // following calls catch up one by one.
    ++currentThresholdIndex;
}

void HalvexSessionTimeManager::SendAnalytics(std::string_view eventName) {
    Log::Info("Halvex_Event {}", eventName);
    Services::Get().analytics->LogEvent(eventName);
}

}  // namespace halvex
