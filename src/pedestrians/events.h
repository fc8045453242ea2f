#pragma once

#include <string>

#include "pedestrians/indexed_event.h"
#include "pedestrians/pedestrian_system.h"
#include "urban/road_traffic.h"

namespace halvex {
struct Collision;
}

namespace halvex::Tarnel::PedestrianSystem {

class Pedestrian;
class PedestrianBehaviour;

/// What the simulation announces. A handler's first argument is the pedestrian's slot, except for `OnStopStateChanged`.
struct Events {
    /// With its first target.
    static inline IndexedEvent<const Vec3&> OnPedestrianAdded;
    /// Also when it falls as a rag doll, and then once more when its slot is taken back.
    static inline IndexedEvent<> OnPedestrianRemoved;
    static inline IndexedEvent<const Vec3&> OnDestinationChanged;
    /// It has passed its last target.
    static inline IndexedEvent<> OnDestinationReached;
    /// It is about to step onto a crossing from that stop waypoint.
    static inline IndexedEvent<Ref<Urban::IIntersection>, int> OnStreetCrossing;
    static inline IndexedEvent<const Collision&, ObstacleTypes> OnContactEnter;
    static inline IndexedEvent<Collider&, ObstacleTypes> OnObjectTriggerEnter;
    static inline IndexedEvent<Pedestrian&> OnPedestrianTriggerEnter;
    static inline IndexedEvent<Collider&, ObstacleTypes> OnObjectTriggerStay;
    static inline IndexedEvent<Pedestrian&, Collider&> OnPedestrianTriggerStay;
    static inline IndexedEvent<> OnObjectTriggerExit;
    static inline IndexedEvent<Pedestrian&> OnPedestrianTriggerExit;
    /// About a waypoint, with true for red. Raising it is what switches the waypoint.
    static inline IndexedEvent<bool> OnStopStateChanged;
    static inline IndexedEvent<PedestrianBehaviour&> OnBehaviourChanged;
    /// With a waypoint that asks for this, and its event data.
    static inline IndexedEvent<int, const std::string&> OnWaypointReached;

    static void TriggerPedestrianAddedEvent(int pedestrianIndex, const Vec3& position);
    static void TriggerPedestrianRemovedEvent(int pedestrianIndex);
    static void TriggerDestinationChangedEvent(int pedestrianIndex, const Vec3& newDestination);
    static void TriggerDestinationReachedEvent(int pedestrianIndex);
    static void TriggerStreetCrossingEvent(int pedestrianIndex, Ref<Urban::IIntersection> intersection,
                                           int waypointIndex);
    static void TriggerContactEnterEvent(int pedestrianIndex, const Collision& collision, ObstacleTypes obstacleType);
    static void TriggerObjectTriggerEnterEvent(int pedestrianIndex, Collider& other, ObstacleTypes obstacleType);
    static void TriggerPedestrianTriggerEnterEvent(int pedestrianIndex, Pedestrian& other);
    static void TriggerObjectTriggerStayEvent(int pedestrianIndex, Collider& other, ObstacleTypes obstacleType);
    static void TriggerPedestrianTriggerStayEvent(int pedestrianIndex, Pedestrian& otherPedestrian, Collider& collider);
    static void TriggerObjectTriggerExitEvent(int pedestrianIndex);
    static void TriggerPedestrianTriggerExitEvent(int pedestrianIndex, Pedestrian& otherPedestrian);
    static void TriggerStopStateChangedEvent(int waypointIndex, bool stop);
    static void TriggerBehaviourChangedEvent(int pedestrianIndex, PedestrianBehaviour& newBehaviour);
    static void TriggerWaypointReachedEvent(int pedestrianIndex, int waypointIndex, const std::string& data);
};

}  // namespace halvex::Tarnel::PedestrianSystem
