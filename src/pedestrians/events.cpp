/*
 * Passes each announcement on to its `IndexedEvent`, which runs the handlers before the trigger
 * returns. The first argument selects the handlers of that one index, who are called along with
 * those who hear all indices, in the order they subscribed. Because each event keeps its own
 * lists, slot 3 in one and waypoint 3 in another do not mix.
 */
#include "pedestrians/events.h"

namespace halvex::Tarnel::PedestrianSystem {

void Events::TriggerPedestrianAddedEvent(int pedestrianIndex, const Vec3& position) {
    OnPedestrianAdded.Raise(pedestrianIndex, position);
}

// May come twice for one pedestrian, so a handler that counts or frees something has to bear the
// second call.
void Events::TriggerPedestrianRemovedEvent(int pedestrianIndex) {
    OnPedestrianRemoved.Raise(pedestrianIndex);
}

void Events::TriggerDestinationChangedEvent(int pedestrianIndex, const Vec3& newDestination) {
    OnDestinationChanged.Raise(pedestrianIndex, newDestination);
}

void Events::TriggerDestinationReachedEvent(int pedestrianIndex) {
    OnDestinationReached.Raise(pedestrianIndex);
}

void Events::TriggerStreetCrossingEvent(int pedestrianIndex, Ref<Urban::IIntersection> intersection,
                                        int waypointIndex) {
    OnStreetCrossing.Raise(pedestrianIndex, intersection, waypointIndex);
}

// The collision is passed by reference for the length of the call. A handler that needs it later
// has to copy what it uses.
void Events::TriggerContactEnterEvent(int pedestrianIndex, const Collision& collision, ObstacleTypes obstacleType) {
    OnContactEnter.Raise(pedestrianIndex, collision, obstacleType);
}

void Events::TriggerObjectTriggerEnterEvent(int pedestrianIndex, Collider& other, ObstacleTypes obstacleType) {
    OnObjectTriggerEnter.Raise(pedestrianIndex, other, obstacleType);
}

void Events::TriggerPedestrianTriggerEnterEvent(int pedestrianIndex, Pedestrian& other) {
    OnPedestrianTriggerEnter.Raise(pedestrianIndex, other);
}

void Events::TriggerObjectTriggerStayEvent(int pedestrianIndex, Collider& other, ObstacleTypes obstacleType) {
    OnObjectTriggerStay.Raise(pedestrianIndex, other, obstacleType);
}

void Events::TriggerPedestrianTriggerStayEvent(int pedestrianIndex, Pedestrian& otherPedestrian, Collider& collider) {
    OnPedestrianTriggerStay.Raise(pedestrianIndex, otherPedestrian, collider);
}

// Carries no collider, so a handler learns that something was left but not what it was.
void Events::TriggerObjectTriggerExitEvent(int pedestrianIndex) {
    OnObjectTriggerExit.Raise(pedestrianIndex);
}

void Events::TriggerPedestrianTriggerExitEvent(int pedestrianIndex, Pedestrian& otherPedestrian) {
    OnPedestrianTriggerExit.Raise(pedestrianIndex, otherPedestrian);
}

// The index is a waypoint's here, so a handler for one index must subscribe with the waypoint and
// not with a pedestrian's slot.
void Events::TriggerStopStateChangedEvent(int waypointIndex, bool stop) {
    OnStopStateChanged.Raise(waypointIndex, stop);
}

void Events::TriggerBehaviourChangedEvent(int pedestrianIndex, PedestrianBehaviour& newBehaviour) {
    OnBehaviourChanged.Raise(pedestrianIndex, newBehaviour);
}

// Handlers are selected by the pedestrian, not by the waypoint. To follow one waypoint, hear every
// index and compare the second argument.
void Events::TriggerWaypointReachedEvent(int pedestrianIndex, int waypointIndex, const std::string& data) {
    OnWaypointReached.Raise(pedestrianIndex, waypointIndex, data);
}

}  // namespace halvex::Tarnel::PedestrianSystem
