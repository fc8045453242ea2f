#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace halvex {

/// Counts real seconds from its own start, and reports each milestone whose switch is on.
class HalvexSessionAnalyticsManager : public Component {
public:
    /// The names are those of the events.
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

    using on1minute = Event<>;
    using on2minute = Event<>;
    using on3minute = Event<>;
    using on4minute = Event<>;
    using on5minute = Event<>;
    using on10minute = Event<>;
    using on15minute = Event<>;
    using on20minute = Event<>;
    // Raised at the milestone if its switch is on, whether or not its analytics event could be sent.
    static inline on1minute on1minuteMethod;
    static inline on2minute on2minuteMethod;
    static inline on3minute on3minuteMethod;
    static inline on4minute on4minuteMethod;
    static inline on5minute on5minuteMethod;
    static inline on10minute on10minuteMethod;
    static inline on15minute on15minuteMethod;
    static inline on20minute on20minuteMethod;

    static inline Ref<HalvexSessionAnalyticsManager> Instance;  ///< The latest.

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { StartSequence(CountSeconds()); }
    Sequence CountSeconds();
    static void SendAnalytics(std::string_view eventName);
};

}  // namespace halvex
