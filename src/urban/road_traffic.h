#pragma once

#include <span>

#include "engine/core/ref.h"
#include "urban/urban_system.h"

namespace halvex {
class Collider;
}

namespace halvex::Tarnel::UrbanSystem::Internal {

/// The road traffic as the pedestrians see it.
class IRoadTraffic {
public:
    /// Set by the scene's traffic; empty in a scene without any.
    static inline Ref<IRoadTraffic> current;

    virtual bool IsInitialized() const = 0;
    /// These colliders are about to disappear, so no vehicle may go on waiting for them.
    virtual void TriggerColliderRemovedEvent(std::span<const Ref<Collider>> colliders) = 0;

protected:
    ~IRoadTraffic() = default;
};

/// A crossing or junction that waypoints belong to.
class IIntersection {
public:
    virtual bool IsPathFree(int waypointIndex) = 0;
    virtual void VehicleLeft(int vehicleIndex) = 0;
    virtual void VehicleEnter(int vehicleIndex) = 0;
    /// A pedestrian is passing one of its waypoints, which is still that pedestrian's current target.
    virtual void PedestrianPassed(int agentIndex) = 0;

protected:
    ~IIntersection() = default;
};

/// The pedestrians' waypoints as the road traffic sees them.
class IPedestrianWaypointsDataHandler {
public:
    virtual void SetIntersection(std::span<const int> pedestrianWaypointIndexes, Ref<IIntersection> intersection) = 0;

protected:
    ~IPedestrianWaypointsDataHandler() = default;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
