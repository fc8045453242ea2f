#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// A waypoint as it is authored: a scene object linked to others, which baking turns into a `Waypoint`.
class WaypointSettingsBase : public Component {
public:
    std::vector<Ref<WaypointSettingsBase>> neighbors;
    std::vector<Ref<WaypointSettingsBase>> prev;
    bool draw = true;
    bool inView = false;
    Vec3 position = kZero;
    bool priorityLocked = false;
    int priority = 0;           ///< Its weight as a spawn waypoint; at least 1 once verified.
    bool triggerEvent = false;  ///< Passing it raises an event, which carries `eventData`.
    std::string eventData;
    std::vector<int> distance;
    bool penaltyLocked = false;
    int penalty = 0;  ///< What path finding adds for stepping onto it, in tenths of a metre.

    /// Drops links to waypoints that are gone, and brings values into range.
    virtual void VerifyAssignments(bool /*showPrevsWarning*/) {
        std::erase(neighbors, Ref<WaypointSettingsBase>());
        std::erase(prev, Ref<WaypointSettingsBase>());
        priority = std::max(priority, 1);
    }
};

/// The base of the curves that join authored paths.
class ConnectionCurveBase {};

template <class Curve>
class ConnectionPool : public Component {
public:
    std::vector<Curve> connectionCurves;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
