/*
 * Builds a new set of behaviours on each call, and the order of the pushes is the order of
 * importance. Moving a line therefore changes which behaviour wins when several are requested.
 */
#include "pedestrians/behaviours/default_behaviours.h"

#include "pedestrians/behaviours/avoid_dynamic_obstacles.h"
#include "pedestrians/behaviours/avoid_other_pedestrians.h"
#include "pedestrians/behaviours/avoid_static_obstacles.h"
#include "pedestrians/behaviours/crossing_behaviours.h"
#include "pedestrians/behaviours/has_collided.h"
#include "pedestrians/behaviours/simple_behaviours.h"

namespace halvex::Tarnel::PedestrianSystem::Internal {

Behaviours DefaultBehaviours::GetBehaviours() {
    constexpr float kRunSpeed = 1;
    constexpr float kRunTime = 3;
    Behaviours list;
    list.push_back(std::make_unique<Dead>());
    list.push_back(std::make_unique<Hit>());
    list.push_back(std::make_unique<DestinationReached>());
    list.push_back(std::make_unique<StopAtCrossing>());
    // Place 4 also decides whom a bump slows down for: somebody in Walk, place 11, counts, but
    // somebody in StopAtCrossing, place 3, does not.
    list.push_back(std::make_unique<HasCollided>());
    list.push_back(std::make_unique<AvoidStaticObstacles>());
    list.push_back(std::make_unique<AvoidDynamicObstacles>());
    list.push_back(std::make_unique<AvoidOtherPedestrians>());
    list.push_back(std::make_unique<TimeRun>(kRunSpeed, kRunTime));
    list.push_back(std::make_unique<RunForever>(kRunSpeed));
    list.push_back(std::make_unique<Crossing>());
    list.push_back(std::make_unique<Walk>());
    return list;
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal
