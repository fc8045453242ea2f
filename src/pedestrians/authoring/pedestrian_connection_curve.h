#pragma once

#include <string>
#include <vector>

#include "pedestrians/authoring/pedestrian_waypoint_settings.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

/// An authored walkway, whose waypoints lie below its object.
class PedestrianPath : public Component {
public:
    Vec3 positionOffset = kZero;  ///< How far it has been moved since it was drawn.
};

/// An authored link from a waypoint of one path to a waypoint of another.
class PedestrianConnectionCurve : public Urban::ConnectionCurveBase {
public:
    PedestrianConnectionCurve(std::vector<Vec3> curve, Ref<PedestrianPath> fromRoad, Ref<PedestrianPath> toRoad,
                              Ref<SceneObject> holder, Ref<PedestrianWaypointSettings> fromWaypoint,
                              Ref<PedestrianWaypointSettings> toWaypoint)
        : _name(holder->name),
          _holder(holder),
          _curve(std::move(curve)),
          _fromPath(fromRoad),
          _toPath(toRoad),
          _fromWaypoint(fromWaypoint),
          _toWaypoint(toWaypoint) {}

    const std::string& Name() const { return _name; }
    Ref<SceneObject> Holder() const { return _holder; }
    const std::vector<Vec3>& Curve() const { return _curve; }
    Ref<PedestrianWaypointSettings> FromWaypoint() const { return _fromWaypoint; }
    Ref<PedestrianWaypointSettings> ToWaypoint() const { return _toWaypoint; }

    /// Whether everything that it joins still exists.
    bool VerifyAssignments() const { return _holder && _fromWaypoint && _toWaypoint && _fromPath && _toPath; }
    SceneObject& GetOriginRoad() const { return _fromPath->Object(); }
    Vec3 GetOffset() const { return _fromPath->positionOffset; }
    bool ContainsRoad(Ref<PedestrianPath> road) const { return road == _toPath || road == _fromPath; }

private:
    std::string _name;
    Ref<SceneObject> _holder;
    std::vector<Vec3> _curve;
    Ref<PedestrianPath> _fromPath;
    Ref<PedestrianPath> _toPath;
    Ref<PedestrianWaypointSettings> _fromWaypoint;
    Ref<PedestrianWaypointSettings> _toWaypoint;
};

class PedestrianConnectionPool : public Urban::ConnectionPool<PedestrianConnectionCurve> {};

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
