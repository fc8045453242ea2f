/*
 * Waits in steps of one real second and compares the tick with a table of milestones. A milestone
 * whose switch is on sends its analytics event, updates `currentMinutes` and raises its static
 * event, in that order. The counting ends after the last milestone.
 */
#include "ads/analytics/halvex_session_analytics_manager.h"

#include <array>
#include <exception>

#include "ads/analytics/halvex_analysis_manager.h"
#include "engine/core/log.h"
#include "services/services.h"

namespace halvex {
namespace {

using Manager = HalvexSessionAnalyticsManager;

struct Milestone {
    std::string_view eventName;
    int minute;
    // A pointer to member, so that the constant table can read the switches of whichever instance
    // is counting.
    bool Manager::*isOn;
    const Event<>* reached;
};

/// In the order of `SessionThreshold`.
constexpr std::array kMilestones{
    Milestone{"Session_1_Minutes", 1, &Manager::for1minutes, &Manager::on1minuteMethod},
    Milestone{"Session_2_Minutes", 2, &Manager::for2minutes, &Manager::on2minuteMethod},
    Milestone{"Session_3_Minutes", 3, &Manager::for3minutes, &Manager::on3minuteMethod},
    Milestone{"Session_4_Minutes", 4, &Manager::for4minutes, &Manager::on4minuteMethod},
    Milestone{"Session_5_Minutes", 5, &Manager::for5minutes, &Manager::on5minuteMethod},
    Milestone{"Session_10_Minutes", 10, &Manager::for10minutes, &Manager::on10minuteMethod},
    Milestone{"Session_15_Minutes", 15, &Manager::for15inutes, &Manager::on15minuteMethod},
    Milestone{"Session_20_Minutes", 20, &Manager::for20inutes, &Manager::on20minuteMethod},
};
// 20 * 60 = 1200 ticks. This relies on the latest milestone being the last row.
constexpr int kLastTick = kMilestones.back().minute * 60;

}  // namespace

Sequence HalvexSessionAnalyticsManager::CountSeconds() {
    co_await WaitRealTime(0.5f);
    currentMinutes = 0;
    // Without a manager at this moment the counting never begins, and it is not tried again.
    if (!HalvexAnalysisManager::instance()) co_return;

    for (int tick = 0; tick <= kLastTick; ++tick) {
        // The wait comes before the test, so tick 60 is tested after 61 waits, at least 61.5
        // seconds from the start.
        co_await WaitRealTime(1);
        for (const Milestone& milestone : kMilestones) {
            if (tick != milestone.minute * 60 || !(this->*milestone.isOn)) continue;
            SendAnalytics(milestone.eventName);
            // Set before the event is raised, so that listeners read the new minute.
            currentMinutes = milestone.minute;
            milestone.reached->Raise();
        }
    }
}

void HalvexSessionAnalyticsManager::SendAnalytics(std::string_view eventName) {
    const Ref<HalvexAnalysisManager> manager = HalvexAnalysisManager::instance();
    if (!manager || !manager->sendAnalytics) return;
    try {
        Services::Get().analytics->LogEvent(eventName);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Info, error.what());
    }
}

}  // namespace halvex
