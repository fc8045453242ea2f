/*
 * Switches the stop state of a crossing's waypoints and prepares their indices while authoring.
 * `VerifyAssignments` tidies the authored lists, `ConvertWaypoints` turns the stop waypoints into
 * indices, and `Initialize` registers those that are valid and turns them red.
 */
#include "pedestrians/street_crossing_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "pedestrians/authoring/waypoint_extension_methods.h"
#include "pedestrians/data/pedestrian_waypoints_data_handler.h"
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem {
namespace {

// A link in either direction counts, but only as listed by `waypoint` itself. Null entries in
// `others` are passed over.
bool IsLinkedToAny(const Urban::WaypointSettingsBase& waypoint, const Internal::AuthoredWaypoints& others) {
    return std::ranges::any_of(others, [&](Ref<Urban::WaypointSettingsBase> other) {
        return other && std::ranges::count(waypoint.neighbors, other) + std::ranges::count(waypoint.prev, other) > 0;
    });
}

}  // namespace

void StreetCrossingComponent::Initialize(Internal::PedestrianWaypointsDataHandler& pedestrianWaypointsDataHandler) {
    _pedestrianWaypointsDataHandler = pedestrianWaypointsDataHandler;
    // Invalid indices go first, so that neither the registration nor the stop events see them.
    std::erase_if(_intersectionWaypoints,
                  [&](int waypoint) { return !pedestrianWaypointsDataHandler.IsWaypointIndexValid(waypoint); });
    pedestrianWaypointsDataHandler.SetIntersection(_intersectionWaypoints, this);
    SetStopWaypointsState(true);
}

void StreetCrossingComponent::SetStopWaypointsState(bool stop) const {
    for (const int waypoint : _intersectionWaypoints) Events::TriggerStopStateChangedEvent(waypoint, stop);
}

bool StreetCrossingComponent::GetStopState() const {
    // The first waypoint speaks for all, since they are switched together. A crossing without
    // waypoints reports false, and does so without touching the handler.
    return !_intersectionWaypoints.empty() && _pedestrianWaypointsDataHandler->IsStop(_intersectionWaypoints.front());
}

void StreetCrossingComponent::ConvertWaypoints(const Internal::AuthoredWaypoints& allWaypoints) {
    _intersectionWaypoints.clear();
    for (const auto& waypoint : _stopWaypoints) {
        // Each entry is dereferenced, so null ones must have been dropped beforehand.
        _intersectionWaypoints.push_back(Internal::WaypointExtensionMethods::ToListIndex(*waypoint, allWaypoints));
    }
}

bool StreetCrossingComponent::VerifyAssignments() {
    // Directions are filtered first, because the stop waypoints are then checked against those
    // that remain.
    std::erase_if(_directionWaypoints,
                  [this](const auto& waypoint) { return !waypoint || !IsLinkedToAny(*waypoint, _stopWaypoints); });
    // Going backwards, an erase shifts only entries already checked: in {A, null, B}, removing
    // index 1 leaves A at 0.
    for (auto i = std::ssize(_stopWaypoints) - 1; i >= 0; --i) {
        if (!_stopWaypoints[i]) {
            _stopWaypoints.erase(_stopWaypoints.begin() + i);
        } else if (!IsLinkedToAny(*_stopWaypoints[i], _directionWaypoints)) {
            Log::Error("Pedestrian waypoint {} from intersection {} has no direction assigned",
                       _stopWaypoints[i]->Object().name, Object().name);
            return false;
        }
    }
    return true;
}

}  // namespace halvex::Tarnel::PedestrianSystem
