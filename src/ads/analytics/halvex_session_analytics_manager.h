#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace halvex {

/// Counts real seconds from its own start, and reports each milestone whose switch is on.
class HalvexSessionAnalyticsManager : public Component {
public:
    enum class SessionThreshold {
        Session_1_Minutes,
        Session_2_Minutes,
        Session_3_Minutes,
        Session_4_Minutes,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes,
    };

    bool for1minutes = false;
    bool for2minutes = false;
    bool for3minutes = false;
    bool for4minutes = false;
    bool for5minutes = false;
    bool for10minutes = false;
    bool for15inutes = false;
    bool for20inutes = false;
    int currentMinutes = 0;  ///< Of the last milestone that was reported.

    static inline Event<> on1minuteMethod, on2minuteMethod, on3minuteMethod, on4minuteMethod;
    static inline Event<> on5minuteMethod, on10minuteMethod, on15minuteMethod, on20minuteMethod;
    static inline Ref<HalvexSessionAnalyticsManager> Instance;  ///< The latest.

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { StartSequence(CountSeconds()); }
    Sequence CountSeconds();
    static void SendAnalytics(std::string_view eventName);
};

}  // namespace halvex
