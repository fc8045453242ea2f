/*
 * Supplies the default behaviour list and spawn selector on first use, then keeps them for later
 * calls. Setting either one to empty brings its default back at the next call.
 */
#include "pedestrians/pedestrian_system_options.h"

#include "pedestrians/behaviours/default_behaviours.h"

namespace halvex::Tarnel::PedestrianSystem {

IBehaviourList& PedestrianSystemOptions::PedestrianBehaviours() {
    if (!_pedestrianBehaviours) _pedestrianBehaviours = std::make_shared<Internal::DefaultBehaviours>();
    return *_pedestrianBehaviours;
}

const PedestrianSpawnWaypointSelector& PedestrianSystemOptions::SpawnWaypointSelector() {
    if (!_spawnWaypointSelector) _spawnWaypointSelector = DefaultPedestrianDelegates::GetRandomSpawnWaypoint;
    return _spawnWaypointSelector;
}

}  // namespace halvex::Tarnel::PedestrianSystem
