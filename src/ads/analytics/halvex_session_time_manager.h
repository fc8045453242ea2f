#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace halvex {

/// Reports how long the app has been running, in real time: at 2 minutes, and at every fifth minute up to 50.
class HalvexSessionTimeManager : public Component {
public:
    enum class SessionTimeMethods { SecondChain, EveryFrame };
    /// The names are those of the events.
    enum class SessionThreshold {
        Session_2_Minutes,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes,
        Session_25_Minutes,
        Session_30_Minutes,
        Session_35_Minutes,
        Session_40_Minutes,
        Session_45_Minutes,
        Session_50_Plus,
    };
    struct SessionThresholdProperity {
        int SessionThreshold = 0;  ///< Minutes.
        HalvexSessionTimeManager::SessionThreshold thresholdsState{};
        bool isDone = false;
    };

    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::SecondChain;  ///< How often it checks.
    bool startSession = false;                                               ///< Milestones remain.
    float sessionTime = 0;     ///< Whole seconds since the app started, at the last check.
    float sessionMinutes = 0;  ///< The whole minutes of that.
    float sessionSeconds = 0;  ///< And the rest.
    std::vector<SessionThresholdProperity> sessionThresholds;
    int currentThresholdIndex = 0;

    /// Straight to the SDK, whether or not that is ready.
    static void SendAnalytics(std::string_view eventName);

private:
    static constexpr int maxSessionThreshold = 50;

    void OnCreate() override;
    void OnUpdate() override;
    void setUpThresholds();
    void BeginSession();
    Sequence AnalyzeSession();
    void CalculateSession();
};

}  // namespace halvex
