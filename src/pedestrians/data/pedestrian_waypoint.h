#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "pedestrians/pedestrian_system.h"
#include "urban/road_traffic.h"
#include "urban/waypoints/waypoint.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// The middle of a walkway at one point. Pedestrians follow its links in both directions.
class PedestrianWaypoint : public Urban::Waypoint {
public:
    PedestrianWaypoint(std::string name, int listIndex, const Vec3& position, std::vector<int> neighbors,
                       std::vector<int> prev, std::vector<PedestrianTypes> allowedPedestrians, bool crossing,
                       float laneWidth, const Vec3& leftDirection, std::string eventData, bool triggerEvent)
        : Waypoint(std::move(name), listIndex, position, std::move(neighbors), std::move(prev)),
          _allowedPedestrians(std::move(allowedPedestrians)),
          _leftDirection(leftDirection),
          _eventData(std::move(eventData)),
          _laneWidth(laneWidth),
          _crossing(crossing),
          _triggerEvent(triggerEvent) {}

    /// Whether it is on the kerb of a crossing that shows red.
    bool Stop() const { return _stop; }
    void SetStop(bool value) { _stop = value; }
    /// Whether passing it raises `OnWaypointReached`, which carries `EventData`.
    bool TriggerEvent() const { return _triggerEvent; }
    void SetTriggerEvent(bool value) { _triggerEvent = value; }
    const std::string& EventData() const { return _eventData; }
    void SetEventData(std::string value) { _eventData = std::move(value); }

    const std::vector<PedestrianTypes>& AllowedPedestrians() const { return _allowedPedestrians; }
    bool Allows(PedestrianTypes type) const { return std::ranges::count(_allowedPedestrians, type) > 0; }
    Ref<Urban::IIntersection> AssociatedIntersection() const { return _associatedIntersection; }
    void SetIntersection(Ref<Urban::IIntersection> intersection) { _associatedIntersection = intersection; }
    const Vec3& LeftDirection() const { return _leftDirection; }
    float LaneWidth() const { return _laneWidth; }
    /// Whether it lies on the road.
    bool Crossing() const { return _crossing; }
    /// From the middle of the lane to the place of somebody with that offset, which runs from -1 to 1.
    Vec3 LaneShift(float offset) const { return _leftDirection * (_laneWidth * 0.5f * offset); }

private:
    std::vector<PedestrianTypes> _allowedPedestrians;
    Ref<Urban::IIntersection> _associatedIntersection;
    Vec3 _leftDirection;
    std::string _eventData;
    float _laneWidth;
    bool _stop = false;
    bool _crossing;
    bool _triggerEvent;
};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
